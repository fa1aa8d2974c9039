#include "tools/settings_text.h"

#include "host/host_services.h"
#include "model/unit_param.h"
#include "res/ids.h"
#include "text/code_page.h"
#include "text/device_text.h"
#include "text/log_trace_text.h"
#include "text/server_text.h"
#include "text/string_table.h"
#include "text/transfer_text.h"
#include "tools/text_lines.h"

#include <string_view>

namespace wexftp::tools {
namespace {

// Code-page text with CR LF line ends, as the texts come, into UTF-8 with LF.
class Output {
public:
    void codePageText(std::string_view text, std::string_view indent = "  ")
    {
        // Splitting before the conversion cuts no character: in GBK the second byte of a pair is
        // 0x40 or higher, so it is never a CR or LF.
        forEachLine(text, [&](std::string_view line) {
            out_ += indent;
            out_ += activeCodePage().toUtf8(line);
            out_ += '\n';
        });
    }
    void line(std::string_view utf8) { (out_ += utf8) += '\n'; }
    // Moves the buffer out, so this has to be the last call on an Output.
    std::string take() { return std::move(out_); }

private:
    std::string out_;
};

// The value has to be code-page text like the loaded name, since the caller converts the joined
// line as a whole.
std::string labelled(int nameId, std::string_view value)
{
    return loadString(nameId) + ": " + std::string(value);
}

std::string enableLine(std::uint8_t flag)
{
    std::string value = loadString(flag ? sid::kYes : sid::kNo);
    if (flag > 1) value += " (" + std::to_string(flag) + ")";
    return labelled(sid::kTransferEnableHeader, value);
}

std::string notConfiguredLine(std::string_view what, const std::string& ids)
{
    return std::string(what) + " not configured: " + (ids.empty() ? "none" : ids);
}

void appendId(std::string& ids, int id)
{
    // The separator goes in front of every ID but the first: 2 and then 5 give "2, 5".
    if (!ids.empty()) ids += ", ";
    ids += std::to_string(id);
}

} // namespace

std::string settingsText(const FtpClientUnitParam& rec, const Clock& clock)
{
    Output out;
    out.line(std::string("FTP client function: ") + (rec.functionSwitch ? "on" : "off") +
             (rec.functionSwitch > 1 ? " (" + std::to_string(rec.functionSwitch) + ")" : std::string()));

    for (int s = 0; s < kServerCount; ++s) {
        const FtpServerSetting& srv = server(rec, s);
        out.line("");
        out.codePageText(formatString(sid::kServerDetailTitle, {s}), "");
        out.codePageText(labelled(sid::kRootDirectory, rootDirectory(srv)));
        out.codePageText(serverDetailText(srv));
    }

    // No host here: no device services, no device texts.
    const FtpHostServices noHost;
    const TransferTextEnv env{noHost, kNoDeviceTextContext, clock};
    std::string unset;
    for (int i = 0; i < kFileTransCount; ++i) {
        const FtpFileTransSetting& e = fileTrans(rec, i);
        if (!isConfigured(e)) {
            appendId(unset, i);
            continue;
        }
        out.line("");
        out.codePageText(formatString(sid::kTransferDetailTitle, {i}), "");
        out.codePageText(enableLine(e.enableFlag));
        out.codePageText(transferDetailText(e, rec.serverBlock, env));
        // Only PUT of a device uses the device part; the detail text leaves out its numbers.
        if (isDevice(e) && !isGet(e)) {
            out.line("  device: type " + std::to_string(e.deviceType) + ", number " +
                     std::to_string(e.deviceNumber));
            out.line("  reference device: type " + std::to_string(e.referenceDeviceType) + ", number " +
                     std::to_string(e.referenceDeviceNumber));
        }
    }
    out.line("");
    out.line(notConfiguredLine("File transfers", unset));

    unset.clear();
    for (int i = 0; i < kLogTraceCount; ++i) {
        const FtpLogTraceSetting& e = logTrace(rec, i);
        if (!isConfigured(e)) {
            appendId(unset, i);
            continue;
        }
        out.line("");
        out.codePageText(formatString(sid::kLogTraceDetailTitle, {i}), "");
        out.codePageText(enableLine(e.enableFlag));
        out.codePageText(logTraceDetailText(e, rec.serverBlock));
    }
    out.line("");
    out.line(notConfiguredLine("Log/trace transfers", unset));
    return out.take();
}

} // namespace wexftp::tools
