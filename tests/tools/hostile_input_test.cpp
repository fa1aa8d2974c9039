// Inputs made to hurt: JSON nested, sized or repeated beyond any export, and
// devices or pipes where a settings file is expected.
#include "tool_run.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace wexftp::tools::test {
namespace {

// The text comes from the tool's own export of the sample record, so the cases below damage what
// import really reads. The export's status is not checked here; if it fails, replaced() reports
// the text it cannot find.
std::string sampleJson()
{
    ScratchDir dir;
    writeSettingsFile(dir.path("in.fcb"), sampleRecord());
    return runSettingsTool({"export", dir.path("in.fcb")}).out;
}

// Changes the first match only, so the edits to portNumber and timeout land in servers[0]. ASSERT
// macros need a void function, so a missing text is reported and the input goes back unchanged.
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

struct HostileJson {
    const char* name;
    std::function<std::string()> make;
    std::string message; // after "<file>: "
};

class ImportOfHostileJson : public testing::TestWithParam<HostileJson> {};

TEST_P(ImportOfHostileJson, EndsWithAShortMessageNamingFileAndPlace)
{
    ScratchDir dir;
    const std::string input = dir.path("bad.json");
    writeText(input, GetParam().make());
    const ToolRun run = runSettingsTool({"import", input, "-o", dir.path("out.fcb")});
    EXPECT_EQ(run.status, 2) << "the program must end with its own error, not a crash";
    EXPECT_TRUE(contains(run.err, "wexftp-settings: " + input + ": " + GetParam().message)) << run.err;
    EXPECT_LT(run.err.size(), 400u) << "the input is not echoed in full";
    EXPECT_FALSE(std::filesystem::exists(dir.path("out.fcb")));
}

// The outer object counts as a level: {"a": takes columns 1 to 5 and is level 1, the brackets in
// columns 6 to 20 are levels 2 to 16, and the one in column 21 is too many. In the second case the
// brackets begin in column 3, so the 17th stands in column 19. The unclosed text ends after 12 +
// 1000000 characters, which puts the error in column 1000013.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImportOfHostileJson,
    testing::Values(
        HostileJson{"DeepNestingInAnObject",
                    [] { return "{\"a\":" + std::string(90000, '[') + std::string(90000, ']') + "}"; },
                    "not a settings export: nested deeper than 16 levels at line 1, column 21"},
        HostileJson{"MegabytesOfOpenBrackets", [] { return "\n\n  " + std::string(4000000, '['); },
                    "not a settings export: nested deeper than 16 levels at line 3, column 19"},
        HostileJson{"BracketsInsideTextsDoNotCount",
                    [] {
                        // 40 brackets, one escaped quote and two braces make 43 bytes. A depth
                        // count that took the escaped quote for the end of the text would go on to
                        // count the braces.
                        return replaced(sampleJson(), "\"password\": \"pw\"",
                                        "\"password\": \"" + std::string(40, '[') + "\\\"{{\"");
                    },
                    "servers[1].password: is 43 bytes long in code page GBK; at most 32 fit"},
        HostileJson{"NumberBeyondADouble",
                    [] { return replaced(sampleJson(), "\"portNumber\": 21,", "\"portNumber\": 1e400,"); },
                    "servers[0].portNumber: number out of range at line 12, column 21: 1e400"},
        HostileJson{"HundredThousandDigits",
                    [] {
                        return replaced(sampleJson(), "\"portNumber\": 21,",
                                        "\"portNumber\": " + std::string(100000, '7') + ",");
                    },
                    "servers[0].portNumber: number out of range at line 12, column 21: 77777777"},
        HostileJson{
            "DuplicateKey",
            [] { return replaced(sampleJson(), "\"timeout\": 120,", "\"timeout\": 120, \"timeout\": 5,"); },
            "servers[0].timeout: given twice"},
        HostileJson{
            "DuplicateKeyAtTheTop",
            [] { return replaced(sampleJson(), "\"version\": 1,", "\"version\": 1, \"version\": 1,"); },
            "version: given twice"},
        HostileJson{"HugeUnknownKey",
                    [] {
                        return replaced(sampleJson(), "\"version\": 1,",
                                        "\"version\": 1, \"" + std::string(100000, 'k') + "\": 1,");
                    },
                    "kkkkkkkk"},
        HostileJson{"HugeChoiceText",
                    [] {
                        return replaced(sampleJson(), "\"openMode\": \"Passive\"",
                                        "\"openMode\": \"" + std::string(100000, 'P') + "\"");
                    },
                    "servers[0].openMode: \"PPPPPPPP"},
        HostileJson{"UnclosedHugeText", [] { return "{\"format\": \"" + std::string(1000000, 'x'); },
                    "not valid JSON: parse error at line 1, column 1000013, in format: syntax error"}),
    [](const testing::TestParamInfo<HostileJson>& p) { return p.param.name; });

// /dev/zero has no end and /dev/null looks like an empty file, so the refusal has to come from the
// kind of file. A named pipe is no regular file either, yet it must be read, as the last test
// shows.
TEST(ToolInput, DevicesAreRefusedAsNotARegularFile)
{
    for (const char* device : {"/dev/zero", "/dev/null"}) {
        const ToolRun run = runSettingsTool({"show", device});
        EXPECT_EQ(run.status, 2) << device;
        EXPECT_TRUE(contains(run.err, std::string(device) + ": not a regular file")) << run.err;
    }
}

// Writes bytes into the named pipe once a reader has it open; gives up after a few seconds.
std::thread feedPipe(const std::string& fifo, std::vector<std::uint8_t> bytes)
{
    return std::thread([fifo, bytes = std::move(bytes)] {
        // Without a limit, a tool that never opens the pipe would leave join() waiting forever.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        int fd = -1;
        while (fd < 0 && std::chrono::steady_clock::now() < deadline) {
            // A blocking open would sit here until a reader came and never look at the deadline.
            fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); // ENXIO until the reader comes
            if (fd < 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (fd < 0) return;
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        // The descriptor is blocking again, so a full pipe makes write() wait instead of failing,
        // which the loop would take for the end. One write may take only part of the bytes, hence
        // the offset.
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        ::close(fd);
    });
}

TEST(ToolInput, NamedPipesAreReadAndTheirSizeIsNeverTheReadCap)
{
    ScratchDir dir;
    const std::string fifo = dir.path("pipe.fcb");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

    std::thread good = feedPipe(fifo, settingsFileOf(sampleRecord()));
    const ToolRun shown = runSettingsTool({"show", fifo});
    // A thread must be joined before it is destroyed, so no ASSERT, which would leave the test
    // early, may stand between start and join.
    good.join();
    EXPECT_EQ(shown.status, 0) << shown.err;
    EXPECT_TRUE(contains(shown.out, "FTP client function: on"));

    std::thread longer = feedPipe(fifo, std::vector<std::uint8_t>(20000, 0));
    const ToolRun refused = runSettingsTool({"show", fifo});
    longer.join();
    EXPECT_EQ(refused.status, 2);
    EXPECT_TRUE(contains(refused.err, "not a settings file: it is longer than 10322 bytes")) << refused.err;
    // The message must name the limit. 10323 is only one byte past it, not the size of what the
    // pipe was given, which is 20000 bytes.
    EXPECT_FALSE(contains(refused.err, "10323")) << refused.err;
}

} // namespace
} // namespace wexftp::tools::test
