/*
 * Tests the fake host that the device logic tests rely on, by calling it through the same
 * FtpHostServices table that the device code uses. A test adds types to a FakeDeviceHost, takes
 * its services and compares the answers, the logged calls or the effect of scripted functions. The
 * table is not tied to one host object: the host made last answers, and the one before it takes
 * over again when that one is destroyed.
 */
#include "support/fake_device_host.h"

#include <gtest/gtest.h>

namespace wexftp::test {
namespace {

TEST(FakeDeviceHost, AnswersFromItsTypesThroughTheRealTable)
{
    FakeDeviceHost host;
    host.add(6, "D").withComment("data").withAltName("DM").withRange(0, 12287);
    host.add(27, "Y").withRange(0, 0x3FF).bit().hex();
    host.add(28, "C").doubleWord().longFormatsOnly();
    const FtpHostServices s = host.services();

    EXPECT_EQ(s.devTypeName(6), "D");
    EXPECT_EQ(s.devTypeAltName(6), "DM");
    EXPECT_EQ(s.devTypeComment(6), "data");
    EXPECT_EQ(s.formatDev(27, 0x1A), "Y1A");
    EXPECT_EQ(s.formatDevText(7, 6, 100), "D100");
    // The type is hexadecimal, so its normal text is 1A; the alternative notation writes the same
    // number in decimal, 16 + 10 = 26.
    EXPECT_EQ(s.formatDevNumberAlt(27, 0x1A), "26");
    ASSERT_TRUE(s.devRange(6));
    EXPECT_EQ(s.devRange(6)->largest, 12287u);
    EXPECT_FALSE(s.devRange(28)); // a type without a range
    EXPECT_FALSE(s.devRange(99)); // a type the host does not know
    EXPECT_TRUE(s.isBitDev(27));
    EXPECT_TRUE(s.isDoubleWordDev(28));
    EXPECT_FALSE(s.hasWordFormats(28));
    EXPECT_TRUE(s.hasWordFormats(6));

    FtpDevRef ref{};
    // A type that differs from the expected 27, so the check below proves that the parser wrote
    // the field.
    ref.type = 63;
    EXPECT_TRUE(s.parseDevText("Y1F", ref));
    EXPECT_EQ(ref.type, 27);
    EXPECT_EQ(std::uint32_t{ref.number}, 0x1Fu);
    EXPECT_FALSE(s.parseDevText("D1F", ref)); // D numbers are decimal
    EXPECT_FALSE(s.parseDevText("", ref));
}

TEST(FakeDeviceHost, LogsEveryCallWithItsArguments)
{
    FakeDeviceHost host;
    host.add(6, "D").withRange(10, 20);
    const FtpHostServices s = host.services();
    // Drops what was logged up to here, so that the list below holds just the four calls that
    // follow.
    host.clearCalls();

    FtpDevRef ref{};
    ref.type = 63;
    s.parseDevText("D12", ref);
    s.offsetDev(ref, -3);
    s.formatDev(6, 11);
    s.devLabelTable(6, 0x55);

    // The calls build on each other: the parser turns the reference from type 63 into D12, and the
    // move therefore receives type 6 and number 12. The text argument is logged apart from the
    // numbers.
    const std::vector<FakeHostCall> expected{
        {FTP_SVC_PARSE_DEV_TEXT, {63, 0, -975, 1, 1}, "D12"},
        {FTP_SVC_OFFSET_DEV, {6, 12, -3, 0, 1}, ""},
        {FTP_SVC_FORMAT_DEV, {6, 11, 0, 0}, ""},
        {FTP_SVC_GET_DEV_LABEL_TABLE, {6, 0x55}, ""},
    };
    EXPECT_EQ(host.calls(), expected);
    // 12 - 3 would be 9, below the range of 10 to 20.
    EXPECT_EQ(std::uint32_t{ref.number}, 10u); // the default move stops at the smallest number
    EXPECT_EQ(host.countOf(FTP_SVC_FORMAT_DEV), 1u);
}

TEST(FakeDeviceHost, ScriptedAnswersReplaceTheDefaultOnes)
{
    FakeDeviceHost host;
    host.add(6, "D");
    // An empty answer hands the call back to the default one: 5 gives the scripted text, 4 the
    // usual D4.
    host.formatDev = [](std::uint8_t, std::uint32_t n) -> std::optional<std::string> {
        if (n == 5) return "five";
        return std::nullopt;
    };
    host.parseDevText = [](std::string_view text) -> std::optional<FakeParse> {
        if (text == "DZZ") return FakeParse{1, 6, 77};
        return std::nullopt;
    };
    host.offsetDev = [](FtpDevRef& ref, std::int32_t steps) {
        // Moves twice as far as asked, to differ from the default move: 77 + 2 * 3 = 83. For
        // negative steps the unsigned sum wraps round and still subtracts.
        ref.number += static_cast<std::uint32_t>(2 * steps);
        return true;
    };
    const FtpHostServices s = host.services();
    EXPECT_EQ(s.formatDev(6, 5), "five");
    EXPECT_EQ(s.formatDev(6, 4), "D4");
    FtpDevRef ref{};
    EXPECT_TRUE(s.parseDevText("DZZ", ref));
    EXPECT_EQ(std::uint32_t{ref.number}, 77u);
    s.offsetDev(ref, 3);
    EXPECT_EQ(std::uint32_t{ref.number}, 83u);
}

TEST(FakeDeviceHost, ResolverStopsWhereTheTestSays)
{
    FakeDeviceHost host;
    host.add(6, "D").withRange(0, 9);
    // The table is filled in a fixed order. Services ahead of the named one stay usable, while the
    // named one and those after it are absent, and a query for them gives an empty answer although
    // D has a range.
    host.stopAt(FTP_SVC_GET_DEV_RANGE);
    const FtpHostServices s = host.services();
    EXPECT_TRUE(s.has(FTP_SVC_OFFSET_DEV));
    EXPECT_FALSE(s.has(FTP_SVC_GET_DEV_RANGE));
    EXPECT_FALSE(s.has(FTP_SVC_PARSE_DEV_TEXT));
    EXPECT_FALSE(s.devRange(6));
    EXPECT_EQ(s.devTypeName(6), "D");
}

// The labels come back as given, 5 before 1, not sorted by number. Z has no table of its own: a
// caller first asks labelDevType which type's labels to list and then fetches that type's table.
TEST(FakeDeviceHost, LabelTablesKeepTheGivenOrder)
{
    FakeDeviceHost host;
    host.add(6, "D").withLabels({{5, "five"}, {1, "one"}});
    host.add(8, "Z").listingLabelsOf(6);
    const FtpHostServices s = host.services();
    EXPECT_EQ(s.labelDevType(8), 6);
    EXPECT_EQ(s.labelContext(), host.labelContext);
    const FtpDevLabelTable* t = s.devLabelTable(6, s.labelContext());
    ASSERT_TRUE(t);
    ASSERT_EQ(t->count, 2u);
    EXPECT_EQ(t->labels[0].number, 5u);
    EXPECT_STREQ(t->labels[1].text, "one");
    EXPECT_FALSE(s.devLabelTable(8, 0));
}

TEST(FakeDeviceHost, TheHostMadeLastAnswers)
{
    FakeDeviceHost outer;
    outer.add(6, "D");
    const FtpHostServices s = outer.services();
    {
        FakeDeviceHost inner;
        inner.add(6, "INNER");
        // The services were taken from the outer host, yet the inner one answers while it lives. A
        // test that makes a second host must expect this.
        EXPECT_EQ(s.devTypeName(6), "INNER");
    }
    EXPECT_EQ(s.devTypeName(6), "D");
}

} // namespace
} // namespace wexftp::test
