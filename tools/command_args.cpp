/*
 * Sorts a subcommand's arguments into file operands and options in one pass from left to right. An
 * option the command does not take falls through to the unknown option error, and the first wrong
 * argument ends the parse with a UsageError.
 */
#include "tools/command_args.h"

namespace wexftp::tools {
namespace {

int serverNumber(const std::string& text)
{
    // The length is tested first, so an empty text and "03" are both refused.
    if (text.size() != 1 || text[0] < '0' || text[0] > '3')
        throw UsageError("the server number is 0, 1, 2 or 3, not '" + text + "'");
    return text[0] - '0';
}

} // namespace

CommandArgs parseCommandArgs(std::span<const std::string> args, OptionSet takes)
{
    CommandArgs out;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // An empty argument counts as a file operand, as does anything after "--", even "-o".
        if (optionsEnded || a == "-" || a.empty() || a[0] != '-') {
            out.files.push_back(a);
            continue;
        }
        if (a == "--") {
            optionsEnded = true;
        } else if (a == "-h" || a == "--help") {
            out.help = true;
        } else if (takes.output && (a == "-o" || a == "--output" || a.starts_with("--output="))) {
            if (out.output) throw UsageError("the output file is given twice");
            if (a.starts_with("--output=")) {
                // "--output=" has 9 characters, so "--output=a.json" leaves "a.json"; "--server="
                // below is just as long.
                out.output = a.substr(9);
            } else {
                if (i + 1 == args.size()) throw UsageError(a + " needs a file name");
                // Takes the next argument whatever it looks like, so "-o --force" names a file
                // "--force"; advancing i keeps the loop from reading it again.
                out.output = args[++i];
            }
            if (out.output->empty()) throw UsageError("the output file name is empty");
        } else if (takes.serverTest && (a == "--server" || a.starts_with("--server="))) {
            if (out.server) throw UsageError("the server is given twice");
            if (a.starts_with("--server=")) {
                out.server = serverNumber(a.substr(9));
            } else {
                if (i + 1 == args.size()) throw UsageError(a + " needs a server number");
                out.server = serverNumber(args[++i]);
            }
        } else if (takes.serverTest && a == "--write") {
            out.write = true;
        } else if (takes.serverTest && a == "--entries") {
            out.entries = true;
        } else if (takes.serverTest && a == "--json") {
            out.json = true;
        } else if (takes.force && a == "--force") {
            out.force = true;
        } else {
            throw UsageError("unknown option " + a);
        }
    }
    return out;
}

} // namespace wexftp::tools
