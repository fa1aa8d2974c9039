// The command line of wexftp-settings: help, usage errors and their exit status.
#include "tool_run.h"

#include <gtest/gtest.h>

namespace wexftp::tools::test {
namespace {

// Three spellings ask for the same help: --help or -h after the command, and help before it. Help
// counts as success, so it goes to standard output with status 0.
TEST(CommandLine, EveryCommandHasItsHelp)
{
    for (const std::string command : {"show", "check", "export", "import", "diff", "test"}) {
        for (const std::vector<std::string>& args :
             std::vector<std::vector<std::string>>{{command, "--help"}, {command, "-h"}, {"help", command}}) {
            const ToolRun run = runSettingsTool(args);
            EXPECT_EQ(run.status, 0) << command;
            // The space after the command name makes sure the name is complete and followed by its
            // arguments.
            EXPECT_TRUE(run.out.starts_with("Usage: wexftp-settings " + command + " ")) << run.out;
        }
    }
    const ToolRun top = runSettingsTool({"--help"});
    EXPECT_EQ(top.status, 0);
    for (const char* command : {"show", "check", "export", "import", "diff", "test"})
        EXPECT_TRUE(contains(top.out, std::string("  ") + command + " ")) << command;
}

TEST(CommandLine, VersionIsTheReleaseVersion)
{
    const ToolRun run = runSettingsTool({"--version"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "wexftp-settings " WEXFTP_PROJECT_VERSION "\n");
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(contains(runSettingsTool({"--help"}).out, "wexftp-settings --version\n"));
}

// One wrong command line and a part of the message it must cause. The name becomes part of the
// test's name, so it has to be unique and made of letters and digits.
struct Misuse {
    const char* name;
    std::vector<std::string> args;
    std::string message;
};

class CommandLineRefuses : public testing::TestWithParam<Misuse> {};

// Standard output must stay empty, so that a script reading it never takes a usage error for data.
// The message is looked for as a part of standard error, which leaves room for more text around
// it.
TEST_P(CommandLineRefuses, WithStatusTwoAndAHint)
{
    const ToolRun run = runSettingsTool(GetParam().args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(contains(run.err, GetParam().message)) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineRefuses,
    testing::Values(
        Misuse{"NoCommand", {}, "Usage: wexftp-settings COMMAND"},
        Misuse{"UnknownCommand", {"convert"}, "unknown command 'convert'"},
        Misuse{"UnknownOption",
               {"show", "-x", "a.fcb"},
               "wexftp-settings show: unknown option -x\n"
               "Usage: wexftp-settings show FILE.fcb..."},
        Misuse{"OutputWhereNone", {"check", "-o", "x", "a.fcb"}, "unknown option -o"},
        Misuse{"OutputWithoutName", {"export", "a.fcb", "-o"}, "-o needs a file name"},
        Misuse{"TwoOutputs", {"export", "a.fcb", "-o", "x", "-o", "y"}, "the output file is given twice"},
        Misuse{"ExportOfTwo", {"export", "a.fcb", "b.fcb"}, "export takes one settings file"},
        Misuse{"ImportWithoutOutput", {"import", "a.json"}, "import needs -o FILE.fcb"},
        Misuse{"ForceWhereNone", {"export", "a.fcb", "--force"}, "unknown option --force"},
        Misuse{"DiffOfOne", {"diff", "a.fcb"}, "diff takes two settings files"},
        Misuse{"CheckOfNone", {"check"}, "check takes one or more settings files"}),
    [](const testing::TestParamInfo<Misuse>& p) { return p.param.name; });

// After the double dash, -odd.fcb is a file name. A usage error would end with status 2 as well,
// so it is the "cannot open" message that shows the name was taken as a file.
TEST(CommandLine, DoubleDashEndsTheOptions)
{
    const ToolRun run = runSettingsTool({"check", "--", "-odd.fcb"});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(contains(run.err, "-odd.fcb: cannot open")) << run.err;
}

} // namespace
} // namespace wexftp::tools::test
