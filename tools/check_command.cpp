/*
 * Checks each settings file named on the command line and prints its findings, or a line saying
 * there are none. A file that cannot be loaded is reported on the error stream and the loop goes
 * on with the next one. Two flags collect what happened across the files and decide the exit
 * status at the end.
 */
#include "tools/commands.h"
#include "tools/record_check.h"
#include "tools/settings_image.h"
#include "tools/text_lines.h"
#include "tools/tool_error.h"

#include "text/code_page.h"

namespace wexftp::tools {
namespace {

// Messages may run over several lines; the lines after the first are indented.
void printFinding(std::ostream& out, const std::string& file, const Finding& f)
{
    // Finding texts are in the active code page, while the tool prints UTF-8.
    const std::string text = activeCodePage().toUtf8(f.text);
    out << file << ": " << f.where << ": ";
    bool first = true;
    forEachLine(text, [&](std::string_view line) {
        // Blank lines are dropped except as the first, which still has to end the line begun with
        // the file name.
        if (line.empty() && !first) return;
        if (!first) out << "    ";
        out << line << "\n";
        first = false;
    });
    // No line came at all, so the heading is still open and is ended here.
    if (first) out << "\n";
}

} // namespace

int runCheck(const CommandArgs& args, Streams io)
{
    if (args.files.empty()) throw UsageError("check takes one or more settings files");
    bool anyFinding = false;
    bool anyError = false;
    for (const std::string& file : args.files) {
        try {
            const SettingsImage image = loadSettings(file);
            const std::vector<Finding> findings = checkRecord(image.record);
            for (const Finding& f : findings) printFinding(io.out, file, f);
            if (findings.empty()) io.out << file << ": no findings\n";
            anyFinding = anyFinding || !findings.empty();
        } catch (const ToolError& e) {
            io.err << "wexftp-settings: " << e.what() << "\n";
            anyError = true;
        }
    }
    // An error outranks findings: one unreadable file and one with findings give 2, not 1.
    if (anyError) return kExitError;
    return anyFinding ? kExitFindings : kExitOk;
}

} // namespace wexftp::tools
