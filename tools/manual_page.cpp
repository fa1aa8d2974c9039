/*
 * Renders the tool's manual page as roff source. writeManualPage() writes the fixed sections
 * around a walk through toolCommands(), which gives each command a subsection with its summary and
 * usage. Texts taken from the command table pass through roffLine(); the literals here are already
 * escaped by hand.
 */
#include "tools/manual_page.h"

#include "tools/commands.h"

#include <sstream>

namespace wexftp::tools {
namespace {

// A help text line for line, as the terminal shows it.
void writeVerbatim(std::ostream& out, std::string_view text)
{
    // .nf turns filling off, so the text keeps its own line breaks; the .fi and .RE at the end
    // must stay paired with .nf and .RS.
    out << ".PP\n.RS 4\n.nf\n";
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        out << roffLine(text.substr(0, end)) << "\n";
        // A last line without a newline ends the loop through the empty view, so "a\nb" and
        // "a\nb\n" both give two lines.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    out << ".fi\n.RE\n";
}

} // namespace

std::string roffLine(std::string_view line)
{
    std::string result;
    // The zero-width \& makes the dot or quote no longer the first thing on the line, the place
    // where roff looks for requests.
    if (line.starts_with('.') || line.starts_with('\'')) result = "\\&";
    for (const char c : line) {
        if (c == '\\')
            result += "\\e";
        else if (c == '-')
            result += "\\-";
        else
            result += c;
    }
    return result;
}

void writeManualPage(std::ostream& out, std::string_view version)
{
    const std::string program = roffLine(kProgram);
    out << ".TH WEXFTP\\-SETTINGS 1 \"\" \"" << program << " " << roffLine(version)
        << "\" \"User Commands\"\n"
        << ".SH NAME\n"
        << program << " \\- show, check, export, import and compare FTP client settings files (.fcb)\n"
        << ".SH SYNOPSIS\n"
        << ".B " << program << "\n.I COMMAND\n[\\fIARGS\\fR...]\n.br\n"
        << ".B " << program << "\n.I COMMAND\n\\fB\\-\\-help\\fR\n.br\n"
        << ".B " << program << "\n\\fB\\-\\-help\\fR | \\fB\\-\\-version\\fR\n"
        << ".SH DESCRIPTION\n"
        << roffLine(kPurpose) << "\n"
        << ".SH COMMANDS\n";
    for (const Command& c : toolCommands()) {
        out << ".SS " << roffLine(c.name) << "\n" << roffLine(c.summary) << ".\n";
        writeVerbatim(out, std::string("Usage: ").append(kProgram).append(" ").append(c.usage));
    }
    out << ".SH EXIT STATUS\n"
        << "0 done (clean, equal, reached), " << kExitFindings << " findings, differences or not reached, "
        << kExitError << " an error, reported on standard error; each command above says what its own mean.\n"
        << ".SH SEE ALSO\n"
        << "The settings file format and the tool's JSON are described in\n"
        << ".I /usr/share/doc/wexftpclient/\n"
        << "and in the project's docs/settings\\-tool.md.\n";
}

} // namespace wexftp::tools
