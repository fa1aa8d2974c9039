/*
 * Renders a project as indented, readable text. One entry point describes the settings held in
 * each unit's record; the other asks the client library's exported functions for its print and
 * detail letters and shows those. Both walk the units in map order and count along to find each
 * unit's name by position. Helpers append to one string and leave out entries that are not set, so
 * slot numbers in the output can have gaps. Stored texts are GBK and pass through utf8() on their
 * way out.
 */
#include "demo/project_summary.h"

#include "demo/sample_device_model.h"
#include "model/device_codes.h"
#include "model/unit_param.h"
#include "text/code_page.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace wexftp::demo {

namespace {

std::string utf8(std::string_view gbk) { return activeCodePage().toUtf8(gbk); }

std::string hex2(unsigned v)
{
    // The mask leaves at most two hex digits, so the text needs five bytes with its NUL: 200 gives
    // 0xC8.
    std::array<char, 8> buf{};
    std::snprintf(buf.data(), buf.size(), "0x%02X", v & 0xFFu);
    return buf.data();
}

// Device text of a host-side device code.
std::string deviceText(std::uint8_t hostCode, std::uint32_t number)
{
    // Records hold the host's codes while the formatter takes the library's, so the code is
    // translated first. If the formatter returns no text, the plain numbers are shown. The host's
    // code is added only where the two differ.
    const std::uint8_t code = hostToLibraryDeviceCode(hostCode);
    std::string text = formatSampleDev(code, number);
    if (text.empty()) return "type " + std::to_string(code) + " number " + std::to_string(number);
    if (code != hostCode) text += " (host code " + hex2(hostCode) + ")";
    return utf8(text);
}

const char* const kUnits[] = {"s", "min", "h"};

void describeServer(std::string& out, int n, const FtpServerSetting& s)
{
    // A slot with neither address nor user ID counts as unused. One with only one of them is still
    // listed, so that a half-filled server shows up.
    if (address(s).empty() && userId(s).empty()) return;
    out += "  server " + std::to_string(n) + ": " + utf8(address(s));
    if (!isConfigured(s))
        out += address(s).empty() ? " (not configured: no address)" : " (not configured: no user ID)";
    out += ", root " + utf8(rootDirectory(s));
    if (!userId(s).empty()) out += ", user " + utf8(userId(s));
    // Only the presence of a password is shown, since this text is meant to be printed.
    out += password(s).empty() ? ", no password" : ", password set";
    out += ", port " + std::to_string(s.portNumber) + (s.openMode == 1 ? ", Passive" : ", Active");
    // The unit indexes kUnits, so a value of 3 or more from a record becomes "?" and does not read
    // past the table.
    out += ", time-out " + std::to_string(s.timeout) + " s, retry every " + std::to_string(s.retryInterval) +
           " " + (s.retryIntervalUnit < 3 ? kUnits[s.retryIntervalUnit] : "?") + ", " +
           std::to_string(s.retryCount) + " times\n";
}

std::string fileNameText(const FtpFileTransSetting& e)
{
    std::string text = "file name \"" + utf8(sendFileName(e)) + "\"";
    const FileNameOptions options = fileNameOptions(e);
    if (options.deviceValue()) text += " + device value";
    // A letter for each stamp, in the order of kNameStamps.
    static constexpr std::array<const char*, 6> kLetters{"y", "m", "d", "H", "M", "S"};
    // The letters collect behind a single underscore: with year, month and day set, a file named
    // log gives: file name "log" + _ymd.
    std::string parts;
    for (std::size_t i = 0; i < kNameStamps.size(); ++i)
        if (options.stamps(kNameStamps[i])) parts += kLetters[i];
    if (!parts.empty()) text += " + _" + parts;
    return text;
}

void describeTransfer(std::string& out, int n, const FtpFileTransSetting& e)
{
    if (!isConfigured(e)) return;
    out += "  transfer " + std::to_string(n) + ": " + (e.enableFlag == 1 ? "enabled" : "not enabled");
    out += std::string(", ") + (isGet(e) ? "GET" : "PUT") + (isDevice(e) ? " device" : " file");
    out += " via server " + std::to_string(serverNumber(e));
    // The device range, data format and word count are shown just for a device PUT; the same
    // condition guards the file name and reference device further down.
    if (isDevice(e) && !isGet(e)) {
        out += ", " + deviceText(e.deviceType, e.deviceNumber) + " x" + std::to_string(e.continuousCount);
        out += ", data format " + std::to_string(e.dataFormat) + ", words " + std::to_string(e.wordCount);
    }
    if (!sourcePath(e).empty()) out += ", source " + utf8(sourcePath(e));
    if (!destinationPath(e).empty()) out += ", destination " + utf8(destinationPath(e));
    if (deletesSource(e)) out += ", source deleted after success";
    if (isDevice(e) && !isGet(e)) {
        out += ", " + fileNameText(e);
        out += ", reference " + deviceText(e.referenceDeviceType, e.referenceDeviceNumber);
    }
    out += "\n";
}

void describeLog(std::string& out, int n, const FtpLogTraceSetting& e)
{
    if (!isConfigured(e)) return;
    out += "  log " + std::to_string(n) + ": " + (e.enableFlag == 1 ? "enabled" : "not enabled");
    out += " via server " + std::to_string(serverNumber(e));
    out += transferControl(e) ? ", transfer control on" : ", transfer control off";
    if (deletesFile(e)) out += ", file deleted after success";
    out += ", destination " + utf8(destinationPath(e)) + "\n";
}

std::string unitHeading(std::int32_t number, const Project& project, std::size_t index)
{
    // An index past the names gives an empty name, so a project whose names are too few can still
    // be described.
    const std::string name = index < project.names.size() ? utf8(project.names[index]) : std::string();
    return "unit " + std::to_string(number) + " \"" + name + "\"";
}

// A letter's text, read no further than its size says.
std::string letterText(const FtpLetter& l)
{
    // size counts the text and its NUL, so "abc" should come with 4. With 10 the note reports the
    // difference; with 3 no NUL is found within the size, the length is 3 and the note appears as
    // well.
    if (l.size == 0 || !l.text) return {};
    const std::size_t length = strnlen(l.text, l.size);
    std::string text = utf8(std::string_view(l.text, length));
    if (length + 1 != l.size)
        text += " [size " + std::to_string(l.size) + " does not count " + std::to_string(length) +
                " bytes and a NUL]";
    return text;
}

// Pairs a label with a pointer to the member it names, so one loop can walk the letters of a
// transfer. The table's order is the order of output.
struct PrintField {
    const char* name;
    FtpLetter FtpFileTransPrintLetters::*letter;
};
constexpr std::array<PrintField, 13> kPrintFields{{
    {"server", &FtpFileTransPrintLetters::server},
    {"direction", &FtpFileTransPrintLetters::direction},
    {"object", &FtpFileTransPrintLetters::object},
    {"destination", &FtpFileTransPrintLetters::destination},
    {"source", &FtpFileTransPrintLetters::source},
    {"delete", &FtpFileTransPrintLetters::deleteSource},
    {"device", &FtpFileTransPrintLetters::device},
    {"format", &FtpFileTransPrintLetters::dataFormat},
    {"words", &FtpFileTransPrintLetters::wordCount},
    {"count", &FtpFileTransPrintLetters::continuousCount},
    {"device value", &FtpFileTransPrintLetters::deviceValueInFileName},
    {"reference device", &FtpFileTransPrintLetters::referenceDevice},
    {"file name", &FtpFileTransPrintLetters::sendFileName},
}};

void describePrintLetters(std::string& out, const ClientExports& x, const FtpClientUnitParam& rec,
                          std::int32_t context)
{
    // Both functions are required before either is called, because letters that were handed out
    // must also be given back.
    if (!x.getPrintLetters || !x.releasePrintLetters) {
        out += "  print letters: not available\n";
        return;
    }
    // Zeroed, so an entry the library leaves alone has size 0 and is skipped below.
    std::array<FtpFileTransPrintLetters, FTP_FILE_TRANS_COUNT> letters{};
    // The result is printed but decides nothing: the letters are shown and released whatever it
    // is.
    const std::int32_t result = x.getPrintLetters(context, &rec, 0, letters.data());
    out += "  print letters (result " + std::to_string(result) + "):\n";
    for (std::size_t n = 0; n < letters.size(); ++n) {
        std::string line;
        for (const PrintField& f : kPrintFields) {
            const FtpLetter& letter = letters[n].*f.letter;
            if (letter.size == 0) continue;
            if (!line.empty()) line += " | ";
            line += std::string(f.name) + "=" + letterText(letter);
        }
        if (!line.empty()) out += "    transfer " + std::to_string(n) + ": " + line + "\n";
    }
    // Released only after the loop, which still reads the texts; line and out hold their own
    // copies.
    x.releasePrintLetters(letters.data());
}

void describeDetailLetters(std::string& out, const ClientExports& x, const FtpClientUnitParam& rec,
                           std::int32_t context)
{
    if (!x.getDetailLetters || !x.releaseDetailLetters) {
        out += "  detail letters: not available\n";
        return;
    }
    std::array<FtpLetter, FTP_FILE_TRANS_COUNT> letters{};
    // Handled like the print letters, but with one letter for each transfer, whose text may span
    // several lines.
    const std::int32_t result = x.getDetailLetters(context, &rec, 0, letters.data());
    out += "  detail letters (result " + std::to_string(result) + "):\n";
    for (std::size_t n = 0; n < letters.size(); ++n) {
        if (letters[n].size == 0) continue;
        out += "    transfer " + std::to_string(n) + ":\n";
        // Must stay alive through the loop, since text is a view into it.
        const std::string whole = letterText(letters[n]);
        std::string_view text = whole;
        while (!text.empty()) {
            // Splits at CR LF so that each line gets its indent: "a\r\nb" gives two lines. Without
            // a further CR LF, end is npos, the rest is taken whole and the view becomes empty,
            // which ends the loop.
            const std::size_t end = text.find("\r\n");
            out += "      " + std::string(text.substr(0, end)) + "\n";
            text.remove_prefix(end == std::string_view::npos ? text.size() : end + 2);
        }
    }
    x.releaseDetailLetters(letters.data());
}

} // namespace

std::string describeProject(const Project& project)
{
    std::string out = std::to_string(project.units.size()) + " units\n";
    // Runs in step with the map, as names are matched by position and not by unit number.
    std::size_t index = 0;
    for (const auto& [number, data] : project.units) {
        const FtpClientUnitParam& rec = data.record;
        out += unitHeading(number, project, index++) + ": FTP client function " +
               (rec.functionSwitch ? "on" : "off") + "\n";
        // Entries are numbered from 0, the same numbers that "via server" refers to.
        for (int n = 0; n < kServerCount; ++n) describeServer(out, n, server(rec, n));
        for (int n = 0; n < kFileTransCount; ++n) describeTransfer(out, n, fileTrans(rec, n));
        for (int n = 0; n < kLogTraceCount; ++n) describeLog(out, n, logTrace(rec, n));
    }
    return out;
}

// hostContext is passed on unchanged to the library's functions. A missing pair of exports costs
// only its own section, so the other letters still appear.
std::string describeLetters(const ClientExports& exports, const Project& project, std::int32_t hostContext)
{
    std::string out;
    std::size_t index = 0;
    for (const auto& [number, data] : project.units) {
        out += unitHeading(number, project, index++) + ":\n";
        describePrintLetters(out, exports, data.record, hostContext);
        describeDetailLetters(out, exports, data.record, hostContext);
    }
    return out;
}

} // namespace wexftp::demo
