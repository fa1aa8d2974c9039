/*
 * Checks how a device type and the text or label beside it become a device number, and back. Each
 * test sets up a fake host, builds a DeviceEntry on its services, and looks at the results and,
 * where it matters, at the calls the host received. Reading goes from the typed text through the
 * host's parser, or a decimal reading for some types, to a range check, and leaves a remembered
 * number that range updates, label lookup and later reads work on. Spinning reads first, then
 * moves and clamps. Further tests take services away or feed odd texts, and expect failed reads
 * and numbers in range.
 */
#include "device/device_entry.h"

#include "device_host_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace wexftp::device {
namespace {

using test::FakeDeviceHost;
using test::FakeHostCall;

// Every test gets its own host with the standard device types already added, and may change types
// or replace handlers.
class DeviceEntryTest : public ::testing::Test {
protected:
    DeviceEntryTest() { addDeviceTypes(host); }

    // Settings such as stopAt must be made before this call, which fetches the services anew. It
    // also empties the call log, so a test has to check the calls of one entry before it makes the
    // next.
    DeviceEntry entry(bool notation = false)
    {
        services = host.services();
        host.clearCalls();
        return DeviceEntry(services, notation);
    }

    FakeDeviceHost host;
    FtpHostServices services;
};

// The controls with the number box showing: no label list and no selected label.
EntryControls typed(std::uint8_t type, std::string_view text) { return {type, text, false, std::nullopt}; }

TEST_F(DeviceEntryTest, NumberBoxTextLosesTheNameOnlyWhenItBeginsWithIt)
{
    // The handler answers for three numbers of D only; nullopt leaves the rest to the fake host's
    // usual formatting.
    host.formatDev = [](std::uint8_t type, std::uint32_t n) -> std::optional<std::string> {
        if (type == kD && n == 12) return "12"; // no name in front
        if (type == kD && n == 13) return "";
        if (type == kD && n == 14) return "DDD";
        return std::nullopt;
    };
    DeviceEntry e = entry();
    EXPECT_EQ(e.numberText(kD, 100), "100");
    EXPECT_EQ(e.numberText(kY, 0x1A), "1A");
    EXPECT_EQ(e.numberText(kZR, 0x80000000u), "2147483648");
    EXPECT_EQ(e.numberText(kD, 12), "12");
    EXPECT_EQ(e.numberText(kD, 13), "");
    // Only one leading "D" is the type name, so "DDD" keeps two.
    EXPECT_EQ(e.numberText(kD, 14), "DD");
    EXPECT_EQ(e.numberText(200, 5), ""); // a type the host does not know
}

TEST_F(DeviceEntryTest, AlternativeNotationShowsDecimalForTypes17And18)
{
    DeviceEntry alt = entry(true);
    EXPECT_EQ(alt.numberText(kN, 0x100), "256");
    EXPECT_EQ(alt.numberText(kW, 0x10), "16");
    EXPECT_EQ(alt.numberText(kY, 0x10), "10");
    EXPECT_EQ(alt.typeName(kN), "NR");
    // Just the two number texts of types 17 and 18 use the alternative service; the Y number and
    // the type name do not show up in its calls.
    EXPECT_EQ(host.callsTo(FTP_SVC_FORMAT_DEV_NUMBER_ALT),
              (std::vector<FakeHostCall>{{FTP_SVC_FORMAT_DEV_NUMBER_ALT, {kN, 0x100, 1, 0}, ""},
                                         {FTP_SVC_FORMAT_DEV_NUMBER_ALT, {kW, 0x10, 1, 0}, ""}}));
    // Building this entry clears the log, which is why the calls are compared before it.
    DeviceEntry standard = entry(false);
    EXPECT_EQ(standard.numberText(kN, 0x100), "100");
    EXPECT_EQ(standard.typeName(kN), "N");
}

// ok and device are separate results: a number that was read but lies outside the range is still
// reported in device while ok is false. remembered is the number kept after the read.
struct ReadCase {
    const char* name;
    bool notation;
    EntryControls controls;
    bool ok;
    std::optional<Device> device;
    std::uint32_t remembered;
};

TEST_F(DeviceEntryTest, ReadingChain)
{
    // Thirty digits fit neither 32 nor 64 bits.
    const std::string longDigits(30, '1');
    // A successful read is remembered as it is; a failed one leaves the smallest number of the
    // type's range, 0x80000000 for ZR and 0 for the other types here. The text "0100" of type 17
    // is 100 in the alternative notation and 0x100 in the standard one. "fallback clamps" reports
    // 65535 for 70000 and still fails. With the label list shown the box text is ignored, so "x"
    // does no harm and "100" does not help.
    const ReadCase cases[] = {
        {"decimal type", false, typed(kD, "100"), true, Device{kD, 100}, 100},
        {"hexadecimal type", false, typed(kY, "1f"), true, Device{kY, 0x1F}, 0x1F},
        {"largest", false, typed(kD, "12287"), true, Device{kD, 12287}, 12287},
        {"beyond the range", false, typed(kD, "12288"), false, Device{kD, 12288}, 0},
        {"host does not parse", false, typed(kD, "1A"), false, std::nullopt, 0},
        {"no hex digit", false, typed(kY, "G"), false, std::nullopt, 0},
        {"empty box", false, typed(kD, ""), false, std::nullopt, 0},
        {"sign", false, typed(kD, "-1"), false, std::nullopt, 0},
        {"0x", false, typed(kY, "0x10"), false, std::nullopt, 0},
        {"double-byte", false, typed(kD, "\xD6\xD0"), false, std::nullopt, 0},
        {"long digits", false, typed(kD, longDigits), false, std::nullopt, 0},
        {"above 2^31", false, typed(kZR, "4294967295"), true, Device{kZR, UINT32_MAX}, UINT32_MAX},
        {"below a high range", false, typed(kZR, "5"), false, Device{kZR, 5}, 0x80000000u},
        {"no range: 0 .. 0", false, typed(kZ, "0"), true, Device{kZ, 0}, 0},
        {"no range: 1 fails", false, typed(kZ, "1"), false, Device{kZ, 1}, 0},
        // Types 17 and 18 read decimal numbers in the alternative notation only.
        {"17 decimal", true, typed(kN, "0100"), true, Device{kN, 100}, 100},
        {"17 hexadecimal", false, typed(kN, "0100"), true, Device{kN, 0x100}, 0x100},
        {"17 no decimal", true, typed(kN, "1A"), false, std::nullopt, 0},
        {"17 decimal beyond", true, typed(kN, "8192"), false, Device{kN, 8192}, 0},
        {"18 decimal", true, typed(kW, "16"), true, Device{kW, 16}, 16},
        {"notation, other type", true, typed(kY, "1A"), true, Device{kY, 0x1A}, 0x1A},
        // Types 32 and 34 fall back to decimal numbers the host does not parse.
        {"fallback", false, typed(kU, "65535"), true, Device{kU, 65535}, 65535},
        {"fallback clamps", false, typed(kU, "70000"), false, Device{kU, 65535}, 0},
        {"fallback letters", false, typed(kU, "abc"), false, std::nullopt, 0},
        {"fallback needs a range", false, typed(kV, "0"), false, std::nullopt, 0},
        {"fallback long digits", false, typed(kU, longDigits), false, std::nullopt, 0},
        // The label list in the number box's place.
        {"label", false, {kD, "x", true, 100u}, true, Device{kD, 100}, 100},
        {"no label selected", false, {kD, "100", true, std::nullopt}, false, std::nullopt, 0},
        {"label beyond the range", false, {kD, "", true, 20000u}, false, Device{kD, 20000}, 0},
    };
    for (const ReadCase& c : cases) {
        DeviceEntry e = entry(c.notation);
        // Starts from a number that no case expects, so a read that forgets to update the
        // remembered number is noticed.
        e.remember(4321);
        const DeviceRead r = e.read(c.controls);
        EXPECT_EQ(r.ok, c.ok) << c.name;
        EXPECT_EQ(r.device, c.device) << c.name;
        EXPECT_EQ(e.remembered(), c.remembered) << c.name;
    }
}

TEST_F(DeviceEntryTest, TextsOfNonHexDigitsFailEvenWhenTheHostParsesThem)
{
    // This parser accepts anything as D5, so a failure can only come from the entry's own check of
    // the characters.
    host.parseDevText = [](std::string_view) { return std::optional<test::FakeParse>({1, kD, 5}); };
    for (const char* text : {"+5", "5 ", "0x5", "5G", "\xD6\xD0"}) {
        DeviceEntry e = entry();
        EXPECT_FALSE(e.read(typed(kD, text)).ok) << text;
    }
    // The counterpart: with the same parser a plain digit succeeds, so the failures above are due
    // to the texts.
    DeviceEntry e = entry();
    EXPECT_TRUE(e.read(typed(kD, "5")).ok);
}

TEST_F(DeviceEntryTest, HostIsAskedWithTheTypeNameBeforeTheText)
{
    DeviceEntry e = entry();
    e.read(typed(kY, "1A"));
    // The name Y is put in front of the typed "1A". The complete argument list is compared, so any
    // change in what the host is handed shows up here.
    EXPECT_EQ(host.callsTo(FTP_SVC_PARSE_DEV_TEXT),
              (std::vector<FakeHostCall>{{FTP_SVC_PARSE_DEV_TEXT, {63, 0, -975, 1, 1}, "Y1A"}}));
    // In the alternative notation types 17 and 18 never reach the host's parser.
    DeviceEntry alt = entry(true);
    alt.read(typed(kN, "1A"));
    EXPECT_EQ(host.countOf(FTP_SVC_PARSE_DEV_TEXT), 0u);
}

TEST_F(DeviceEntryTest, HostAnswerForAnotherTypeIsTheResult)
{
    // The host answers with type W for a text entered under D. The result takes over the host's
    // type as well as its number.
    host.parseDevText = [](std::string_view) { return std::optional<test::FakeParse>({1, kW, 7}); };
    DeviceEntry e = entry();
    const DeviceRead r = e.read(typed(kD, "7"));
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.device, (Device{kW, 7}));
}

TEST_F(DeviceEntryTest, RangeUpdateClampsTheRememberedNumber)
{
    // The calls build on one another: 50000 is cut to D's largest number, then raised to ZR's
    // smallest, then set to 0 because Z has no range and counts as 0 to 0.
    DeviceEntry e = entry();
    e.remember(50000);
    EXPECT_EQ(e.clampRemembered(kD), 12287u);
    EXPECT_EQ(e.remembered(), 12287u);
    EXPECT_EQ(e.clampRemembered(kZR), 0x80000000u);
    EXPECT_EQ(e.clampRemembered(kZ), 0u);
    e.remember(7);
    EXPECT_EQ(e.clampRemembered(kD), 7u); // a number that fits stays
}

// steps is 64 bits wide because one case moves further than 32 bits can express.
struct SpinCase {
    const char* name;
    EntryControls controls;
    std::int64_t steps;
    Device target;
};

TEST_F(DeviceEntryTest, SpinTargetStaysInTheRange)
{
    // An invalid text starts from 0, so one step up gives D1. For ZR even 0x7FFFFFFF steps from 0
    // stop one short of 0x80000000, and the clamp lifts the result to that smallest number. At the
    // top, 12287 + 5 stays at 12287.
    const SpinCase cases[] = {
        {"up", typed(kD, "100"), 1, {kD, 101}},
        {"down", typed(kD, "100"), -3, {kD, 97}},
        {"at the smallest", typed(kD, "0"), -1, {kD, 0}},
        {"at the largest", typed(kD, "12287"), 5, {kD, 12287}},
        {"from an invalid text", typed(kD, "x"), 1, {kD, 1}},
        {"invalid, high range: lands on the smallest", typed(kZR, "x"), 1, {kZR, 0x80000000u}},
        {"invalid, high range, far", typed(kZR, "x"), 0x7FFFFFFF, {kZR, 0x80000000u}},
        // number + steps in 32 bits would wrap to 0.
        {"top of 32 bits", typed(kR, "4294967295"), 1, {kR, UINT32_MAX}},
        {"full range, far down", typed(kR, "4294967295"), -INT64_C(0x1FFFFFFFF), {kR, 0}},
        {"hexadecimal", typed(kY, "FF"), 1, {kY, 0x100}},
        {"label shown", {kD, "", true, 100u}, 1, {kD, 101}},
    };
    for (const SpinCase& c : cases) {
        DeviceEntry e = entry();
        EXPECT_EQ(e.spinTarget(c.controls, c.steps), c.target) << c.name;
    }
}

TEST_F(DeviceEntryTest, SpinMovesThroughTheHostsOffset)
{
    // Ten numbers per step make the host's part visible: two steps from 100 give 120, where plain
    // addition would give 102.
    host.offsetDev = [](FtpDevRef& ref, std::int32_t steps) {
        ref.number += static_cast<std::uint32_t>(steps * 10); // the host's positions are not numbers
        return true;
    };
    DeviceEntry e = entry();
    EXPECT_EQ(e.spinTarget(typed(kD, "100"), 2), (Device{kD, 120}));
    EXPECT_EQ(host.callsTo(FTP_SVC_OFFSET_DEV),
              (std::vector<FakeHostCall>{{FTP_SVC_OFFSET_DEV, {kD, 100, 2, 0, 1}, ""}}));
    // A failed read starts from 0; the move to a high range's smallest
    // number does not fit the host's 32-bit steps and is handed over as it is.
    DeviceEntry high = entry();
    high.spinTarget(typed(kZR, "x"), 1);
    EXPECT_EQ(host.callsTo(FTP_SVC_OFFSET_DEV),
              (std::vector<FakeHostCall>{{FTP_SVC_OFFSET_DEV, {kZR, 0x80000000u, 0, 0, 1}, ""}}));
}

TEST_F(DeviceEntryTest, LabelListFromTheTableEntries)
{
    DeviceEntry e = entry();
    // Empty text, a number outside the range and a second label of 100 are left out.
    EXPECT_EQ(e.labels(kD), (std::vector<LabelItem>{{"five", 5}, {"count", 100}}));
    // P lists D's labels, within its own range too.
    EXPECT_EQ(e.labels(kP), (std::vector<LabelItem>{{"five", 5}}));
    // The last request came from P, yet it names D: the table belongs to the type whose labels are
    // borrowed. Label 100 is then dropped because P ends at 19.
    EXPECT_EQ(host.callsTo(FTP_SVC_GET_DEV_LABEL_TABLE).back(),
              (FakeHostCall{FTP_SVC_GET_DEV_LABEL_TABLE, {kD, host.labelContext}, ""}));
    EXPECT_TRUE(e.labels(kY).empty()); // no table
    e.remember(100);
    // The result is a position in the label list: 100 belongs to the second item, hence 1. A
    // remembered number without a label, such as 6, selects nothing.
    EXPECT_EQ(e.rememberedLabel(e.labels(kD)), 1u);
    e.remember(6);
    EXPECT_FALSE(e.rememberedLabel(e.labels(kD)));
}

// With a largest number of 2^32-1, a 32-bit loop counter that runs while it is not above the
// largest would wrap to 0 and never stop. Labels at both ends show that the whole range is
// covered.
TEST_F(DeviceEntryTest, LabelListOverTheFull32BitRangeEnds)
{
    DeviceEntry e = entry();
    EXPECT_EQ(e.labels(kR), (std::vector<LabelItem>{{"bottom", 0}, {"top", UINT32_MAX}}));
}

TEST_F(DeviceEntryTest, LabelsOnlyOutsideTheRangeGiveAnEmptyListAndFailingReads)
{
    host.type(kP).labelType = kR; // R's labels 0 and 2^32-1: P's range is 0..19
    // Starting at 1 shuts out R's label 0 as well; its other label is far above 19.
    host.type(kP).range = DevRange{1, 19};
    DeviceEntry e = entry();
    EXPECT_TRUE(e.labels(kP).empty());
    // "5" would be a valid number for P, but the label list is the control shown and it has no
    // selection, so the read fails.
    EXPECT_FALSE(e.read({kP, "5", true, std::nullopt}).ok);
    // A label type without a range gives no labels either.
    host.type(kP).labelType = kZ;
    host.type(kZ).labels = std::vector<std::pair<std::uint32_t, std::string>>{{0, "zero"}};
    EXPECT_TRUE(e.labels(kP).empty());
}

TEST_F(DeviceEntryTest, MissingServicesGiveFailedReadsAndEmptyTexts)
{
    // Stops the services at each possible place in turn, so an entry meets every partial set of
    // them. SCOPED_TRACE adds the service number to a failure's message.
    for (int stop = FTP_SVC_FIRST; stop <= FTP_SVC_LAST; ++stop) {
        host.stopAt(stop);
        DeviceEntry e = entry();
        SCOPED_TRACE(stop);
        // ParseDevText is the last service: every early stop takes it away.
        EXPECT_FALSE(e.read(typed(kD, "100")).ok);
        // The results of these calls are not compared, since they depend on which services are
        // left; the calls only have to return.
        e.numberText(kD, 5);
        e.typeName(kD);
        e.labels(kD);
        const Device moved = e.spinTarget(typed(kD, "x"), 1);
        // Holds with and without a range service: D's own range ends at 12287, and without one the
        // range is 0 to 0.
        EXPECT_LE(moved.number, 12287u);
        e.clampRemembered(kD);
    }
    host.stopAt(FTP_SVC_FORMAT_DEV);
    DeviceEntry e = entry();
    EXPECT_EQ(e.numberText(kD, 5), "");
    EXPECT_TRUE(e.labels(kD).empty());
    // Without OffsetDev the number moves by plain positions.
    EXPECT_EQ(e.spinTarget(typed(kD, "100"), 1).number, 0u); // no parser, no range: 0 .. 0
}

TEST_F(DeviceEntryTest, AnyTextReadsWithoutHarm)
{
    // Signs, blanks, prefixes, values just past 32 bits, overlong digits and broken double-byte
    // characters. The single NUL is built by count because a literal would be taken as an empty
    // text.
    const std::string texts[] = {"",
                                 "0",
                                 "-0",
                                 "+1",
                                 "0x1F",
                                 " 1",
                                 "1 ",
                                 "FFFFFFFF",
                                 "100000000",
                                 "4294967296",
                                 std::string(500, '9'),
                                 "\xD6\xD0",
                                 "\x81",
                                 "\xFF\xFF",
                                 std::string(1, '\0'),
                                 "1\0002"};
    // 200 is a type the host does not know; the others cover decimal, hexadecimal, fallback,
    // high-range and range-less types.
    const std::uint8_t types[] = {kX, kD, kP, kZ, kN, kW, kR, kZR, kY, kC, kL, kU, kV, 200};
    for (bool notation : {false, true}) {
        for (std::uint8_t type : types) {
            for (const std::string& text : texts) {
                DeviceEntry e = entry(notation);
                const DeviceRead r = e.read(typed(type, text));
                const DevRange range = e.range(type);
                // Whether a given text reads is left open here; what must hold is that a
                // successful read lies within the type's range.
                if (r.ok) {
                    EXPECT_GE(r.number(), range.smallest);
                    EXPECT_LE(r.number(), range.largest);
                }
                // Applies to failed reads as well, which have to leave at least the range's
                // smallest number behind.
                EXPECT_GE(e.remembered(), range.smallest);
                // Spinning reads the same text again and moves down by one. From 0 an unsigned
                // subtraction would wrap to 2^32-1, which the upper bound catches for every type
                // whose range ends lower.
                const Device moved = e.spinTarget(typed(type, text), -1);
                EXPECT_LE(moved.number, std::max(range.largest, 0u));
            }
        }
    }
}

} // namespace
} // namespace wexftp::device
