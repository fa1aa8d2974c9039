// The arguments of one subcommand: file operands and the few options.
#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace wexftp::tools {

// Wrong use of the command line; the message is shown with the command's usage.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct CommandArgs {
    std::vector<std::string> files;
    std::optional<std::string> output; // -o FILE, --output FILE, --output=FILE
    bool help = false;                 // -h, --help
    std::optional<int> server;         // --server N, --server=N: 0 to 3
    bool write = false;                // --write
    bool entries = false;              // --entries: check the transfer entries
    bool json = false;                 // --json
    bool force = false;                // --force
};

// The options a command takes besides -h/--help.
struct OptionSet {
    bool output = false;     // -o FILE
    bool serverTest = false; // --server N, --entries, --write and --json
    bool force = false;      // --force
};

// "--" ends the options; "-" alone is a file operand (standard input).
// Throws UsageError for unknown options and for those the command does not take.
CommandArgs parseCommandArgs(std::span<const std::string> args, OptionSet takes);

} // namespace wexftp::tools
