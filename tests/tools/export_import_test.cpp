// export and import run as the program on real files.
#include "tool_run.h"

#include "model/unit_param.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace wexftp::tools::test {
namespace {

// A file the reader takes although nothing in it after the file head is as a
// writer would make it: reserved head bytes, data head and record are noise.
std::vector<std::uint8_t> oddFile(unsigned seed)
{
    std::vector<std::uint8_t> bytes = settingsFileOf(defaultRecord());
    std::mt19937 rng(seed);
    // Bytes 0 to 12 stay as they are, because the reader checks them and would refuse the file.
    // The fixed seed makes the same noise on each run, so a failure can be repeated.
    for (std::size_t i = 13; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(rng());
    return bytes;
}

// Exports a file to JSON and imports that JSON into a new file, which must equal the original byte
// for byte. Each call works in its own scratch folder. The statuses are asserted because the next
// step reads what the step before wrote.
void expectRoundTrip(const std::vector<std::uint8_t>& original)
{
    ScratchDir dir;
    writeBytes(dir.path("in.fcb"), original);
    const ToolRun exported = runSettingsTool({"export", dir.path("in.fcb"), "-o", dir.path("x.json")});
    ASSERT_EQ(exported.status, 0) << exported.err;
    EXPECT_EQ(exported.out, "");
    const ToolRun imported = runSettingsTool({"import", dir.path("x.json"), "-o", dir.path("out.fcb")});
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_TRUE(readBytes(dir.path("out.fcb")) == original);
}

TEST(ExportImport, SampleFileComesBackByteForByte) { expectRoundTrip(settingsFileOf(sampleRecord())); }
TEST(ExportImport, DefaultFileComesBackByteForByte) { expectRoundTrip(settingsFileOf(defaultRecord())); }
// Noise puts values into fields that no writer would store, so the JSON has to carry even bytes
// without a sensible meaning.
TEST(ExportImport, FileOfNoiseComesBackByteForByte)
{
    for (unsigned seed : {1u, 2u, 3u}) expectRoundTrip(oddFile(seed));
}

// Export without -o prints the JSON, and import with "-" as its file reads it from standard input.
// Both ways must carry the same bytes as a file does, and --output= is tried as the long form of
// -o.
TEST(ExportImport, StandardOutputAndStandardInputCarryTheSameJson)
{
    ScratchDir dir;
    writeBytes(dir.path("in.fcb"), settingsFileOf(sampleRecord()));
    const ToolRun toStdout = runSettingsTool({"export", dir.path("in.fcb")});
    ASSERT_EQ(toStdout.status, 0) << toStdout.err;
    ASSERT_EQ(runSettingsTool({"export", dir.path("in.fcb"), "--output=" + dir.path("x.json")}).status, 0);
    const std::vector<std::uint8_t> written = readBytes(dir.path("x.json"));
    EXPECT_EQ(toStdout.out, std::string(written.begin(), written.end()));
    // The name must be readable in the JSON itself and not appear as escapes or raw code page
    // bytes.
    EXPECT_TRUE(contains(toStdout.out, "\"destinationPath\": \"/data/日志\""));

    const ToolRun fromStdin = runSettingsTool({"import", "-", "-o", dir.path("out.fcb")}, toStdout.out);
    ASSERT_EQ(fromStdin.status, 0) << fromStdin.err;
    EXPECT_TRUE(readBytes(dir.path("out.fcb")) == settingsFileOf(sampleRecord()));
}

TEST(ExportImport, EditedJsonChangesOnlyThatSetting)
{
    ScratchDir dir;
    writeBytes(dir.path("in.fcb"), settingsFileOf(sampleRecord()));
    std::string json = runSettingsTool({"export", dir.path("in.fcb")}).out;
    const std::string from = "\"address\": \"192.168.0.10\"";
    // If the text were not found, find would return npos and the replace below would throw, so the
    // test stops here with a plain failure.
    ASSERT_TRUE(contains(json, from));
    json.replace(json.find(from), from.size(), "\"address\": \"服务器\"");
    ASSERT_EQ(runSettingsTool({"import", "-", "-o", dir.path("out.fcb")}, json).status, 0);

    // The expected file is the sample with the one address changed in memory. Comparing whole
    // files shows both that the new text was converted to GBK and that nothing else moved.
    FtpClientUnitParam expected = sampleRecord();
    setAddress(server(expected, 0), "\xb7\xfe\xce\xf1\xc6\xf7"); // 服务器 in GBK
    EXPECT_TRUE(readBytes(dir.path("out.fcb")) == settingsFileOf(expected));
}

// One edit that spoils a valid export. The first place where the text occurs is replaced, so the
// text must pick out the field that the message names.
struct BadJson {
    const char* name;
    std::string from; // text of the sample export to replace
    std::string to;
    std::string message;
};

class ImportRefuses : public testing::TestWithParam<BadJson> {};

// Runs the same bad JSON twice, once towards a new file and once over an existing one. Both must
// fail with status 2 before any output is changed.
TEST_P(ImportRefuses, NamingFileAndFieldAndWritingNothing)
{
    ScratchDir dir;
    writeBytes(dir.path("in.fcb"), settingsFileOf(sampleRecord()));
    std::string json = runSettingsTool({"export", dir.path("in.fcb")}).out;
    const BadJson& bad = GetParam();
    ASSERT_TRUE(contains(json, bad.from)) << bad.from;
    json.replace(json.find(bad.from), bad.from.size(), bad.to);
    writeText(dir.path("bad.json"), json);

    // A new file is not made, an existing one is not touched.
    const ToolRun fresh = runSettingsTool({"import", dir.path("bad.json"), "-o", dir.path("new.fcb")});
    EXPECT_EQ(fresh.status, 2);
    // The message must start with the input file, followed by the path of the field, such as
    // servers[0].timeout.
    EXPECT_TRUE(contains(fresh.err, dir.path("bad.json") + ": " + bad.message)) << fresh.err;
    EXPECT_FALSE(std::filesystem::exists(dir.path("new.fcb")));
    const ToolRun over = runSettingsTool({"import", dir.path("bad.json"), "-o", dir.path("in.fcb")});
    EXPECT_EQ(over.status, 2);
    EXPECT_TRUE(readBytes(dir.path("in.fcb")) == settingsFileOf(sampleRecord()));
    // The folder should hold just in.fcb and bad.json. A third entry would be a partly written or
    // temporary output.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path("")), {}), 2)
        << "a file was left behind";
}

// The range and length cases sit just past the limits: 65536 is one above the largest port. The
// nine characters of the long name take 9 * 2 = 18 bytes in GBK, though the field holds 16, so the
// length is counted after conversion.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImportRefuses,
    testing::Values(
        BadJson{"MissingField", "\"timeout\": 120,", "", "servers[0].timeout: missing"},
        BadJson{"WrongType", "\"timeout\": 120,", "\"timeout\": \"120\",",
                "servers[0].timeout: must be a whole number from 0 to 65535, not a text"},
        BadJson{"OutOfRange", "\"portNumber\": 21,", "\"portNumber\": 65536,",
                "servers[0].portNumber: 65536 is out of range (0 to 65535)"},
        BadJson{"OverLongText", "\"sendFileName\": \"VAL\"", "\"sendFileName\": \"数据数据数据数据数\"",
                "fileTransfers[2].sendFileName: is 18 bytes long in code page GBK; at most 16 fit"},
        BadJson{"Syntax", "\"functionSwitch\": true,", "\"functionSwitch\": true",
                "not valid JSON: parse error at line 5"},
        BadJson{"NotAnExport", "\"WexFTPClient settings\"", "\"something else\"",
                "format: must be \"WexFTPClient settings\""}),
    [](const testing::TestParamInfo<BadJson>& p) { return p.param.name; });

// An empty input is a JSON error. Five megabytes of blanks would be one too, so the "too large"
// message shows that the size is checked before parsing.
TEST(ExportImport, ImportOfAnEmptyOrHugeInputIsRefused)
{
    ScratchDir dir;
    writeText(dir.path("empty.json"), "");
    const ToolRun empty = runSettingsTool({"import", dir.path("empty.json"), "-o", dir.path("out.fcb")});
    EXPECT_EQ(empty.status, 2);
    EXPECT_TRUE(contains(empty.err, "empty.json: not valid JSON")) << empty.err;
    writeText(dir.path("huge.json"), std::string(5 * 1024 * 1024, ' '));
    const ToolRun huge = runSettingsTool({"import", dir.path("huge.json"), "-o", dir.path("out.fcb")});
    EXPECT_EQ(huge.status, 2);
    EXPECT_TRUE(contains(huge.err, "huge.json: too large")) << huge.err;
    EXPECT_FALSE(std::filesystem::exists(dir.path("out.fcb")));
}

// One unusable input. The function prepares whatever should stand at the given path, which may be
// a file, a folder or nothing at all.
struct BadFile {
    const char* name;
    std::function<void(const std::string& path)> make;
    std::string message;
};

class ExportRefuses : public testing::TestWithParam<BadFile> {};

// A refused export leaves neither a JSON file nor anything on standard output, and the message
// names the input path with its problem.
TEST_P(ExportRefuses, NamingFileAndProblem)
{
    ScratchDir dir;
    const std::string path = dir.path("in.fcb");
    GetParam().make(path);
    const ToolRun run = runSettingsTool({"export", path, "-o", dir.path("out.json")});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(contains(run.err, path + ": " + GetParam().message)) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(std::filesystem::exists(dir.path("out.json")));
}

// Cuts the sample file or pads it with zeros. The file head stays valid, so the length is the one
// thing wrong.
std::vector<std::uint8_t> resized(std::size_t size)
{
    std::vector<std::uint8_t> bytes = settingsFileOf(sampleRecord());
    bytes.resize(size, 0);
    return bytes;
}

// 10321 bytes is one short of the required 10322, which shows that the length must match exactly.
// The two files with a changed head keep the right length, so they get as far as the head check.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExportRefuses,
    testing::Values(BadFile{"Truncated", [](const std::string& p) { writeBytes(p, resized(10321)); },
                            "not a settings file: it is 10321 bytes long; settings files are 10322 bytes"},
                    BadFile{"Oversized", [](const std::string& p) { writeBytes(p, resized(20000)); },
                            "not a settings file: it is 20000 bytes long"},
                    BadFile{"Empty", [](const std::string& p) { writeBytes(p, {}); },
                            "not a settings file: it is 0 bytes long"},
                    BadFile{"Garbage",
                            [](const std::string& p) {
                                auto bytes = settingsFileOf(sampleRecord());
                                bytes[3] = 'X'; // FCBXILE
                                writeBytes(p, bytes);
                            },
                            "not a settings file: its file head is not \"FCBFILE\", 1, 2"},
                    BadFile{"WrongKind",
                            [](const std::string& p) {
                                auto bytes = settingsFileOf(sampleRecord());
                                // Byte 12 is the last byte of the checked head; a different value
                                // there is refused just like a damaged signature.
                                bytes[12] = 3;
                                writeBytes(p, bytes);
                            },
                            "not a settings file: its file head is not"},
                    BadFile{"Missing", [](const std::string&) {}, "cannot open: No such file or directory"},
                    BadFile{"Directory", [](const std::string& p) { std::filesystem::create_directory(p); },
                            "is a directory"}),
    [](const testing::TestParamInfo<BadFile>& p) { return p.param.name; });

// The output is spelled "./in.fcb", so comparing the two names as text would not notice that they
// are the same file. Both directions are tried, and the input must be unchanged after each
// refusal.
TEST(ExportImport, OutputOverTheInputIsRefused)
{
    ScratchDir dir;
    writeBytes(dir.path("in.fcb"), settingsFileOf(sampleRecord()));
    const ToolRun exported = runSettingsTool({"export", dir.path("in.fcb"), "-o", dir.path("./in.fcb")});
    EXPECT_EQ(exported.status, 2);
    EXPECT_TRUE(contains(exported.err, "in.fcb: is the input file")) << exported.err;
    EXPECT_TRUE(readBytes(dir.path("in.fcb")) == settingsFileOf(sampleRecord()));

    ASSERT_EQ(runSettingsTool({"export", dir.path("in.fcb"), "-o", dir.path("x.json")}).status, 0);
    const std::vector<std::uint8_t> json = readBytes(dir.path("x.json"));
    const ToolRun imported = runSettingsTool({"import", dir.path("x.json"), "-o", dir.path("x.json")});
    EXPECT_EQ(imported.status, 2);
    EXPECT_TRUE(readBytes(dir.path("x.json")) == json);
}

// The folders in the target path do not exist and are not created. The message names the output
// file, not the input, as the one with the problem.
TEST(ExportImport, UnwritableOutputIsAnError)
{
    ScratchDir dir;
    writeBytes(dir.path("in.fcb"), settingsFileOf(sampleRecord()));
    const std::string target = dir.path("no/such/folder/out.json");
    const ToolRun run = runSettingsTool({"export", dir.path("in.fcb"), "-o", target});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(contains(run.err, target + ": cannot write")) << run.err;
}

} // namespace
} // namespace wexftp::tools::test
