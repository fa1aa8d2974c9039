// An export remembers the file it read: an import over that file refuses when
// someone has changed the file since, so that a stale export never silently
// undoes a newer change. --force writes all the same; hand-written JSON
// without the record imports as before.
#include "tool_run.h"

#include "model/unit_param.h"
#include "tools/sha256.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <iterator>

namespace wexftp::tools::test {
namespace {

using nlohmann::ordered_json;

// Takes exports through later imports to check when a file may be replaced. exportOf catches the
// JSON from standard output, edited changes one value in it as text, and the result goes back
// through import, mostly on standard input. Between the two steps the cases change what stands at
// the output path. A refused import must leave those bytes untouched, and an accepted one must
// write the settings of the JSON. The last two tests fix where the exportedFrom record stands in
// the JSON and which forms of it are accepted.
std::string exportOf(const std::string& path)
{
    const ToolRun run = runSettingsTool({"export", path});
    EXPECT_EQ(run.status, 0) << run.err;
    return run.out;
}

// json with one text replaced, as a user edits an export.
std::string edited(std::string json, const std::string& from, const std::string& to)
{
    // Only the first match is replaced. If the text is missing, the test fails and the JSON comes
    // back unchanged, because replace at npos would throw.
    const std::size_t at = json.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) json.replace(at, from.size(), to);
    return json;
}

// These must match the export to the letter, including the one space after the colon, and hold
// values of the sample record; otherwise edited finds nothing.
const std::string kAddress = "\"address\": \"192.168.0.10\"";
const std::string kTimeout = "\"timeout\": 120";

std::size_t filesIn(const ScratchDir& dir)
{
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir.path("")), {}));
}

TEST(StaleImport, AnExportOlderThanTheFileIsRefusedNamingBothStatesAndForceWritesIt)
{
    ScratchDir dir;
    const std::string unit = dir.path("unit.fcb");
    writeBytes(unit, settingsFileOf(sampleRecord()));
    // Taken before any import, because the refusal must name this state as well as the newer one.
    const std::string exportedSha256 = sha256Hex(readBytes(unit));
    // A and B both export the file; B changes the address and imports first.
    writeText(dir.path("a.json"), edited(exportOf(unit), kTimeout, "\"timeout\": 60"));
    // B exports before either import runs, so both JSON texts carry the digest of the same first
    // state.
    const std::string b = edited(exportOf(unit), kAddress, "\"address\": \"192.168.0.20\"");
    // The file is still as B exported it, so this import needs no --force.
    ASSERT_EQ(runSettingsTool({"import", "-", "-o", unit}, b).status, 0);
    const std::vector<std::uint8_t> newer = readBytes(unit);
    // Makes sure that B's import really changed the bytes; without that the export in a.json would
    // not be stale.
    ASSERT_NE(sha256Hex(newer), exportedSha256);

    const ToolRun stale = runSettingsTool({"import", dir.path("a.json"), "-o", unit});
    EXPECT_EQ(stale.status, 2);
    EXPECT_EQ(stale.out, "");
    EXPECT_TRUE(contains(stale.err, unit + ": has changed since the export was made")) << stale.err;
    EXPECT_TRUE(contains(stale.err, "the export read SHA-256 " + exportedSha256)) << stale.err;
    EXPECT_TRUE(contains(stale.err, "the file now has SHA-256 " + sha256Hex(newer))) << stale.err;
    EXPECT_TRUE(contains(stale.err, "nothing was written (--force replaces it all the same)")) << stale.err;
    EXPECT_TRUE(readBytes(unit) == newer) << "B's change is kept";
    // The two files are unit.fcb and a.json; B's JSON went in on standard input and was never
    // stored.
    EXPECT_EQ(filesIn(dir), 2u) << "a file was left behind";

    const ToolRun forced = runSettingsTool({"import", dir.path("a.json"), "-o", unit, "--force"});
    EXPECT_EQ(forced.status, 0) << forced.err;
    // The forced import writes all of A's settings and merges nothing: the timeout becomes 60 and
    // the address goes back to the sample's, so B's change is lost.
    FtpClientUnitParam a = sampleRecord();
    server(a, 0).timeout = 60;
    EXPECT_TRUE(readBytes(unit) == settingsFileOf(a));
}

// One row of the table below: what stands at the output path, which JSON goes over it and how the
// import must end.
struct Target {
    // Becomes part of the gtest name, so it must be unique and made of letters and digits, without
    // spaces.
    const char* name;
    // Makes the JSON to import and the file it goes over, in dir.
    std::function<std::string(const ScratchDir& dir, const std::string& unit)> prepare;
    // 0 when the import must go through, 2 when it must be refused.
    int status;
};

class ImportOver : public testing::TestWithParam<Target> {};

TEST_P(ImportOver, ReplacesOnlyWhatTheExportRead)
{
    ScratchDir dir;
    const std::string unit = dir.path("unit.fcb");
    // prepare has to run first, since it creates, changes or removes the file whose bytes are kept
    // next for the comparison.
    const std::string json = GetParam().prepare(dir, unit);
    const std::vector<std::uint8_t> before =
        std::filesystem::exists(unit) ? readBytes(unit) : std::vector<std::uint8_t>{};
    const ToolRun run = runSettingsTool({"import", "-", "-o", unit}, json);
    EXPECT_EQ(run.status, GetParam().status) << run.err;
    if (run.status == 0) {
        // An accepted import gives no warning either.
        EXPECT_EQ(run.err, "");
        // The expected bytes come from importing the same JSON to a path where no file stands yet,
        // so the rows need not state them.
        ASSERT_EQ(runSettingsTool({"import", "-", "-o", dir.path("fresh.fcb")}, json).status, 0);
        EXPECT_TRUE(readBytes(unit) == readBytes(dir.path("fresh.fcb"))) << "the JSON's settings";
    } else {
        EXPECT_TRUE(contains(run.err, unit + ": ")) << run.err;
        // Refused means unchanged: the file must still hold the bytes it had before the run.
        EXPECT_TRUE(readBytes(unit) == before);
    }
}

// The edited address makes the JSON differ from the file it came from, so an import that wrote
// nothing would be noticed.
std::string changedExport(const std::string& path)
{
    return edited(exportOf(path), kAddress, "\"address\": \"192.168.0.30\"");
}

// Each row differs in what happens between the export and the import. The function at the end uses
// the row's name as the test's name, where gtest would otherwise number the rows.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImportOver,
    testing::Values(Target{"TheFileAsExported",
                           [](const ScratchDir&, const std::string& unit) {
                               writeBytes(unit, settingsFileOf(sampleRecord()));
                               return changedExport(unit);
                           },
                           0},
                    Target{"NoFileThere",
                           [](const ScratchDir&, const std::string& unit) {
                               writeBytes(unit, settingsFileOf(sampleRecord()));
                               const std::string json = changedExport(unit);
                               // With the file gone there is no newer change to lose, so the
                               // recorded digest does not stand in the way.
                               std::filesystem::remove(unit);
                               return json;
                           },
                           0},
                    Target{"AChangedFileWithHandWrittenJson",
                           [](const ScratchDir&, const std::string& unit) {
                               writeBytes(unit, settingsFileOf(sampleRecord()));
                               ordered_json json = ordered_json::parse(changedExport(unit));
                               // Without its record the JSON counts as hand-written. The file is
                               // then changed just as in the AChangedFile row, which is refused,
                               // so the missing record alone makes the difference.
                               json.erase("exportedFrom");
                               writeBytes(unit, settingsFileOf(defaultRecord()));
                               return json.dump(2);
                           },
                           0},
                    Target{"TheSameImportAgain",
                           [](const ScratchDir&, const std::string& unit) {
                               writeBytes(unit, settingsFileOf(sampleRecord()));
                               const std::string json = changedExport(unit);
                               // After this first import the file no longer has the recorded
                               // digest, as its address has changed. The second run must pass all
                               // the same, because the file already holds what the JSON says.
                               EXPECT_EQ(runSettingsTool({"import", "-", "-o", unit}, json).status, 0);
                               return json;
                           },
                           0},
                    Target{"AnExportOfAnotherFile",
                           [](const ScratchDir& dir, const std::string& unit) {
                               // The record is true for other.fcb, but the digest is compared with
                               // the file at the output path, and that one holds the default
                               // record.
                               writeBytes(dir.path("other.fcb"), settingsFileOf(sampleRecord()));
                               writeBytes(unit, settingsFileOf(defaultRecord()));
                               return changedExport(dir.path("other.fcb"));
                           },
                           2},
                    Target{"AChangedFile",
                           [](const ScratchDir&, const std::string& unit) {
                               writeBytes(unit, settingsFileOf(sampleRecord()));
                               const std::string json = changedExport(unit);
                               // The plain stale case: the file changes after the export and the
                               // JSON still carries the old digest.
                               writeBytes(unit, settingsFileOf(defaultRecord()));
                               return json;
                           },
                           2},
                    Target{"ANonSettingsFileInItsPlace",
                           [](const ScratchDir&, const std::string& unit) {
                               writeBytes(unit, settingsFileOf(sampleRecord()));
                               const std::string json = changedExport(unit);
                               // The content at the path need not be a settings file to be
                               // protected: 20000 letters are neither what the export read nor
                               // what the import would write.
                               writeText(unit, std::string(20000, 'x'));
                               return json;
                           },
                           2}),
    [](const testing::TestParamInfo<Target>& p) { return p.param.name; });

TEST(StaleImport, TheExportRecordsTheSha256OfTheBytesItReadLast)
{
    ScratchDir dir;
    const std::vector<std::uint8_t> bytes = settingsFileOf(sampleRecord());
    writeBytes(dir.path("unit.fcb"), bytes);
    const std::string expected = sha256Hex(bytes);
    // From standard input there is no file to go back to, so the digest has to come from the bytes
    // that were read.
    const std::string fromStdin =
        runSettingsTool({"export", "-"}, std::string(bytes.begin(), bytes.end())).out;
    for (const std::string& text : {exportOf(dir.path("unit.fcb")), fromStdin}) {
        const ordered_json json = ordered_json::parse(text);
        // ordered_json keeps members in the order of the text, so back() is the value of the last
        // one. Plain json would sort the keys and hide the position.
        EXPECT_EQ(json.back(), ordered_json({{"sha256", expected}})) << text;
        // back() gives only the value; the key is reached through the iterator before end().
        EXPECT_EQ(std::prev(json.end()).key(), "exportedFrom");
    }
}

TEST(StaleImport, AMalformedRecordIsRefusedNamingItsField)
{
    struct Case {
        ordered_json record;
        std::string message;
    };
    // Each row breaks one rule: not an object, too few digits, the right length with a letter that
    // is no hex digit, a number in place of text, no digest at all, and a field beside a
    // well-formed digest.
    const Case cases[] = {
        {"0123", "exportedFrom: must be an object, not a text"},
        {{{"sha256", "0123"}}, "exportedFrom.sha256: must be a SHA-256 as 64 hex digits"},
        {{{"sha256", std::string(64, 'g')}}, "exportedFrom.sha256: must be a SHA-256 as 64 hex digits"},
        {{{"sha256", 5}}, "exportedFrom.sha256: must be a SHA-256 as 64 hex digits"},
        {ordered_json::object(), "exportedFrom.sha256: missing"},
        {{{"sha256", std::string(64, '0')}, {"path", "x"}}, "exportedFrom.path: unknown field"},
    };
    ScratchDir dir;
    writeBytes(dir.path("unit.fcb"), settingsFileOf(sampleRecord()));
    ordered_json json = ordered_json::parse(exportOf(dir.path("unit.fcb")));
    for (const Case& c : cases) {
        // Each case overwrites the record of the one before; the settings around it stay valid, so
        // the record is the only thing to refuse.
        json["exportedFrom"] = c.record;
        // No file stands at new.fcb, so the refusal comes from the form of the record and not from
        // a comparison with a file.
        const ToolRun run = runSettingsTool({"import", "-", "-o", dir.path("new.fcb")}, json.dump());
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_TRUE(contains(run.err, "(standard input): " + c.message)) << run.err;
        EXPECT_FALSE(std::filesystem::exists(dir.path("new.fcb")));
    }
    // Upper-case digits are the same SHA-256.
    std::string digest = sha256Hex(readBytes(dir.path("unit.fcb")));
    // toupper is defined only for unsigned char values and EOF, hence the cast before the call.
    for (char& c : digest) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    json["exportedFrom"] = {{"sha256", digest}};
    // The refused imports all aimed at new.fcb, so unit.fcb is still the file that was exported.
    EXPECT_EQ(runSettingsTool({"import", "-", "-o", dir.path("unit.fcb")}, json.dump()).status, 0);
}

} // namespace
} // namespace wexftp::tools::test
