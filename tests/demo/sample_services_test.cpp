// The sample host's services, asked the way the library asks them: through
// the resolver and the library's own service table.
#include "demo/sample_device_model.h"
#include "demo/sample_services.h"
#include "host/host_services.h"
#include "text/code_page.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace wexftp::demo {
namespace {

// Five codes occur in both rows; everyCode gathers them in a set, so each is tested once.
constexpr std::uint8_t kRowSet0[] = {0, 27, 17, 18, 6, 23, 25, 44, 28};
constexpr std::uint8_t kRowSet1[] = {6, 23, 25, 44, 28, 7, 8, 32, 34};
constexpr std::uint8_t kHostSpecial[] = {19, 4}; // 0x30 and 0x24 in the host's records

// Returns the 15 distinct codes in ascending order. KindsAndNumberingOfTheModel lists the same 15
// by hand, so a new type has to be added in both places.
std::vector<std::uint8_t> everyCode()
{
    std::set<std::uint8_t> codes;
    for (auto c : kRowSet0) codes.insert(c);
    for (auto c : kRowSet1) codes.insert(c);
    for (auto c : kHostSpecial) codes.insert(c);
    return {codes.begin(), codes.end()};
}

class SampleServices : public ::testing::Test {
protected:
    void SetUp() override
    {
        services.fill(sampleResolver());
        // The log is shared by all tests in the process, so it is emptied after the table is
        // filled and before the test makes its own calls.
        clearSampleServiceLog();
    }
    FtpHostServices services;
};

TEST_F(SampleServices, ResolverAnswersEveryServiceNumberAndNothingElse)
{
    // Valid service numbers run from 1 to 21; the numbers just outside, 0 and 22, must give no
    // function.
    for (int n = 1; n <= 21; ++n) EXPECT_NE(sampleResolve(n), 0) << n;
    EXPECT_EQ(sampleResolve(0), 0);
    EXPECT_EQ(sampleResolve(22), 0);
    EXPECT_EQ(sampleResolve(-1), 0);
    for (int n = 1; n <= 21; ++n) EXPECT_TRUE(services.has(n)) << n;
}

TEST_F(SampleServices, StoppingResolverLeavesLaterSlotsEmpty)
{
    // The resolver answers only numbers below the stop: 1 leaves the table empty and 21 leaves out
    // just the last service. A stop of 0 means no stop at all, as the full table below shows.
    for (int stop : {1, 9, 17, 21}) {
        FtpHostServices partial;
        partial.fill(sampleResolverStoppingAt(stop));
        for (int n = 1; n <= 21; ++n)
            EXPECT_EQ(partial.has(n), n < stop) << "stop " << stop << " service " << n;
    }
    FtpHostServices full;
    full.fill(sampleResolverStoppingAt(0));
    EXPECT_TRUE(full.has(21));
}

TEST_F(SampleServices, EveryRowTypeAnswers)
{
    // Holds the names of both notations together. The parser accepts either notation without being
    // told which, so a name shared by two types would be ambiguous.
    std::set<std::string> names;
    for (const std::uint8_t code : everyCode()) {
        SCOPED_TRACE(static_cast<int>(code));
        const std::string name = services.devTypeName(code);
        const std::string alt = services.devTypeAltName(code);
        ASSERT_FALSE(name.empty());
        EXPECT_FALSE(alt.empty());
        EXPECT_NE(name, alt);
        EXPECT_TRUE(names.insert(name).second) << "name used twice: " << name;
        EXPECT_TRUE(names.insert(alt).second) << "name used twice: " << alt;
        EXPECT_FALSE(activeCodePage().isHalfWidth(services.devTypeComment(code))) << "comment in Chinese";
        const auto range = services.devRange(code);
        ASSERT_TRUE(range);
        EXPECT_LT(range->smallest, range->largest);
        // Callers get the bare number by cutting off the length of the type name, which works only
        // if the name comes first.
        EXPECT_EQ(services.formatDev(code, range->smallest).rfind(name, 0), 0u) << "name first";
        // The label type can differ from the type itself, so its range has to be known as well.
        EXPECT_TRUE(services.devRange(services.labelDevType(code)))
            << "label lists need the label type's range";
    }
}

struct KindCase {
    std::uint8_t code;
    bool bit;
    bool doubleWord;
    bool wordFormats;
    std::uint32_t number;
    const char* text; // FormatDev of number
};

// Types 0, 27, 17 and 18 write their numbers in hexadecimal, as 0x1F gives X1F, and the others in
// decimal. Types 44 and 28 are both double-word, but only 28 has word formats, so one property
// cannot be derived from the other.
TEST_F(SampleServices, KindsAndNumberingOfTheModel)
{
    const KindCase cases[] = {
        {0, true, false, true, 0x1F, "X1F"},
        {27, true, false, true, 0x3FF, "Y3FF"},
        {17, true, false, true, 0x1A0, "N1A0"},
        {18, false, false, true, 0xFF, "WFF"},
        {6, false, false, true, 100, "D100"},
        {23, false, false, true, 32767, "R32767"},
        {25, false, false, true, 100000, "ZR100000"},
        {44, false, true, false, 10, "L10"},
        {28, false, true, true, 4, "C4"},
        {7, false, false, true, 999, "P999"},
        {8, false, false, true, 19, "Z19"},
        {32, false, false, true, 65535, "U65535"},
        {34, false, false, true, 0, "V0"},
        {19, false, false, true, 5, "T5"},
        {4, true, false, true, 8191, "M8191"},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(services.isBitDev(c.code), c.bit);
        EXPECT_EQ(services.isDoubleWordDev(c.code), c.doubleWord);
        EXPECT_EQ(services.hasWordFormats(c.code), c.wordFormats);
        EXPECT_EQ(services.formatDev(c.code, c.number), c.text);
    }
}

TEST_F(SampleServices, ParseAndFormatRoundTripInBothNotations)
{
    for (const std::uint8_t code : everyCode()) {
        const auto range = services.devRange(code);
        ASSERT_TRUE(range);
        // Both ends of the range, the second number and the middle, so that limits as well as
        // ordinary numbers with several digits are covered.
        for (const std::uint32_t n :
             {range->smallest, range->smallest + 1, (range->smallest + range->largest) / 2, range->largest}) {
            SCOPED_TRACE(services.formatDev(code, n));
            // Starts from 63, a type the model does not know, so that a parse which sets nothing
            // cannot pass for type 0.
            FtpDevRef ref{63, 0, 0, 0, {}};
            ASSERT_TRUE(services.parseDevText(services.formatDev(code, n), ref));
            EXPECT_EQ(ref.type, code);
            EXPECT_EQ(std::uint32_t{ref.number}, n);
            FtpDevRef alt{63, 0, 0, 0, {}};
            // Notation 1 is used for writing only; parseDevText is not told which notation the
            // text is in.
            ASSERT_TRUE(services.parseDevText(services.formatDevText(1, code, n), alt));
            EXPECT_EQ(alt.type, code);
            EXPECT_EQ(std::uint32_t{alt.number}, n);
            // The library writes a number box as FormatDev without the type name.
            const std::string number = services.formatDev(code, n).substr(services.devTypeName(code).size());
            FtpDevRef typed{63, 0, 0, 0, {}};
            ASSERT_TRUE(services.parseDevText(services.devTypeName(code) + number, typed));
            EXPECT_EQ(std::uint32_t{typed.number}, n);
        }
    }
}

// For texts that must be refused, code and number keep their defaults and are not compared.
struct ParseCase {
    const char* text;
    bool ok;
    std::uint8_t code = 0;
    std::uint32_t number = 0;
};

TEST_F(SampleServices, ParsesByTheTypesBase)
{
    // The longest matching name has to win: ZR100 is type 25 and not type 8 with a bad number. The
    // name also decides the base, so W255 is 0x255 = 597 while WR255 is 255. The parser does not
    // apply the device range, as D4294967295 is accepted, but one more no longer fits 32 bits and
    // is refused. Signs, inner spaces and a 0x prefix are refused too, although common C number
    // functions would take them.
    const ParseCase cases[] = {
        {"ZR100", true, 25, 100},
        {"Z10", true, 8, 10},
        {"X1F", true, 0, 0x1F},
        {"x1f", true, 0, 0x1F},
        {"N10", true, 17, 0x10},
        {"NR10", true, 17, 10},
        {"WR255", true, 18, 255},
        {"W255", true, 18, 0x255},
        {"D0100", true, 6, 100},
        {"DL7", true, 44, 7},
        {"D4294967295", true, 6, 4294967295u},
        {"D1A", false},
        {"D", false},
        {"X-1", false},
        {"D4294967296", false},
        {"", false},
        {"Q1", false},
        {"D 1", false},
        {"X0x10", false},
        {"D+1", false},
        {"1D", false},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.text);
        // The 63 and the 7 are markers; after a refused text both must still be there.
        FtpDevRef ref{63, 0, 7, 0, {}};
        EXPECT_EQ(services.parseDevText(c.text, ref), c.ok);
        if (c.ok) {
            EXPECT_EQ(ref.type, c.code);
            EXPECT_EQ(std::uint32_t{ref.number}, c.number);
        } else {
            EXPECT_EQ(ref.type, 63) << "a failed parse leaves the reference";
            EXPECT_EQ(std::uint32_t{ref.number}, 7u);
        }
    }
}

TEST_F(SampleServices, AlternativeNotationNumbersTypes17And18InDecimal)
{
    // 0x100 is 256 and 0x1FFF is 8191. The same number 0x100 of type 18 thus reads W100 in one
    // notation and WR256 in the other.
    EXPECT_EQ(services.formatDevNumberAlt(17, 0x100), "256");
    EXPECT_EQ(services.formatDevNumberAlt(18, 0x1FFF), "8191");
    EXPECT_EQ(services.devTypeAltName(17), "NR");
    EXPECT_EQ(services.formatDevText(0, 18, 0x100), "W100");
    EXPECT_EQ(services.formatDevText(1, 18, 0x100), "WR256");
    EXPECT_EQ(services.formatDevText(1, 0, 0x1F), "IN1F") << "other types keep their base";
}

TEST_F(SampleServices, LabelsComeOnlyWithTheHostsContext)
{
    const std::intptr_t context = services.labelContext();
    const FtpDevLabelTable* d = services.devLabelTable(services.labelDevType(6), context);
    ASSERT_NE(d, nullptr);
    // At least two labels are needed for the order check below to compare anything. The count is
    // unsigned, so the loop starts at 1 and looks back.
    ASSERT_GT(d->count, 1u);
    for (std::uint32_t i = 1; i < d->count; ++i) EXPECT_LT(d->labels[i - 1].number, d->labels[i].number);
    EXPECT_EQ(activeCodePage().toUtf8(d->labels[0].text), "生产数量");
    // The context is the host's own value; any other must give no table and not a default one.
    EXPECT_EQ(services.devLabelTable(6, context + 1), nullptr);
    EXPECT_EQ(services.devLabelTable(18, context), nullptr) << "W has no labels";
}

// Which labels of a type's label table lie in the type's own range.
std::vector<std::uint32_t> labelsInRange(const FtpHostServices& s, std::uint8_t type)
{
    // Takes the table of the label type but filters it by the range of the type asked about, since
    // types that share a table can have different ranges. The result is empty when there is no
    // table or no range.
    std::vector<std::uint32_t> numbers;
    const FtpDevLabelTable* t = s.devLabelTable(s.labelDevType(type), s.labelContext());
    const auto range = s.devRange(type);
    if (!t || !range) return numbers;
    for (std::uint32_t i = 0; i < t->count; ++i)
        if (t->labels[i].number >= range->smallest && t->labels[i].number <= range->largest)
            numbers.push_back(t->labels[i].number);
    return numbers;
}

TEST_F(SampleServices, LabelTypesShareTablesAcrossRanges)
{
    EXPECT_EQ(services.labelDevType(25), 23) << "ZR lists R's labels";
    // Type 25 gets the labels of type 23 up to 32767, the largest number used for R in these
    // tests.
    EXPECT_EQ(labelsInRange(services, 25), (std::vector<std::uint32_t>{0, 500, 32767}));
    EXPECT_EQ(labelsInRange(services, 44), (std::vector<std::uint32_t>{100, 110, 200})) << "L: part of D's";
    EXPECT_TRUE(labelsInRange(services, 8).empty()) << "Z: D's labels all lie outside its range";
    EXPECT_FALSE(labelsInRange(services, 0).empty());
}

TEST_F(SampleServices, OffsetMovesWithinTheRange)
{
    // Moves that would leave the range stop at its end. Number 2 moved by -10 gives 0 and does not
    // wrap to a huge unsigned value, and 12280 moved by 100 stops at 12287.
    struct Case {
        std::uint8_t type;
        std::uint32_t from;
        std::int32_t steps;
        std::uint32_t to;
    } cases[] = {
        {6, 100, 5, 105}, {6, 100, -5, 95}, {6, 2, -10, 0}, {6, 12280, 100, 12287}, {0, 0x3FE, 1, 0x3FF}};
    for (const Case& c : cases) {
        FtpDevRef ref{c.type, 0, c.from, 0, {}};
        services.offsetDev(ref, c.steps);
        EXPECT_EQ(std::uint32_t{ref.number}, c.to) << int(c.type) << " " << c.from << " " << c.steps;
        EXPECT_EQ(ref.type, c.type);
    }
}

TEST_F(SampleServices, UnknownTypeGetsEmptyAndNegativeAnswers)
{
    // A type without a model entry is answered with empty text, false or no range, so a caller can
    // ask about any code without checking it first.
    EXPECT_EQ(services.devTypeName(63), "");
    EXPECT_EQ(services.devTypeAltName(63), "");
    EXPECT_EQ(services.formatDev(63, 5), "");
    EXPECT_EQ(services.formatDevText(0, 63, 5), "");
    EXPECT_EQ(services.formatDevNumberAlt(63, 5), "");
    EXPECT_FALSE(services.devRange(63));
    EXPECT_FALSE(services.isBitDev(63));
    EXPECT_EQ(services.devTypeComment(63), "");
}

TEST_F(SampleServices, ReturnedTextsOutliveLaterCalls)
{
    // Uses the plain function pointers, since the point is how long the returned char pointers
    // stay valid.
    const auto formatDev = reinterpret_cast<FtpFormatDevFn>(sampleResolve(FTP_SVC_FORMAT_DEV));
    const auto typeName = reinterpret_cast<FtpGetDevTypeNameFn>(sampleResolve(FTP_SVC_GET_DEV_TYPE_NAME));
    const char* first = formatDev(6, 1, 0, 0);
    const char* name = typeName(6, 0);
    // 38 further calls; a single static buffer, or a short rotating set of them, would have
    // overwritten the first text by then.
    for (std::uint32_t n = 2; n < 40; ++n) formatDev(6, n, 0, 0);
    EXPECT_STREQ(first, "D1");
    EXPECT_STREQ(name, "D");
}

TEST_F(SampleServices, LogRecordsWhatTheLibraryAsked)
{
    // The notation arrives as the service's context argument. The odd value -7 shows that it is
    // passed on unchanged, sign included.
    services.formatDevText(-7, 19, 12);
    services.isBitDev(4);
    const SampleServiceLog& log = sampleServiceLog();
    EXPECT_EQ(log.count[FTP_SVC_FORMAT_DEV_TEXT], 1u);
    EXPECT_EQ(log.last[FTP_SVC_FORMAT_DEV_TEXT].type, 19);
    EXPECT_EQ(log.last[FTP_SVC_FORMAT_DEV_TEXT].number, 12u);
    EXPECT_EQ(log.last[FTP_SVC_FORMAT_DEV_TEXT].context, -7);
    EXPECT_EQ(log.last[FTP_SVC_IS_BIT_DEV].type, 4);
    // Clearing has to reset the counts, which is what lets each test start from an empty log.
    clearSampleServiceLog();
    EXPECT_EQ(sampleServiceLog().count[FTP_SVC_FORMAT_DEV_TEXT], 0u);
}

} // namespace
} // namespace wexftp::demo
