/*
 * Checks that a settings image survives the way to JSON and back byte for byte, and that bad JSON
 * is refused with the path of the field. Round trips go through throughJson(), and sameFile() then
 * compares the two images. What the named fields cannot express travels beside them, as hex for
 * texts and under raw for leftover bits and reserved bytes. The refusal cases each alter a valid
 * export of the sample record and look for one message. The flag tests drive ObjectReader,
 * flagJson() and rawFlagBits() directly, with flags declared in the test itself.
 */
#include "tool_run.h"

#include "model/unit_param.h"
#include "text/code_page.h"
#include "tools/json_fields.h"
#include "tools/record_json.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>

namespace wexftp::tools {
namespace {

std::string utf8(std::string_view gbk) { return activeCodePage().toUtf8(gbk); }

// Only the record is replaced; the heads stay as defaultImage() sets them.
SettingsImage imageOf(const FtpClientUnitParam& rec)
{
    SettingsImage image = defaultImage();
    image.record = rec;
    return image;
}

// Export, print, parse and import again.
SettingsImage throughJson(const SettingsImage& image)
{
    // The step through printed text matters: it also tests quoting and escaping, which passing the
    // Json value straight on would not.
    return settingsFromJson(Json::parse(settingsToJson(image).dump(2)));
}

// Compares what would be written to a file, so heads and reserved bytes count as much as the named
// fields.
bool sameFile(const SettingsImage& a, const SettingsImage& b) { return fileBytes(a) == fileBytes(b); }

TEST(RecordJson, AnyRecordAndAnyHeadBytesComeBackByteForByte)
{
    // A fixed seed gives the same 300 images on each run, so the round number in a failure is
    // enough to find the image again.
    std::mt19937 rng(20240305);
    for (int round = 0; round < 300; ++round) {
        SettingsImage image = defaultImage();
        auto* bytes = reinterpret_cast<std::uint8_t*>(&image.record);
        // Mostly zero bytes, as in real records, so that texts end early and
        // flags look plausible; every fourth round is noise throughout.
        const bool noise = round % 4 == 0;
        for (std::size_t i = 0; i < sizeof image.record; ++i) {
            const std::uint32_t r = rng();
            bytes[i] = noise || r % 5 == 0 ? static_cast<std::uint8_t>(r >> 8) : 0;
        }
        // Every third round also fills the heads from byte 13 on; the 13 bytes before it keep
        // their default values. Rounds divisible by 12, 25 of the 300, have noise in both the
        // record and the heads.
        if (round % 3 == 0) {
            for (std::size_t i = 13; i < image.heads.size(); ++i)
                image.heads[i] = static_cast<std::uint8_t>(rng());
        }
        const SettingsImage back = throughJson(image);
        ASSERT_TRUE(sameFile(image, back)) << "round " << round;
    }
}

TEST(RecordJson, PlainRecordIsReadableAndHasNoRawMembers)
{
    const Json j = settingsToJson(imageOf(test::sampleRecord()));
    EXPECT_EQ(j["format"], "WexFTPClient settings");
    EXPECT_EQ(j["functionSwitch"], true);
    EXPECT_EQ(j["servers"][0]["address"], "192.168.0.10");
    EXPECT_EQ(j["servers"][0]["openMode"], "Passive");
    EXPECT_EQ(j["servers"][1]["retryIntervalUnit"], "hours");
    EXPECT_EQ(j["fileTransfers"][0]["destinationPath"], "/data/日志");
    EXPECT_EQ(j["fileTransfers"][1]["action"], "GET");
    EXPECT_EQ(j["fileTransfers"][1]["deleteSource"], true);
    EXPECT_EQ(j["fileTransfers"][2]["object"], "device");
    EXPECT_EQ(j["fileTransfers"][2]["serverNumber"], 1);
    EXPECT_EQ(j["fileTransfers"][2]["fileNameOptions"]["year"], true);
    EXPECT_EQ(j["fileTransfers"][2]["fileNameOptions"]["month"], false);
    EXPECT_EQ(j["logTraces"][3]["transferControl"], true);
    // The keys are searched for with their quotes, so a text that merely contains the word does
    // not count. Either key would mean that a value of the sample did not fit its named field.
    const std::string text = j.dump();
    EXPECT_EQ(text.find("\"raw\""), std::string::npos);
    EXPECT_EQ(text.find("\"hex\""), std::string::npos);
}

TEST(RecordJson, TextFieldsThatAreNotOnePlainTextTravelAsHex)
{
    FtpClientUnitParam rec = defaultRecord();
    setAddress(server(rec, 0), "host");
    // The NUL of "host" is at index 4, so byte 10 would be lost if only the text were exported.
    server(rec, 0).address[10] = 'x';                       // a byte after the text's NUL
    setUserId(server(rec, 1), "\x81");                      // a lead byte without its trail byte
    server(rec, 2).address[257] = 1;                        // beyond the capacity
    setSendFileName(fileTrans(rec, 0), "ABCDEFGHIJKLMNOP"); // full field, no NUL: plain
    const Json j = settingsToJson(imageOf(rec));
    ASSERT_TRUE(j["servers"][0]["address"].contains("hex"));
    // The hex form carries the whole field, not just the part in use: 258 bytes as 516 digits.
    EXPECT_EQ(j["servers"][0]["address"]["hex"].get<std::string>().size(), 2u * 258);
    EXPECT_TRUE(j["servers"][1]["userId"].contains("hex"));
    EXPECT_TRUE(j["servers"][2]["address"].contains("hex"));
    EXPECT_EQ(j["fileTransfers"][0]["sendFileName"], "ABCDEFGHIJKLMNOP");
    EXPECT_TRUE(sameFile(imageOf(rec), throughJson(imageOf(rec))));
}

TEST(RecordJson, ValuesOutsideTheNamedOnesStayNumbers)
{
    FtpClientUnitParam rec = defaultRecord();
    // Neither 0 nor 1, so true or false cannot express it and the number itself is exported.
    rec.functionSwitch = 7;
    server(rec, 0).openMode = 2;
    server(rec, 0).retryIntervalUnit = 9;
    // Server 15 and the bits no flag is declared for.
    fileTrans(rec, 0).transferFlags = 0x0F | kFileTransUnusedFlags;
    fileTrans(rec, 0).fileNameOptions = FileNameOptions::kUnknownBits;
    logTrace(rec, 0).logFlags = kLogTraceUnusedFlags;
    server(rec, 3).reserved2[1] = 5;
    rec.fileTransBlock.head.reserved = 0x1234;
    const Json j = settingsToJson(imageOf(rec));
    EXPECT_EQ(j["functionSwitch"], 7);
    EXPECT_EQ(j["servers"][0]["openMode"], 2);
    EXPECT_EQ(j["servers"][0]["retryIntervalUnit"], 9);
    EXPECT_EQ(j["fileTransfers"][0]["serverNumber"], 15);
    // The flags are split: the low four bits 0x0F become serverNumber 15, and only the unused bit
    // 128 is left for raw.
    EXPECT_EQ(j["fileTransfers"][0]["raw"]["transferFlags"], kFileTransUnusedFlags);
    EXPECT_EQ(j["fileTransfers"][0]["raw"]["fileNameOptions"], FileNameOptions::kUnknownBits);
    EXPECT_EQ(j["logTraces"][0]["raw"]["logFlags"], kLogTraceUnusedFlags);
    EXPECT_EQ(j["servers"][3]["raw"]["reserved2"], "0005");
    EXPECT_EQ(j["raw"]["fileTransBlockHead"]["reserved"], 0x1234);
    // A head that still has its default values is left out of raw, so the untouched server block
    // head must be absent.
    EXPECT_FALSE(j["raw"].contains("serverBlockHead"));
    EXPECT_TRUE(sameFile(imageOf(rec), throughJson(imageOf(rec))));
}

struct BadValue {
    const char* name;
    std::function<void(Json&)> change;
    const char* message; // expected in the error, field path first
};

class RecordJsonRefuses : public testing::TestWithParam<BadValue> {};

TEST_P(RecordJsonRefuses, NamingTheField)
{
    Json j = settingsToJson(imageOf(test::sampleRecord()));
    GetParam().change(j);
    try {
        // FAIL() returns from the test and throws no FieldError, so the handler below does not
        // catch it. Another kind of exception is not caught either and fails the test.
        settingsFromJson(j);
        FAIL() << "accepted";
    } catch (const FieldError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
    }
}

// 125 characters take 250 bytes in GBK but 375 in UTF-8. The expected message says 250, so the
// limit is measured on the stored form.
const std::string kTooLongChinese = [] {
    std::string s;
    for (int i = 0; i < 125; ++i) s += "日";
    return s; // 250 bytes in GBK
}();

// The upper limits follow the stored width: 255 for one byte, 65535 for two. An id must equal the
// index of its entry. Names are matched with their case, so "active" is refused. The text with a
// NUL is built with its length given, since the literal alone would end at the NUL, and the one in
// NotInCodePage is a single character of four UTF-8 bytes that GBK does not have.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordJsonRefuses,
    testing::Values(
        BadValue{"Missing", [](Json& j) { j["servers"][1].erase("timeout"); }, "servers[1].timeout: missing"},
        BadValue{"TooBig", [](Json& j) { j["servers"][0]["portNumber"] = 70000; },
                 "servers[0].portNumber: 70000 is out of range (0 to 65535)"},
        BadValue{"Negative", [](Json& j) { j["servers"][0]["retryCount"] = -1; },
                 "servers[0].retryCount: -1 is out of range (0 to 255)"},
        BadValue{"Text", [](Json& j) { j["servers"][0]["portNumber"] = "21"; },
                 "servers[0].portNumber: must be a whole number from 0 to 65535, not a text"},
        BadValue{"Fraction", [](Json& j) { j["servers"][0]["timeout"] = 1.5; },
                 "servers[0].timeout: must be a whole number"},
        BadValue{"Bool", [](Json& j) { j["fileTransfers"][0]["deviceNumber"] = true; },
                 "fileTransfers[0].deviceNumber: must be a whole number"},
        BadValue{"NameTooLong", [](Json& j) { j["fileTransfers"][2]["sendFileName"] = "ABCDEFGHIJKLMNOPQ"; },
                 "fileTransfers[2].sendFileName: is 17 bytes long in code page GBK; at most 16 fit"},
        BadValue{"PathTooLong", [](Json& j) { j["fileTransfers"][0]["destinationPath"] = kTooLongChinese; },
                 "fileTransfers[0].destinationPath: is 250 bytes long in code page GBK; at most 248 fit"},
        BadValue{"NotInCodePage", [](Json& j) { j["servers"][0]["userId"] = "\xF0\x9F\x98\x80"; },
                 "servers[0].userId: holds characters that code page GBK cannot store"},
        BadValue{"Nul", [](Json& j) { j["servers"][0]["address"] = std::string("a\0b", 3); },
                 "servers[0].address: must not contain a NUL"},
        BadValue{"TextAsNumber", [](Json& j) { j["logTraces"][3]["destinationPath"] = 5; },
                 "logTraces[3].destinationPath: must be a text"},
        BadValue{"HexWidth",
                 [](Json& j) {
                     // Hex must fill the field exactly; one byte is not padded to 16.
                     j["fileTransfers"][0]["sendFileName"] = {{"hex", "00"}};
                 },
                 "fileTransfers[0].sendFileName.hex: must be 16 bytes as 32 hex digits"},
        BadValue{"ModeName", [](Json& j) { j["servers"][0]["openMode"] = "active"; },
                 "servers[0].openMode: \"active\" is not one of \"Active\" or \"Passive\""},
        BadValue{"ObjectName", [](Json& j) { j["fileTransfers"][0]["object"] = "folder"; },
                 "fileTransfers[0].object: \"folder\" is not one of \"file\" or \"device\""},
        BadValue{"ObjectNumber", [](Json& j) { j["fileTransfers"][0]["object"] = 2; },
                 "fileTransfers[0].object: 2 is out of range (0 to 1)"},
        BadValue{"ServerNumber", [](Json& j) { j["fileTransfers"][0]["serverNumber"] = 16; },
                 "fileTransfers[0].serverNumber: must be 0 to 15"},
        BadValue{"RawBits",
                 [](Json& j) {
                     // Bit 1 belongs to serverNumber. If raw could set it as well, the two could
                     // contradict each other.
                     j["fileTransfers"][0]["raw"] = {{"transferFlags", 1}};
                 },
                 "fileTransfers[0].raw.transferFlags: only the unused bits 128"},
        BadValue{"Switch", [](Json& j) { j["logTraces"][3]["enabled"] = "yes"; },
                 "logTraces[3].enabled: must be true, false or a number 0 to 255, not a text"},
        BadValue{"Flag", [](Json& j) { j["fileTransfers"][1]["deleteSource"] = 1; },
                 "fileTransfers[1].deleteSource: must be true or false"},
        BadValue{"Option", [](Json& j) { j["fileTransfers"][2]["fileNameOptions"].erase("hour"); },
                 "fileTransfers[2].fileNameOptions.hour: missing"},
        BadValue{"ListSize", [](Json& j) { j["servers"].erase(3); }, "servers: must be a list of 4 entries"},
        BadValue{"NotList", [](Json& j) { j["logTraces"] = Json::object(); },
                 "logTraces: must be a list of 10"},
        BadValue{"EntryNotObject", [](Json& j) { j["servers"][2] = 3; }, "servers[2]: must be an object"},
        BadValue{"Unknown", [](Json& j) { j["servers"][0]["comment"] = "x"; },
                 "servers[0].comment: unknown field"},
        BadValue{"UnknownRaw",
                 [](Json& j) {
                     // Unknown keys are refused below raw too, so a misspelt one is not dropped
                     // without a word.
                     j["raw"] = {{"headers", 1}};
                 },
                 "raw.headers: unknown field"},
        BadValue{"RawHead",
                 [](Json& j) {
                     // The value member is in order, so the error has to name length, with the
                     // path through both levels.
                     j["raw"] = {{"dataHead", {{"value", 1}, {"length", "x"}}}};
                 },
                 "raw.dataHead.length: must be a whole number"},
        BadValue{"Id", [](Json& j) { j["servers"][1]["id"] = 3; }, "servers[1].id: must be 1"},
        BadValue{"Format", [](Json& j) { j["format"] = "other"; },
                 "format: must be \"WexFTPClient settings\""},
        BadValue{"Version", [](Json& j) { j["version"] = 2; }, "version: must be 1"},
        BadValue{"TopLevel", [](Json& j) { j = Json::array(); }, "(top level): must be an object"}),
    [](const testing::TestParamInfo<BadValue>& p) { return p.param.name; });

// A flag key added after a release: an export written before it lacks the
// key and still imports, with the value the declaration gives.
TEST(RecordJsonFlags, KeyAddedAfterAReleaseMayBeMissing)
{
    // No whenMissing is given, so the key is required and its absence is an error.
    constexpr FlagField first{.bit = 0x10, .jsonKey = "first"};
    constexpr FlagField laterOff{.bit = 0x20, .jsonKey = "laterOff", .whenMissing = false};
    constexpr FlagField laterOn{.bit = 0x40, .jsonKey = "laterOn", .whenMissing = true};
    // The words stand in the order false, true: "file" reads as false and "device" as true. The
    // number 1 is also taken.
    constexpr FlagField worded{.bit = 0x80, .jsonKey = "object", .jsonWords = {"file", "device"}};
    struct Case {
        const char* json;
        const FlagField& field;
        // Empty and false are different results here, so the test asks whether there is a value
        // before it reads it.
        std::optional<bool> read; // nothing: refused
    };
    const Case cases[] = {
        {R"({})", laterOff, false},
        {R"({})", laterOn, true},
        {R"({"laterOn": false})", laterOn, false},
        {R"({"laterOff": true})", laterOff, true},
        {R"({})", first, std::nullopt},
        {R"({"first": true})", first, true},
        {R"({"object": "device"})", worded, true},
        {R"({"object": "file"})", worded, false},
        {R"({"object": 1})", worded, true},
        {R"({"object": "folder"})", worded, std::nullopt},
        {R"({})", worded, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.json) + " " + std::string(c.field.jsonKey));
        const Json json = Json::parse(c.json);
        ObjectReader r(json, "e");
        if (!c.read) {
            EXPECT_THROW(r.flag(c.field), FieldError);
            continue;
        }
        EXPECT_EQ(r.flag(c.field), *c.read);
        EXPECT_NO_THROW(r.finish()) << "the key is read, not left over";
    }
    // What the export writes reads back.
    for (const FlagField* f : {&first, &laterOff, &worded}) {
        for (const bool on : {false, true}) {
            const Json json{{std::string(f->jsonKey), flagJson(*f, on)}};
            ObjectReader r(json, "e");
            EXPECT_EQ(r.flag(*f), on) << json.dump();
        }
    }
}

// Before a flag was named its bit travelled among the raw bits; such an export
// still imports, the bit as the flag's value, unless the flag's key is there too.
TEST(RecordJsonFlags, RawBitOfAFlagNamedLaterIsTakenWhenItsKeyIsMissing)
{
    constexpr FlagField first{.bit = 0x40, .jsonKey = "first"};
    constexpr FlagField later{.bit = 0x10, .jsonKey = "later", .whenMissing = false};
    // The whenMissing of later marks it as a flag that older exports may lack; first has none and
    // so counts as having been there from the start.
    constexpr std::array fields{first, later};
    struct Case {
        const char* keys;
        int raw;
        std::optional<int> bits; // nothing: refused
    };
    // 0x20 is the bit passed as unused. With the key of later missing, its bit is allowed as well:
    // 0x20 | 0x10 = 0x30 passes and is returned whole. With the key there, 0x30 is refused, as the
    // flag would be given twice, and 0x20 alone passes. 0x40 is refused though its key is missing,
    // because first has no whenMissing; 0x80 belongs to neither flag.
    const Case cases[] = {
        {R"({"first": true})", 0x30, 0x30},
        {R"({"first": true, "later": false})", 0x30, std::nullopt},
        {R"({"first": true, "later": false})", 0x20, 0x20},
        {R"({})", 0x40, std::nullopt},
        {R"({})", 0x80, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.keys) + " raw " + std::to_string(c.raw));
        const Json keys = Json::parse(c.keys);
        const Json raw{{"logFlags", c.raw}};
        ObjectReader r(raw, "e.raw");
        if (c.bits)
            EXPECT_EQ(rawFlagBits(r, "logFlags", keys, fields, 0x20), *c.bits);
        else
            EXPECT_THROW(rawFlagBits(r, "logFlags", keys, fields, 0x20), FieldError);
    }
}

TEST(RecordJson, ChineseTextsAreStoredInTheCodePage)
{
    Json j = settingsToJson(imageOf(defaultRecord()));
    j["servers"][0]["rootDirectory"] = "/数据/";
    const SettingsImage image = settingsFromJson(j);
    // The stored bytes are compared directly, two for each character. The check after it, through
    // UTF-8, could still pass if both directions of the conversion had the same error.
    EXPECT_EQ(rootDirectory(server(image.record, 0)), "/\xca\xfd\xbe\xdd/");
    EXPECT_EQ(utf8(rootDirectory(server(image.record, 0))), "/数据/");
}

} // namespace
} // namespace wexftp::tools
