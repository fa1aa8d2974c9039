/*
 * Checks the table of host services against a fake host whose functions give fixed answers and
 * mostly log their number and arguments in `calls`. A test passes `resolver` to fill(), which asks
 * for services by number; the resolver notes each request in `asked` and answers from `offered`.
 * The wrapper methods then run the fakes, and the log shows which constant arguments the wrappers
 * add on the way. The fakes are plain functions without a context, so they share these globals
 * with the tests, and the fixture has to reset them before each test.
 */
#include "host/host_services.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace wexftp {
namespace {

// What the fake host's services were called with, in call order.
std::vector<std::string> calls;

void record(std::string call) { calls.push_back(std::move(call)); }
// Joins the values with commas, so {4, 100} becomes "4,100"; the separator is left out while the
// text is still empty. long long takes the 32-bit unsigned and pointer-sized arguments without the
// narrowing that a braced list rejects.
std::string args(std::initializer_list<long long> values)
{
    std::string out;
    for (long long v : values) out += (out.empty() ? "" : ",") + std::to_string(v);
    return out;
}

const FtpDevLabel kLabels[] = {{0, "零"}, {5, "five"}};
const FtpDevLabelTable kTable = {2, kLabels};

void WEXFTP_CALL labelTable(uint8_t type, intptr_t context, const FtpDevLabelTable** table)
{
    record("2:" + args({type, context}));
    *table = &kTable;
}
void WEXFTP_CALL typeComment(uint8_t type, const char** text, int32_t flag)
{
    record("3:" + args({type, flag}));
    *text = "comment";
}
const char* WEXFTP_CALL typeName(uint8_t type, int32_t flag)
{
    record("4:" + args({type, flag}));
    return "D";
}
const char* WEXFTP_CALL formatDev(uint8_t type, uint32_t number, int32_t a, int32_t b)
{
    record("5:" + args({type, number, a, b}));
    return "D100";
}
void WEXFTP_CALL offsetDev(FtpDevRef* ref, int32_t steps, int32_t a, int32_t b)
{
    record("6:" + args({ref->number, steps, a, b}));
    // Two per step, where the table's own fallback moves one, so the result tells which of them
    // ran. A negative product wraps in the cast and the unsigned addition brings it back: 40 with
    // -3 steps gives 34.
    ref->number += static_cast<uint32_t>(steps * 2);
}
uint8_t WEXFTP_CALL labelDevType(uint8_t type)
{
    record("8:" + args({type}));
    return static_cast<uint8_t>(type + 1);
}
int32_t WEXFTP_CALL devRange(uint8_t type, uint32_t* smallest, uint32_t* largest)
{
    record("9:" + args({type}));
    // Type 0 plays a host that knows no range: zero is returned and both outputs stay unwritten.
    if (type == 0) return 0;
    *smallest = 10;
    *largest = 4095;
    return 1;
}
// This and the next two answer 2, -1 and 1 for type 1, so a wrapper that compared with 1 instead
// of testing for non-zero would fail. They log nothing and therefore never show up in `calls`.
int32_t WEXFTP_CALL isBit(uint8_t type) { return type == 1 ? 2 : 0; }
int32_t WEXFTP_CALL hasWord(uint8_t type) { return type == 1 ? -1 : 0; }
int32_t WEXFTP_CALL isDouble(uint8_t type) { return type == 1 ? 1 : 0; }
// Past 32 bits where pointers are wider: the answer must not be cut.
constexpr intptr_t kLabelContext = INTPTR_MAX - 0x5432;
intptr_t WEXFTP_CALL labelContext() { return kLabelContext; }
const char* WEXFTP_CALL altName(uint8_t) { return nullptr; } // a host answering no text
const char* WEXFTP_CALL formatDevText(int32_t context, uint8_t type, uint32_t number, int32_t a, int32_t b)
{
    record("17:" + args({context, type, number, a, b}));
    return "D100 text";
}
const char* WEXFTP_CALL numberAlt(uint8_t type, uint32_t number, int32_t a, int32_t b)
{
    record("19:" + args({type, number, a, b}));
    return "100";
}
int32_t WEXFTP_CALL parseDevText(const char* text, FtpDevRef* ref, int32_t* value, int32_t a, int32_t b)
{
    // The value is logged before anything is written, so the entry shows what the caller had put
    // there.
    record("21:" + std::string(text) + ":" + args({*value, a, b}));
    if (std::strcmp(text, "D7") != 0) return 0;
    ref->type = 3;
    ref->number = 7;
    return 1;
}
// Stands in the slots whose address is compared but which no test calls; its signature need not
// fit those services.
void WEXFTP_CALL storedOnly() {}

intptr_t address(auto fn) { return reinterpret_cast<intptr_t>(fn); }

// Services by number, as the fake host offers them; 0 ends the resolver's list.
std::vector<intptr_t> offered;
std::vector<int32_t> asked;

// Notes the number before looking it up, so a refused request is listed in `asked` too. The sign
// is tested before the cast, because a negative number would turn into a huge index.
intptr_t WEXFTP_CALL resolver(int32_t n)
{
    asked.push_back(n);
    return n >= 0 && static_cast<std::size_t>(n) < offered.size() ? offered[static_cast<std::size_t>(n)] : 0;
}

// The position in the list is the service number, so the order must not change. Entry 0 only pads
// the list, as the numbering starts at 1.
std::vector<intptr_t> fullTable()
{
    return {0,
            address(storedOnly),
            address(labelTable),
            address(typeComment),
            address(typeName),
            address(formatDev),
            address(offsetDev),
            address(storedOnly),
            address(labelDevType),
            address(devRange),
            address(isBit),
            address(hasWord),
            address(isDouble),
            address(storedOnly),
            address(labelContext),
            address(storedOnly),
            address(altName),
            address(formatDevText),
            address(storedOnly),
            address(numberAlt),
            address(storedOnly),
            address(parseDevText)};
}

class HostServices : public ::testing::Test {
protected:
    void SetUp() override
    {
        calls.clear();
        asked.clear();
        // Rebuilt for each test because a test may overwrite single entries.
        offered = fullTable();
    }
    FtpHostServices services;
};

TEST_F(HostServices, AsksOneToTwentyOneInOrderAndKeepsFullAddresses)
{
    services.fill(resolver);
    std::vector<int32_t> all;
    for (int n = 1; n <= 21; ++n) all.push_back(n);
    EXPECT_EQ(asked, all);
    for (int n = 1; n <= 21; ++n) EXPECT_EQ(services.slot(n), offered[static_cast<std::size_t>(n)]) << n;
    // Numbers outside 1 to 21 read as an empty slot instead of reaching past the table.
    EXPECT_EQ(services.slot(0), 0);
    EXPECT_EQ(services.slot(22), 0);
    EXPECT_EQ(services.slot(-5), 0);
}

TEST_F(HostServices, FirstNullAnswerStopsTheFillingAndLaterSlotsKeepTheirValues)
{
    services.fill(resolver);
    // Number 9 is still asked for, and its zero both empties slot 9 and ends the filling. Slots 10
    // to 21 are then not touched, so slot 12 keeps isDouble although isBit is now on offer.
    offered[9] = 0;
    offered[12] = address(isBit); // after the gap: never asked
    // Drops the 21 requests of the first filling, so that the comparison below sees the second one
    // alone.
    asked.clear();
    services.fill(resolver);
    EXPECT_EQ(asked, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_FALSE(services.has(9));
    EXPECT_EQ(services.slot(12), address(isDouble)) << "kept from the first filling";
    EXPECT_EQ(services.slot(21), address(parseDevText));

    // With no earlier filling to keep values from, the same gap leaves everything from 9 upwards
    // empty.
    FtpHostServices fresh;
    fresh.fill(resolver);
    EXPECT_TRUE(fresh.has(8));
    for (int n = 9; n <= 21; ++n) EXPECT_FALSE(fresh.has(n)) << n;
    EXPECT_FALSE(fresh.devRange(1).has_value()) << "a service the host did not give is not called";
    // A null resolver changes nothing: slot 8 keeps its address.
    fresh.fill(nullptr);
    EXPECT_TRUE(fresh.has(8));
}

TEST_F(HostServices, ServicesGetTheirFixedArguments)
{
    services.fill(resolver);
    const FtpDevLabelTable* table = services.devLabelTable(9, kLabelContext);
    EXPECT_EQ(table, &kTable);
    EXPECT_EQ(services.devTypeComment(4), "comment");
    EXPECT_EQ(services.devTypeName(4), "D");
    EXPECT_EQ(services.formatDev(4, 100), "D100");
    FtpDevRef ref{};
    ref.number = 40;
    services.offsetDev(ref, -3);
    EXPECT_EQ(std::uint32_t{ref.number}, 34u);
    EXPECT_EQ(services.labelDevType(4), 5);
    EXPECT_EQ(services.formatDevText(-2, 4, 100), "D100 text");
    EXPECT_EQ(services.formatDevNumberAlt(17, 100), "100");
    EXPECT_EQ(services.labelContext(), kLabelContext) << "pointer-sized, not cut to 32 bits";
    // The tail of an entry holds the constants a wrapper adds: "6:40,-3,0,1" is number 40 and -3
    // steps from the test, then 0 and 1 from offsetDev. The number is logged before the move.
    // labelContext has no entry because its fake does not log.
    EXPECT_EQ(calls, (std::vector<std::string>{"2:9," + std::to_string(kLabelContext), "3:4,1", "4:4,0",
                                               "5:4,100,0,0", "6:40,-3,0,1", "8:4", "17:-2,4,100,1,1",
                                               "19:17,100,1,0"}));
}

TEST_F(HostServices, AnswersOfTheHostAreReadAsTheCallersRelyOnThem)
{
    services.fill(resolver);
    EXPECT_TRUE(services.isBitDev(1));
    EXPECT_FALSE(services.isBitDev(2));
    EXPECT_TRUE(services.hasWordFormats(1)) << "any non-zero answer counts";
    EXPECT_TRUE(services.isDoubleWordDev(1));
    EXPECT_FALSE(services.devRange(0).has_value());
    const auto range = services.devRange(2);
    ASSERT_TRUE(range.has_value());
    EXPECT_EQ(range->smallest, 10u);
    EXPECT_EQ(range->largest, 4095u);
    EXPECT_EQ(services.devTypeAltName(17), "") << "a null text is an empty text";

    FtpDevRef ref{};
    EXPECT_TRUE(services.parseDevText("D7", ref));
    EXPECT_EQ(ref.type, 3);
    EXPECT_EQ(std::uint32_t{ref.number}, 7u);
    EXPECT_FALSE(services.parseDevText("Q", ref));
    // The refused text was still passed to the host, and -975 is the value the wrapper sets before
    // the call.
    EXPECT_EQ(calls.back(), "21:Q:-975,1,1");
}

TEST_F(HostServices, MissingServicesGiveTheSafeAnswers)
{
    FtpHostServices none;
    EXPECT_EQ(none.devLabelTable(1, 0), nullptr);
    EXPECT_EQ(none.devTypeComment(1), "");
    EXPECT_EQ(none.devTypeName(1), "");
    EXPECT_EQ(none.formatDev(1, 5), "");
    FtpDevRef ref{};
    ref.number = 10;
    none.offsetDev(ref, 5);
    // Without a host service each step counts as one: 10 + 5 is 15, and 15 steps back give 0.
    EXPECT_EQ(std::uint32_t{ref.number}, 15u);
    none.offsetDev(ref, -15);
    EXPECT_EQ(std::uint32_t{ref.number}, 0u);
    // The fallback hands the type back unchanged, where the fake host would have answered 34.
    EXPECT_EQ(none.labelDevType(33), 33);
    EXPECT_FALSE(none.devRange(1).has_value());
    EXPECT_FALSE(none.isBitDev(1));
    EXPECT_FALSE(none.hasWordFormats(1));
    EXPECT_FALSE(none.isDoubleWordDev(1));
    EXPECT_EQ(none.labelContext(), 0);
    EXPECT_EQ(none.devTypeAltName(1), "");
    EXPECT_EQ(none.formatDevText(0, 1, 5), "");
    EXPECT_EQ(none.formatDevNumberAlt(1, 5), "");
    EXPECT_FALSE(none.parseDevText("D7", ref));
    EXPECT_TRUE(calls.empty());

    services.fill(resolver);
    services.clear();
    for (int n = 1; n <= 21; ++n) EXPECT_FALSE(services.has(n)) << n;
}

// The host may hand its resolver over on one thread and open the window on another.
TEST_F(HostServices, TableIsProcessWide)
{
    // Joining before the table is read orders the two threads' accesses, so the test has no data
    // race. A table per thread would leave slot 2 empty here.
    std::thread([] { hostServices().fill(resolver); }).join();
    EXPECT_EQ(hostServices().slot(2), offered[2]) << "the other thread's table is this one's";
    EXPECT_EQ(hostServices().devTypeName(7), "D");
    // The table outlives this test, so it is emptied to keep the fake's addresses from reaching
    // later tests.
    hostServices().clear();
    EXPECT_FALSE(hostServices().has(2));
}

} // namespace
} // namespace wexftp
