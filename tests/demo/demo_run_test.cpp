// Runs the built wexftp-demo as a host would be run: against a stand-in
// library that reports what it was handed, and against the real library.
#include "demo/project_file.h"
#include "demo/project_summary.h"
#include "demo/sample_project.h"
#include "demo/scratch_dir.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace wexftp::demo {
namespace {

namespace fs = std::filesystem;

// exitCode stays -1 when the command could not be started, and is -1 as well when it did not exit
// normally, so neither case can pass for a success.
struct DemoResult {
    int exitCode = -1;
    std::string output; // stdout, and stderr unless left out
};

// Makes one shell word of any text. Inside single quotes only the quote itself is special, so it
// closes the word, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string quoted(const std::string& s)
{
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// env: "NAME=value" settings for this run only. Without withStderr only
// stdout is kept, for output that must match exactly.
DemoResult runDemo(const std::vector<std::string>& args, const std::vector<std::string>& env = {},
                   bool withStderr = true)
{
    // With no settings "env" simply runs the program, so one form of command serves both cases.
    std::string command = "env";
    for (const std::string& e : env) command += " " + quoted(e);
    command += " " + quoted(WEXFTP_DEMO_EXE);
    for (const std::string& a : args) command += " " + quoted(a);
    command += withStderr ? " 2>&1" : " 2>/dev/null";
    DemoResult run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buf{};
    std::size_t n = 0;
    while ((n = std::fread(buf.data(), 1, buf.size(), pipe)) > 0) run.output.append(buf.data(), n);
    // The output is read to its end first, so the demo cannot block on a full pipe. pclose then
    // waits for the command and returns a wait status, from which the exit code has to be taken.
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

class DemoRun : public ScratchDirTest {
protected:
    std::string writeSample()
    {
        const std::string path = (dir / "sample.wfproj").string();
        const DemoResult r = runDemo({"--write-sample", path});
        // EXPECT and not ASSERT, because an ASSERT returns without a value and so does not compile
        // in a function that returns a string.
        EXPECT_EQ(r.exitCode, 0) << r.output;
        return path;
    }
    const std::string standIn = STAND_IN_LIBRARY;
    const std::string bareStandIn = BARE_STAND_IN_LIBRARY;
};

TEST_F(DemoRun, NoWindowPrintsWhatTheLibraryHandsBack)
{
    // With STAND_IN_EDIT=1 unit 7 is expected to come back with its function on, here in the
    // printed summary and in the OK test in the saved file.
    const DemoResult r = runDemo({"--library", standIn, "--no-window"}, {"STAND_IN_EDIT=1"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_FALSE(contains(r.output, "stand-in window")) << "no window opened";
    EXPECT_TRUE(contains(r.output, "4 units\n"));
    EXPECT_TRUE(contains(r.output, "unit 1 \"1号机 包装线\": FTP client function on"));
    EXPECT_TRUE(contains(r.output, "unit 7 \"7号机 备用\": FTP client function on"))
        << "the library's copy came back";
    EXPECT_TRUE(contains(r.output, "X0 x16"));
    EXPECT_TRUE(contains(r.output, "reference T5 (host code 0x30)"));
    EXPECT_TRUE(contains(r.output, "server 1: localhost"));
    EXPECT_FALSE(contains(r.output, "sample01")) << "passwords are not printed";
}

TEST_F(DemoRun, OkSavesTheRecordsIntoTheProjectFile)
{
    const std::string path = writeSample();
    const DemoResult r = runDemo({"--library", standIn, "--read-only", "--unit", "5", path},
                                 {"STAND_IN_RESULT=1", "STAND_IN_EDIT=1"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(contains(r.output,
                         "stand-in window: read-only 1, unit 5, notation 0, context 0, units 4, names 4, "
                         "type 6 D"))
        << r.output;
    EXPECT_TRUE(contains(r.output, "closed with 1 (OK)"));
    EXPECT_TRUE(contains(r.output, "saved " + path));
    std::string error;
    // The file is read again from disk, so this covers the writing as well as the hand-over. at()
    // throws when a unit is lost, which fails the test too.
    const auto saved = readProjectFile(path, error);
    ASSERT_TRUE(saved) << error;
    EXPECT_EQ(saved->units.at(7).record.functionSwitch, 1);
    EXPECT_EQ(saved->units.at(1).record.fileTransBlock.entries[3].referenceDeviceType, 0x30)
        << "host codes kept";
    EXPECT_EQ(saved->names, sampleUnitNames());
}

TEST_F(DemoRun, CancelLeavesTheProjectFileAlone)
{
    const std::string path = writeSample();
    // Taken before the run and compared as bytes, so even a change that reads back as the same
    // project would be noticed.
    const std::string before = bytesOf(path);
    const DemoResult r =
        runDemo({"--library", standIn, "--alt-notation", path}, {"STAND_IN_RESULT=2", "STAND_IN_EDIT=1"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(contains(r.output, "read-only 0, unit 1, notation 1, context 1")) << r.output;
    EXPECT_TRUE(contains(r.output, "closed with 2"));
    EXPECT_EQ(bytesOf(path), before);
}

TEST_F(DemoRun, UnitNotInTheProjectIsPassedOnWithAWarning)
{
    // A unit that is not in the project is no error: the exit code stays 0 and the number reaches
    // the library as given.
    const DemoResult r = runDemo({"--library", standIn, "--unit", "3"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(contains(r.output, "unit 3 is not in the project"));
    EXPECT_TRUE(contains(r.output, "read-only 0, unit 3,"));
}

TEST_F(DemoRun, LettersComeThroughTheExportsWithTheSampleServices)
{
    const DemoResult r = runDemo({"--library", standIn, "--letters"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(contains(r.output, "transfer 3: server=server 0 | device=X0 | reference device=T5\n"))
        << r.output;
    // A text of two lines stays on two lines, each indented by six spaces.
    EXPECT_TRUE(contains(r.output, "      first line 2\n      second line\n"));
    EXPECT_FALSE(contains(r.output, "first line 5")) << "entry 5 is not enabled";

    // The same devices under the other notation: X0 is written IN0 and T5 is written TV5.
    const DemoResult alt = runDemo({"--library", standIn, "--letters", "--alt-notation"});
    EXPECT_TRUE(contains(alt.output, "device=IN0 | reference device=TV5")) << alt.output;
}

TEST_F(DemoRun, MissingLettersExportsAreNotAvailable)
{
    // A library without these exports is still usable, so the demo says so for both kinds of
    // letters and ends with 0.
    const DemoResult r = runDemo({"--library", bareStandIn, "--letters"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(contains(r.output, "print letters: not available"));
    EXPECT_TRUE(contains(r.output, "detail letters: not available"));
}

TEST_F(DemoRun, ErrorsAreReportedWithoutACrash)
{
    // One file serves two cases below: it is refused as a project file and also as a library.
    const std::string garbage = (dir / "garbage.wfproj").string();
    writeBytes(garbage, "not a project");
    // Exit code 1 stands for a file or library that could not be used, 2 for a command line that
    // could not be read. The usage text comes with 2 there, but with 0 when "--help" asks for it.
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string expected;
    } cases[] = {
        {{"--library", standIn, garbage}, 1, garbage + ": not a project file"},
        {{"--library", (dir / "none.so").string()}, 1, "none.so"},
        {{"--library", garbage}, 1, "garbage.wfproj"},
        {{"--unit", "x"}, 2, "Usage:"},
        {{"--write-sample", (dir / "no" / "such" / "p.wfproj").string()}, 1, "cannot create"},
    };
    for (const Case& c : cases) {
        const DemoResult r = runDemo(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.output;
        EXPECT_TRUE(contains(r.output, c.expected)) << r.output;
    }
    const DemoResult help = runDemo({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(contains(help.output, "Usage:"));
}

// The real library: the records make the whole trip through its session and
// come back as they went, the host's device codes included.
TEST_F(DemoRun, RealLibraryHandsTheRecordsBackUnchanged)
{
    // stderr is left out because the whole output is compared below, and a single extra line would
    // break the match.
    const DemoResult r = runDemo({"--no-window"}, {}, false);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    // The expected text is made in this process from the same sample, so a record altered on its
    // way through the library shows up wherever the summary prints it.
    EXPECT_EQ(r.output, describeProject(sampleProject()));
}

TEST_F(DemoRun, RealLibraryLettersUseTheSampleDevices)
{
    // No "--library" here, so the demo picks its library itself.
    const DemoResult r = runDemo({"--letters"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(contains(r.output, "unit 1 \"1号机 包装线\":\n"));
    // Unit 1, transfer 3: PUT of the bit device X0 with the reference T5 (host
    // code 0x30): no data format or word count letters.
    EXPECT_TRUE(
        contains(r.output, "device=X0 | count=16 | device value=否 | reference device=T5 | file name=BITS_"))
        << r.output;
    EXPECT_FALSE(contains(r.output, "not available")) << r.output;
}

} // namespace
} // namespace wexftp::demo
