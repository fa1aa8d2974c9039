/*
 * Checks a settings record against the rules in rules/ and lists what they would refuse or change.
 * checkRecord() goes through the servers, the file transfers and the log/trace entries, and each
 * check adds to one list through Findings. Two of the rules stop at their first complaint, so they
 * are asked again on corrected copies until nothing is left to report. Entries are checked against
 * the root directory of the server they name. The record itself is not modified.
 */
#include "tools/record_check.h"

#include "model/unit_param.h"
#include "res/ids.h"
#include "rules/detail_values.h"
#include "rules/messages.h"
#include "rules/path_sequences.h"
#include "rules/root_directory.h"
#include "rules/server_completeness.h"
#include "rules/server_fields.h"
#include "rules/transfer_checks.h"
#include "text/code_page.h"
#include "text/send_file_name_text.h"
#include "text/string_table.h"

#include <array>
#include <optional>
#include <string_view>

namespace wexftp::tools {
namespace {

constexpr std::uint16_t kMaxContinuousCount = 10000;
constexpr std::uint8_t kDataFormatCount = 8;

// Collects findings in the caller's vector, which must outlive it. The add() overloads take a
// rule's result as it comes, and an empty one adds nothing, so callers need not test it first.
class Findings {
public:
    explicit Findings(std::vector<Finding>& out) : out_(out) {}

    void add(std::string where, std::string text) { out_.push_back({std::move(where), std::move(text)}); }
    void add(const std::string& where, const std::optional<rules::Message>& m)
    {
        if (m) add(where, m->text);
    }
    void add(const std::string& where, const std::optional<rules::Refusal>& r)
    {
        if (r) add(where, r->message.text);
    }
    // A sequence's repairs tell what the window would change; its refusal what it refuses.
    void add(const std::string& where, const rules::FieldOutcome& o)
    {
        add(where, o.report);
        add(where, o.refusal);
    }
    // The tool's own words, for what the window has no message for.
    void note(const std::string& where, const std::string& utf8)
    {
        // Rule messages are added as they are, while the tool's own words are written in UTF-8 and
        // converted here.
        add(where, activeCodePage().fromUtf8(utf8));
    }

private:
    std::vector<Finding>& out_;
};

// Stored text is in the active code page; it is turned into UTF-8 here because note() converts the
// whole sentence back.
std::string quotedUtf8(std::string_view text) { return "\"" + activeCodePage().toUtf8(text) + "\""; }

std::string serverName(int s) { return "server " + std::to_string(s); }
std::string serverRootName(int s) { return "the root directory of server " + std::to_string(s); }

// The completeness rule reports the first half-filled server; each one found
// is emptied in a scratch copy and the rule asked again, so that all are listed.
std::array<std::optional<std::string>, kServerCount> incompleteServers(const FtpClientUnitParam& rec)
{
    std::array<std::optional<std::string>, kServerCount> out;
    FtpClientUnitParam scratch = rec;
    // The loop ends because the rule has nothing to say about a server whose address and user ID
    // are both empty. If it came to report such a server, this would run forever.
    while (const auto incomplete = rules::checkCompleteness(scratch, true)) {
        out[static_cast<std::size_t>(incomplete->server)] = incomplete->message.text;
        FtpServerSetting& srv = server(scratch, incomplete->server);
        setAddress(srv, {});
        setUserId(srv, {});
    }
    return out;
}

// The detail value rule stops at the first value out of range; each one found
// is put back to its default and the rule asked again.
void checkDetailValues(const FtpServerSetting& srv, const std::string& where, Findings& f)
{
    // Source of the fallback values below; a replaced value must pass the rule, or it would hide
    // the ones behind it.
    const FtpServerSetting defaults = defaultServer();
    // The values are held as text because the rule takes them as text. focus matches a refusal to
    // its value, and fallback is what replaces it.
    struct Value {
        rules::Field focus;
        const char* name;
        std::string text;
        std::string fallback;
    };
    std::array<Value, 4> values{{
        {rules::Field::Timeout, "time-out", std::to_string(srv.timeout), std::to_string(defaults.timeout)},
        {rules::Field::RetryCount, "retry count", std::to_string(srv.retryCount),
         std::to_string(defaults.retryCount)},
        {rules::Field::RetryInterval, "retry interval", std::to_string(srv.retryInterval),
         std::to_string(defaults.retryInterval)},
        {rules::Field::PortNumber, "port number", std::to_string(srv.portNumber),
         std::to_string(defaults.portNumber)},
    }};
    // One value is replaced per round, so four rounds are enough. If time-out and port number are
    // both out of range and the rule names the time-out first, round one reports it, round two the
    // port, and round three finds nothing and stops. The fixed limit also ends the loop if a
    // refusal names none of the four.
    for (std::size_t round = 0; round < values.size(); ++round) {
        // The order of the texts must match what the rule expects: time-out, retry count, retry
        // interval, port number. The unit goes along from the record and is not replaced;
        // checkServer() checks it separately.
        const auto refusal = rules::checkDetailValues(
            {values[0].text, values[1].text, values[2].text, values[3].text}, srv.retryIntervalUnit);
        if (!refusal) break;
        for (Value& v : values) {
            if (v.focus != refusal->focus) continue;
            f.add(where + ": " + v.name + " " + v.text, refusal->message.text);
            v.text = v.fallback;
        }
    }
}

void checkServer(const FtpClientUnitParam& rec, int s, const std::optional<std::string>& incomplete,
                 Findings& f)
{
    const FtpServerSetting& srv = server(rec, s);
    const std::string where = serverName(s);
    if (incomplete) f.add(where, *incomplete);
    f.add(where + ": address", rules::checkAddress(address(srv)));
    // The root rule also asks whether the server's entries fit under the root;
    // the entries are checked on their own below, so it sees none of them here.
    FtpClientUnitParam rootOnly = rec;
    rootOnly.fileTransBlock = defaultRecord().fileTransBlock;
    rootOnly.logTraceBlock = defaultRecord().logTraceBlock;
    // Runs on the copy without entries, but with the root directory stored in the real record.
    const auto root = rules::checkRootDirectory(rootOnly, s, rootDirectory(srv));
    f.add(where + ": root directory", root.report);
    f.add(where + ": root directory", root.refusal);
    f.add(where + ": user ID", rules::checkUserId(userId(srv)));
    f.add(where + ": password", rules::checkPassword(password(srv)));
    checkDetailValues(srv, where, f);
    // Reported in the tool's own words, as the window has no message for a value outside its
    // choices.
    if (srv.openMode > 1)
        f.note(where + ": open mode",
               std::to_string(srv.openMode) + " is neither 0 (Active) nor 1 (Passive)");
    if (srv.retryIntervalUnit > 2)
        f.note(where + ": retry interval unit",
               std::to_string(srv.retryIntervalUnit) + " is not 0 (seconds), 1 (minutes) or 2 (hours)");
}

// The server an entry connects to, or nothing (after a finding) when the
// entry names a server that is missing or not configured.
const FtpServerSetting* targetServer(const FtpClientUnitParam& rec, int s, const std::string& where,
                                     Findings& f)
{
    // An entry may hold a number for which there is no server; the result is then null and must be
    // tested before use.
    const FtpServerSetting* srv = serverFor(rec.serverBlock, s);
    if (!srv) {
        f.add(where + ": names server " + std::to_string(s) + ", which does not exist",
              loadString(sid::kNoServer));
        return nullptr;
    }
    if (!isConfigured(*srv)) {
        f.add(where + ": names server " + std::to_string(s) + ", which is not configured",
              loadString(sid::kNoServer));
    }
    // A server that exists but is not configured is returned too, after its finding, so the caller
    // still checks the entry's paths against its root directory.
    return srv;
}

// The typed part of a full path, or nothing (after a finding) when the path
// does not begin with its root.
std::optional<std::string> typedPart(std::string_view fullPath, std::string_view root,
                                     const std::string& where, const std::string& rootName, Findings& f)
{
    // Replacing the root with an empty one leaves the part typed behind it, which is the form the
    // folder and file rules take.
    auto typed = rules::rerootedPath(fullPath, root, "");
    if (!typed)
        f.note(where, quotedUtf8(fullPath) + " does not begin with " + rootName + " " + quotedUtf8(root));
    return typed;
}

// GET brings a file from the server to the memory card and PUT sends one the other way, so the two
// roots swap sides. An ordinary transfer has both paths checked, a device GET the source file
// alone, and a device PUT the destination folder and the send file name.
void checkFileTrans(const FtpClientUnitParam& rec, int id, Findings& f)
{
    const FtpFileTransSetting& e = fileTrans(rec, id);
    if (!isConfigured(e)) return;
    const std::string where = "file transfer " + std::to_string(id);
    const bool get = isGet(e);
    const bool device = isDevice(e);
    const std::string card = loadString(sid::kCardRoot);
    const int s = serverNumber(e);
    const FtpServerSetting* srv = targetServer(rec, s, where, f);
    // Without a server there is no server root. The checks that need it are skipped, while the
    // path on the memory card is still checked.
    const std::optional<std::string> serverRoot =
        srv ? std::optional<std::string>(rootDirectory(*srv)) : std::nullopt;

    const std::string_view dst = destinationPath(e);
    const std::string_view src = sourcePath(e);
    // For GET the destination lies under the card root and the source under the server root; for
    // PUT it is the reverse.
    const std::optional<std::string> dstRoot = get ? std::optional<std::string>(card) : serverRoot;
    const std::optional<std::string> srcRoot = get ? serverRoot : std::optional<std::string>(card);

    // Turns false when a path lies outside its root. The rules that look at both paths together
    // are then left out, as the finding already made covers the cause.
    bool pathsChecked = true;
    // A device GET has no destination folder to check.
    if (!(get && device) && dstRoot) {
        const std::string w = where + ": destination folder";
        if (auto typed = typedPart(dst, *dstRoot, w, get ? "the memory card root" : serverRootName(s), f)) {
            const auto rule =
                device ? rules::DestinationRule::DeviceTransfer : rules::DestinationRule::FileTransfer;
            f.add(w, rules::checkDestinationFolder(*dstRoot, *typed, rule));
        } else {
            pathsChecked = false;
        }
    }
    // The source file panel is shown for everything but PUT of a device.
    if (!(device && !get) && srcRoot) {
        const std::string w = where + ": source file";
        if (auto typed = typedPart(src, *srcRoot, w, get ? serverRootName(s) : "the memory card root", f))
            f.add(w, rules::checkSourceFile(*srcRoot, *typed, get));
        else
            pathsChecked = false;
    }
    // Both roots must be known and both paths must begin with them before the pair is compared.
    // Device transfers are excluded, since one of their two sides is not a file path.
    if (!device && pathsChecked && dstRoot && srcRoot) {
        f.add(where + ": destination file path", rules::checkDestinationFilePath(get, dst, src));
        f.add(where + ": memory card path", rules::checkMemoryCardCharacters(get, dst, src));
    }
    if (device && !get) {
        const bool anyOption = fileNameOptions(e).any();
        f.add(where + ": send file name", rules::checkSendFileName(sendFileName(e), anyOption));
        // The file name is built with the system clock, so where the name holds a date or time the
        // path checked is the one for the moment of the check.
        f.add(where + ": send file path", rules::checkSendFilePath(dst, sendFileNameText(e, systemClock())));
        if (e.continuousCount > kMaxContinuousCount)
            f.add(where + ": continuous count " + std::to_string(e.continuousCount),
                  rules::integerRangeMessage(1, kMaxContinuousCount).text);
        // Formats are numbered from 0, so with a count of 8 the value 7 passes and 8 is reported.
        if (e.dataFormat >= kDataFormatCount)
            f.note(where + ": data format", std::to_string(e.dataFormat) + " is not one of 0 to 7");
    }
}

void checkLogTrace(const FtpClientUnitParam& rec, int id, Findings& f)
{
    const FtpLogTraceSetting& e = logTrace(rec, id);
    if (!isConfigured(e)) return;
    const std::string where = "log/trace " + std::to_string(id);
    const int s = serverNumber(e);
    const FtpServerSetting* srv = targetServer(rec, s, where, f);
    // The destination folder on the server is the one path checked here, so without a server
    // nothing remains to be done.
    if (!srv) return;
    const std::string root(rootDirectory(*srv));
    const std::string w = where + ": destination folder";
    if (auto typed = typedPart(destinationPath(e), root, w, serverRootName(s), f))
        f.add(w, rules::checkDestinationFolder(root, *typed, rules::DestinationRule::LogTrace));
}

} // namespace

std::vector<Finding> checkRecord(const FtpClientUnitParam& rec)
{
    std::vector<Finding> out;
    Findings f(out);
    // Worked out once for the whole record; checkServer() then gets the message for its own
    // server, if there is one.
    const auto incomplete = incompleteServers(rec);
    for (int s = 0; s < kServerCount; ++s) checkServer(rec, s, incomplete[static_cast<std::size_t>(s)], f);
    for (int i = 0; i < kFileTransCount; ++i) checkFileTrans(rec, i, f);
    for (int i = 0; i < kLogTraceCount; ++i) checkLogTrace(rec, i, f);
    return out;
}

} // namespace wexftp::tools
