// The subcommands of wexftp-settings. Each returns its exit status: 0 done
// (clean, equal, reached), 1 findings, differences or not reached, 2 an error
// it has reported.
#pragma once

#include "tools/command_args.h"

#include <ostream>
#include <span>
#include <string_view>

namespace wexftp::tools {

struct Streams {
    std::ostream& out;
    std::ostream& err;
};

inline constexpr int kExitOk = 0;
inline constexpr int kExitFindings = 1;
inline constexpr int kExitError = 2;

struct Command {
    std::string_view name;
    std::string_view summary;
    std::string_view usage; // the command's help text after its first line
    OptionSet takes;
    int (*run)(const CommandArgs& args, Streams io);
};

int runShow(const CommandArgs& args, Streams io);
int runCheck(const CommandArgs& args, Streams io);
int runExport(const CommandArgs& args, Streams io);
int runImport(const CommandArgs& args, Streams io);
int runDiff(const CommandArgs& args, Streams io);
int runTest(const CommandArgs& args, Streams io);
// runTest with --entries.
int runEntriesCheck(const CommandArgs& args, Streams io);

// The program's name and what it does, as --help and the manual page say them.
inline constexpr std::string_view kProgram = "wexftp-settings";
inline constexpr std::string_view kPurpose =
    "Reads and writes the FTP client settings files (.fcb) of the settings window.";

// Every command, in the order --help lists them.
std::span<const Command> toolCommands();

// The whole tool: argv without the program name.
int runTool(std::span<const std::string> args, Streams io);

} // namespace wexftp::tools
