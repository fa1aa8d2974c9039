#include "tools/command_args.h"

namespace wexftp::tools {

CommandArgs parseCommandArgs(std::span<const std::string> args, bool takesOutput)
{
    CommandArgs out;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (optionsEnded || a == "-" || a.empty() || a[0] != '-') {
            out.files.push_back(a);
            continue;
        }
        if (a == "--") {
            optionsEnded = true;
        } else if (a == "-h" || a == "--help") {
            out.help = true;
        } else if (takesOutput && (a == "-o" || a == "--output" || a.starts_with("--output="))) {
            if (out.output) throw UsageError("the output file is given twice");
            if (a.starts_with("--output=")) {
                out.output = a.substr(9);
            } else {
                if (i + 1 == args.size()) throw UsageError(a + " needs a file name");
                out.output = args[++i];
            }
            if (out.output->empty()) throw UsageError("the output file name is empty");
        } else {
            throw UsageError("unknown option " + a);
        }
    }
    return out;
}

} // namespace wexftp::tools
