// The exports in the test's own process, with a window runner of the test, so
// that the session behind them can be inspected.
#include "WexFTPClient.h"

#include "host/application.h"
#include "host/host_services.h"
#include "host/host_units.h"
#include "host/window_runner.h"
#include "model/unit_param.h"
#include "text/string_table.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <stdexcept>

// The allocations left before one fails (once), standing in for memory that
// runs out part way through a call; -1: none fails.
namespace {
long allocationsBeforeFailure = -1;
}

void* operator new(std::size_t size)
{
    if (allocationsBeforeFailure == 0) {
        allocationsBeforeFailure = -1;
        throw std::bad_alloc();
    }
    if (allocationsBeforeFailure > 0) --allocationsBeforeFailure;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// gcc takes the free in a replaced operator delete for a mismatch with new.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace wexftp {

namespace {
// What the runner saw on entry. The selection is an index into the units, not a unit number, and
// is read before the body can change it.
struct RunnerCall {
    bool readOnly;
    std::int32_t unitNumber;
    std::uint32_t selectedAtCall;
};
std::vector<RunnerCall> runnerCalls;
// Stands for the window's whole life and its answer; 2 is Cancel.
std::function<std::int32_t()> runnerBody = [] { return 2; };
} // namespace

// Defined outside the unnamed namespace so that it has external linkage and dllFTPClientShowDlg
// links to it. The call is noted before the body runs, so it is kept even when the body throws.
std::int32_t runSettingsWindow(bool readOnly, std::int32_t unitNumber)
{
    runnerCalls.push_back({readOnly, unitNumber, application().session.selectedUnit()});
    return runnerBody();
}

namespace {

using test::hostUnits;
using test::recordOfUnit;
using test::sameRecord;

class Exports : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The session, the context and the runner outlive a test, so each test starts by resetting
        // them. Replacing runnerBody also drops a lambda whose captured references ended with the
        // previous test.
        runnerCalls.clear();
        runnerBody = [] { return 2; };
        application().session.clear();
        application().hostContext = 0;
    }

    void setData(FtpClientUnitMap units, FtpClientUnitNames names, std::int32_t notation = 0,
                 std::int32_t context = 0)
    {
        // The maps are kept in the fixture, so that a test can later pass units_ to GetData and
        // see what the host would get back. The export takes pointers to pointers, hence the two
        // locals.
        units_ = std::move(units);
        names_ = std::move(names);
        FtpClientUnitMap* u = &units_;
        FtpClientUnitNames* n = &names_;
        dllFTPClientSetData(&u, &n, 0, notation, context);
    }

    FtpClientSession& session() { return application().session; }

    // Runs a window on unit 1 that makes the edit, then answers what its
    // Cancel asks: whether the records still match the snapshot.
    bool cancelFindsNoChange(const std::function<void(FtpClientSession&)>& edit = {})
    {
        bool unchanged = false;
        // The lambda refers to locals of this method, which works because ShowDlg runs it before
        // returning. A test that shows another window afterwards must set runnerBody anew or call
        // this method again.
        runnerBody = [&] {
            if (edit) edit(application().session);
            unchanged = application().session.isUnchanged();
            return 2;
        };
        dllFTPClientShowDlg(0, 1);
        return unchanged;
    }

    FtpClientUnitMap units_;
    FtpClientUnitNames names_;
};

TEST_F(Exports, ApplicationIsNamedAfterString21010)
{
    EXPECT_EQ(application().name(), loadString(21010));
    EXPECT_FALSE(application().name().empty());
}

TEST_F(Exports, SetDataTakesUnitsInAscendingOrderAndNamesAsGiven)
{
    FtpClientUnitMap units;
    // Inserted out of order on purpose; the map sorts them, and names are matched by position in
    // that sorted order, so the first name goes to unit 1.
    for (int n : {5, 1, 3}) units[n].record = recordOfUnit(n);
    setData(units, {"一号", "三号", "五号"}, 1, 77);
    EXPECT_EQ(session().unitNumbers(), (std::vector<std::int32_t>{1, 3, 5}));
    EXPECT_EQ(session().unitNames(), (std::vector<std::string>{"一号", "三号", "五号"}));
    EXPECT_EQ(session().selectedUnit(), 0u);
    EXPECT_EQ(session().selectedUnitNumber(), 1);
    EXPECT_EQ(session().deviceNotation(), 1);
    EXPECT_EQ(application().hostContext, 77);
    EXPECT_TRUE(session().isUnchanged());
}

TEST_F(Exports, SetDataCopiesRecordNumberAndTextButNotTheAttachedValues)
{
    setData(hostUnits({2, 4}), {"a", "b"});
    for (int n : {2, 4}) {
        const FtpClientUnitData& w = session().workingRecords().at(n);
        EXPECT_TRUE(sameRecord(w.record, recordOfUnit(n)));
        EXPECT_EQ(w.attachedNumber, 100 + n);
        EXPECT_EQ(w.attachedText, "text " + std::to_string(n));
        // The three values are joined with OR, so one check shows that all of them are zero in the
        // session's copy.
        EXPECT_EQ(w.attachedValues[0] | w.attachedValues[1] | w.attachedValues[2], 0);
        const FtpClientUnitData& s = session().snapshotRecords().at(n);
        EXPECT_TRUE(sameRecord(s.record, w.record));
        EXPECT_EQ(s.attachedText, w.attachedText);
    }
}

TEST_F(Exports, SecondSetDataReplacesEverything)
{
    setData(hostUnits({1, 2, 3}), {"a", "b", "c"}, 1, 5);
    // Selection and record are changed first, so the checks below would catch either one surviving
    // the second call.
    session().selectUnitByNumber(3);
    session().selectedRecord().functionSwitch = 0;
    setData(hostUnits({9}), {"z"}, 0, -1);
    EXPECT_EQ(session().unitNumbers(), (std::vector<std::int32_t>{9}));
    EXPECT_EQ(session().unitNames(), (std::vector<std::string>{"z"}));
    EXPECT_EQ(session().workingRecords().size(), 1u);
    EXPECT_EQ(session().snapshotRecords().size(), 1u);
    EXPECT_EQ(session().selectedUnit(), 0u);
    EXPECT_EQ(session().deviceNotation(), 0);
    EXPECT_EQ(application().hostContext, -1);
}

TEST_F(Exports, NameListOfTheWrongLengthIsFittedToTheUnits)
{
    // Missing names become empty texts and surplus names are cut off, which keeps unitNames as
    // long as unitNumbers.
    setData(hostUnits({1, 2, 3}), {"a"});
    EXPECT_EQ(session().unitNames(), (std::vector<std::string>{"a", "", ""}));
    setData(hostUnits({1}), {"a", "b", "c"});
    EXPECT_EQ(session().unitNames(), (std::vector<std::string>{"a"}));
}

TEST_F(Exports, NullPointersInSetDataLeaveAnEmptyOrNamelessSession)
{
    setData(hostUnits({1, 2}), {"a", "b"});
    FtpClientUnitMap* noMap = nullptr;
    FtpClientUnitNames* noNames = nullptr;
    // The notation and the context are still passed along with null pointers, and the context is
    // stored. Both levels can be null: the outer pointer here, the inner one in the next call.
    dllFTPClientSetData(nullptr, nullptr, 0, 1, 3);
    EXPECT_TRUE(session().workingRecords().empty()) << "the previous project must not linger";
    EXPECT_EQ(application().hostContext, 3);

    dllFTPClientSetData(&noMap, &noNames, 0, 0, 0);
    EXPECT_TRUE(session().unitNumbers().empty());

    FtpClientUnitMap units = hostUnits({4, 6});
    FtpClientUnitMap* u = &units;
    dllFTPClientSetData(&u, &noNames, 0, 0, 0);
    EXPECT_EQ(session().unitNumbers(), (std::vector<std::int32_t>{4, 6}));
    EXPECT_EQ(session().unitNames(), (std::vector<std::string>{"", ""}));
    dllFTPClientSetData(&u, nullptr, 0, 0, 0);
    EXPECT_EQ(session().unitNames().size(), 2u);
}

TEST_F(Exports, DeviceCodesAreLibraryCodesInTheSessionAndHostCodesOutside)
{
    FtpClientUnitMap units = hostUnits({1});
    FtpFileTransSetting& e = units[1].record.fileTransBlock.entries[2];
    // Entry 2 arrives in host codes and is converted, 0x30 to 19 and 0x24 to 4. Entry 3 arrives in
    // library codes already and must stay as it is.
    e.deviceType = 0x30;
    e.referenceDeviceType = 0x24;
    FtpFileTransSetting& f = units[1].record.fileTransBlock.entries[3];
    f.deviceType = 19;
    f.referenceDeviceType = 4;
    setData(units, {"a"});
    const FtpClientUnitParam& w = session().workingRecords().at(1).record;
    EXPECT_EQ(w.fileTransBlock.entries[2].deviceType, 19);
    EXPECT_EQ(w.fileTransBlock.entries[2].referenceDeviceType, 4);
    EXPECT_TRUE(sameRecord(session().snapshotRecords().at(1).record, w));

    FtpClientUnitMap* u = &units_;
    dllFTPClientGetData(&u);
    // Both entries leave in host codes, also entry 3, which came in as 19 and 4. The conversion on
    // the way out thus does not depend on the form in which a code arrived.
    for (int i : {2, 3}) {
        EXPECT_EQ(units_[1].record.fileTransBlock.entries[i].deviceType, 0x30);
        EXPECT_EQ(units_[1].record.fileTransBlock.entries[i].referenceDeviceType, 0x24);
    }
    // The session keeps its own codes, so a window shown again sees the same devices.
    EXPECT_EQ(w.fileTransBlock.entries[2].deviceType, 19);
    EXPECT_TRUE(session().isUnchanged());
}

TEST_F(Exports, GetDataGivesUnitsTheSessionLacksADefaultRecord)
{
    setData(hostUnits({1, 2}), {"a", "b"});
    // Unit 7 is unknown to the session and unit 2 is not asked for. GetData walks the host's map
    // and adds a working record for 7, but leaves the snapshot alone, so afterwards the two maps
    // differ in their units.
    FtpClientUnitMap other = hostUnits({1, 7});
    FtpClientUnitMap* o = &other;
    dllFTPClientGetData(&o);
    EXPECT_TRUE(sameRecord(other[1].record, recordOfUnit(1)));
    EXPECT_TRUE(sameRecord(other[7].record, defaultRecord()));
    EXPECT_EQ(other[7].attachedValues[0], 1007) << "attached values stay the host's";
    EXPECT_EQ(session().workingRecords().count(7), 1u);
    EXPECT_EQ(session().snapshotRecords().size(), 2u) << "the snapshot is what SetData left";
    EXPECT_EQ(session().snapshotRecords().count(7), 0u);
}

TEST_F(Exports, ShowDlgSelectsTheUnitBeforeTheWindowRuns)
{
    setData(hostUnits({1, 3, 5}), {"a", "b", "c"});
    // Unit 5 is third among 1, 3 and 5, so the runner must see index 2. Unit 4 is absent and gives
    // index 0.
    EXPECT_EQ(dllFTPClientShowDlg(1, 5), 2);
    EXPECT_EQ(dllFTPClientShowDlg(0, 4), 2);
    ASSERT_EQ(runnerCalls.size(), 2u);
    EXPECT_TRUE(runnerCalls[0].readOnly);
    EXPECT_EQ(runnerCalls[0].unitNumber, 5);
    EXPECT_EQ(runnerCalls[0].selectedAtCall, 2u);
    EXPECT_FALSE(runnerCalls[1].readOnly);
    EXPECT_EQ(runnerCalls[1].selectedAtCall, 0u) << "a unit that is not there opens the first";
}

TEST_F(Exports, ShowDlgAnswersOneOnlyForOk)
{
    setData(hostUnits({1}), {"a"});
    struct Case {
        std::int32_t window;
        std::int32_t result;
    };
    // Only 1 passes through as it is; 0, -1 and 3 all become 2, so the host sees just two answers.
    for (const Case& c : {Case{1, 1}, Case{2, 2}, Case{0, 2}, Case{-1, 2}, Case{3, 2}}) {
        runnerBody = [&c] { return c.window; };
        EXPECT_EQ(dllFTPClientShowDlg(0, 1), c.result) << c.window;
    }
    // The return type must be spelled out, since a lambda that only throws would be deduced as
    // void and not fit the std::function. The exception must end inside the export and count as
    // Cancel.
    runnerBody = []() -> std::int32_t { throw std::runtime_error("window failed"); };
    EXPECT_EQ(dllFTPClientShowDlg(0, 1), 2);
}

TEST_F(Exports, ShowDlgWithoutUnitsDoesNotCrash)
{
    runnerBody = [] {
        // With no units, selectedRecord still has to give a record that can be written to. The
        // write must not create a unit, as the empty map below confirms.
        application().session.selectedRecord().functionSwitch = 1;
        return 1;
    };
    EXPECT_EQ(dllFTPClientShowDlg(0, 3), 1);
    EXPECT_TRUE(session().workingRecords().empty());
}

TEST_F(Exports, CancelledEditsStillComeBackThroughGetData)
{
    setData(hostUnits({1, 2}), {"a", "b"});
    runnerBody = [] {
        setAddress(server(application().session.selectedRecord(), 3), "edited.example");
        return 2;
    };
    // Cancel does not undo edits: the window works directly on the working records and GetData
    // hands those out. A host that wants to discard them must go by the result of ShowDlg.
    EXPECT_EQ(dllFTPClientShowDlg(0, 2), 2);
    EXPECT_FALSE(session().isUnchanged());
    FtpClientUnitMap* u = &units_;
    dllFTPClientGetData(&u);
    EXPECT_EQ(address(server(units_[2].record, 3)), "edited.example");
    EXPECT_TRUE(sameRecord(units_[1].record, recordOfUnit(1)));
}

TEST_F(Exports, WindowShownAgainAfterCancelStillComparesWithWhatSetDataGave)
{
    setData(hostUnits({1, 2}), {"a", "b"});
    // The snapshot dates from SetData, not from each showing. The second window edits nothing and
    // still finds the change made in the first.
    EXPECT_FALSE(cancelFindsNoChange(
        [](FtpClientSession& s) { setAddress(server(s.selectedRecord(), 1), "edited.example"); }));
    EXPECT_FALSE(cancelFindsNoChange()) << "the first window's edits are still changes";
    EXPECT_TRUE(sameRecord(session().snapshotRecords().at(1).record, recordOfUnit(1)));
}

TEST_F(Exports, EditsBeforeTheWindowOpensCountAsChanges)
{
    setData(hostUnits({1}), {"a"});
    // The edit is made between SetData and ShowDlg. A snapshot taken on opening would contain it
    // and report no change.
    session().selectedRecord().functionSwitch = 0;
    EXPECT_FALSE(cancelFindsNoChange());
}

TEST_F(Exports, WindowEditsCountAsChangesHoweverTheyReachTheRecords)
{
    setData(hostUnits({1, 2}), {"a", "b"});
    // The window is opened on unit 1 but edits unit 2 without selecting it, so the comparison has
    // to cover all units rather than the selected one.
    EXPECT_FALSE(cancelFindsNoChange([](FtpClientSession& s) { s.workingUnit(2).record.functionSwitch = 0; }))
        << "the snapshot is taken before the window runs";
}

TEST_F(Exports, SetDataAfterAWindowStartsANewSnapshot)
{
    setData(hostUnits({1, 2}), {"a", "b"});
    cancelFindsNoChange([](FtpClientSession& s) { s.selectedRecord().functionSwitch = 0; });
    FtpClientUnitMap next = hostUnits({1, 2});
    // The new data equals the edited state for unit 1, so a snapshot left over from the first
    // SetData would report a change here.
    next[1].record.functionSwitch = 0;
    setData(next, {"a", "b"});
    EXPECT_TRUE(cancelFindsNoChange());
    EXPECT_EQ(session().snapshotRecords().at(1).record.functionSwitch, 0);
    EXPECT_TRUE(sameRecord(session().snapshotRecords().at(2).record, recordOfUnit(2)));
}

// Gives a value for service 1 and ends the list at 2. The 1 is no real function address, so the
// slot may be looked at but not called.
intptr_t WEXFTP_CALL resolveFirst(int32_t n) { return n == 1 ? 1 : 0; }

TEST_F(Exports, SetGFunctionFillsTheServiceTable)
{
    hostServices().clear();
    dllFTPClientSetGFunction(resolveFirst);
    EXPECT_EQ(hostServices().slot(1), 1);
    EXPECT_FALSE(hostServices().has(2));
    dllFTPClientSetGFunction(nullptr);
    EXPECT_EQ(hostServices().slot(1), 1) << "a null resolver fetches nothing";
    // The table is shared by the whole process; left filled, it would offer later tests a service
    // that cannot be called.
    hostServices().clear();
}

// The plain-C exchange: the same session as SetData/GetData leave.
class PlainUnits : public Exports {
protected:
    // Units 5, 1, 3 in that order, records told apart, names paired by index.
    const std::vector<std::int32_t> numbers_{5, 1, 3};
    const std::vector<FtpClientUnitParam> records_{recordOfUnit(5), recordOfUnit(1), recordOfUnit(3)};
    const char* const names_[3] = {"五号", "一号", "三号"};

    std::int32_t setUnits(const char* const* names = nullptr, std::int32_t notation = 0,
                          std::int32_t context = 0)
    {
        return dllFTPClientSetUnits(3, numbers_.data(), records_.data(), names, notation, context);
    }
};

TEST_F(PlainUnits, SetUnitsTakesUnsortedUnitsWithTheirNamesAsSetDataDoes)
{
    ASSERT_EQ(setUnits(names_, 1, 77), 1);
    EXPECT_EQ(session().unitNumbers(), (std::vector<std::int32_t>{1, 3, 5}));
    EXPECT_EQ(session().unitNames(), (std::vector<std::string>{"一号", "三号", "五号"}));
    for (int n : {1, 3, 5}) {
        const FtpClientUnitData& w = session().workingRecords().at(n);
        EXPECT_TRUE(sameRecord(w.record, recordOfUnit(n))) << n;
        EXPECT_EQ(w.attachedNumber, 0);
        EXPECT_TRUE(w.attachedText.empty());
    }
    EXPECT_EQ(session().deviceNotation(), 1);
    EXPECT_EQ(application().hostContext, 77);
    EXPECT_TRUE(session().isUnchanged());
}

TEST_F(PlainUnits, NoNameArrayOrANullNameGivesEmptyNames)
{
    ASSERT_EQ(setUnits(), 1);
    EXPECT_EQ(session().unitNames(), (std::vector<std::string>{"", "", ""}));
    const char* const someNames[3] = {"五", nullptr, "三"};
    ASSERT_EQ(setUnits(someNames), 1);
    EXPECT_EQ(session().unitNames(), (std::vector<std::string>{"", "三", "五"}));
}

TEST_F(PlainUnits, NoUnitsEmptyTheSession)
{
    ASSERT_EQ(setUnits(), 1);
    EXPECT_EQ(dllFTPClientSetUnits(0, nullptr, nullptr, nullptr, 0, 4), 1);
    EXPECT_TRUE(session().workingRecords().empty());
    EXPECT_TRUE(session().unitNumbers().empty());
    EXPECT_EQ(application().hostContext, 4);
}

TEST_F(PlainUnits, ARefusalLeavesTheSessionAsItWas)
{
    const std::int32_t twice[3] = {5, 1, 5};
    const struct {
        const char* what;
        std::int32_t count;
        const std::int32_t* numbers;
        const FtpClientUnitParam* records;
    } refused[] = {
        {"count below 0", -1, numbers_.data(), records_.data()},
        {"no numbers", 3, nullptr, records_.data()},
        {"no records", 3, numbers_.data(), nullptr},
        {"a number given twice", 3, twice, records_.data()},
    };
    ASSERT_EQ(setUnits(names_, 1, 9), 1);
    session().selectUnitByNumber(3);
    for (const auto& c : refused) {
        EXPECT_EQ(dllFTPClientSetUnits(c.count, c.numbers, c.records, nullptr, 0, 0), 0) << c.what;
        EXPECT_EQ(session().unitNumbers(), (std::vector<std::int32_t>{1, 3, 5})) << c.what;
        EXPECT_EQ(session().unitNames()[0], "一号") << c.what;
        EXPECT_EQ(session().selectedUnitNumber(), 3) << c.what;
        EXPECT_EQ(application().hostContext, 9) << c.what;
        EXPECT_EQ(session().deviceNotation(), 1) << c.what;
    }
}

TEST_F(PlainUnits, MemoryRunningOutPartWayGivesZeroAndNeverHalfTheUnits)
{
    // One unit before, so that taking three needs memory of its own (a map of
    // the same size would reuse its nodes).
    const std::int32_t before = 7;
    const FtpClientUnitParam beforeRecord = recordOfUnit(7);
    const char* const beforeName[1] = {"七号"};
    long allocations = 0;
    for (long n = 0;; ++n) {
        ASSERT_LT(n, 100000) << "the units were never taken";
        ASSERT_EQ(dllFTPClientSetUnits(1, &before, &beforeRecord, beforeName, 1, 9), 1);
        allocationsBeforeFailure = n;
        const std::int32_t answer = setUnits(names_, 0, 5);
        const bool ranOut = allocationsBeforeFailure == -1;
        allocationsBeforeFailure = -1;
        if (!ranOut) {
            EXPECT_EQ(answer, 1) << n;
            EXPECT_EQ(session().unitNumbers(), (std::vector<std::int32_t>{1, 3, 5})) << n;
            allocations = n;
            break;
        }
        EXPECT_EQ(answer, 0) << n;
        // Refused before the session was touched, or emptied: never part of the units.
        const std::vector<std::int32_t> numbers = session().unitNumbers();
        if (numbers.empty()) {
            EXPECT_TRUE(session().workingRecords().empty()) << n;
        } else {
            EXPECT_EQ(numbers, (std::vector<std::int32_t>{7})) << n;
            EXPECT_EQ(session().unitNames(), (std::vector<std::string>{"七号"})) << n;
            EXPECT_EQ(application().hostContext, 9) << n;
        }
    }
    EXPECT_GT(allocations, 6) << "the copy into the session was never made to fail";
}

TEST_F(PlainUnits, GetUnitsWritesTheWorkingRecordsInTheOrderAsked)
{
    FtpClientUnitMap units = hostUnits({1, 3, 5});
    units[3].record.fileTransBlock.entries[2].deviceType = 0x30;
    setData(units, {"a", "b", "c"});
    session().workingUnit(5).record.functionSwitch = 0;
    const std::int32_t asked[3] = {3, 5, 1};
    FtpClientUnitParam out[3] = {};
    ASSERT_EQ(dllFTPClientGetUnits(3, asked, out), 1);
    EXPECT_TRUE(sameRecord(out[0], units[3].record)) << "device codes come back as the host wrote them";
    EXPECT_EQ(out[1].functionSwitch, 0);
    EXPECT_TRUE(sameRecord(out[2], recordOfUnit(1)));

    // The same as GetData gives a map.
    FtpClientUnitMap back = hostUnits({1, 3, 5});
    FtpClientUnitMap* b = &back;
    dllFTPClientGetData(&b);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(sameRecord(out[i], back[asked[i]].record)) << asked[i];
}

TEST_F(PlainUnits, GetUnitsGivesAUnitTheSessionLacksADefaultRecordAsGetDataDoes)
{
    ASSERT_EQ(setUnits(), 1);
    const std::int32_t asked[3] = {1, 7, 5};
    FtpClientUnitParam out[3] = {};
    ASSERT_EQ(dllFTPClientGetUnits(3, asked, out), 1);
    EXPECT_TRUE(sameRecord(out[1], defaultRecord()));
    EXPECT_EQ(session().workingRecords().count(7), 1u);
}

TEST_F(PlainUnits, GetUnitsRefusesAndWritesNothing)
{
    ASSERT_EQ(setUnits(), 1);
    const std::int32_t two[2] = {1, 3};
    const std::int32_t twice[3] = {1, 3, 3};
    const std::int32_t four[4] = {1, 3, 5, 7};
    FtpClientUnitParam out[4];
    const struct {
        const char* what;
        std::int32_t count;
        const std::int32_t* numbers;
        FtpClientUnitParam* records;
    } refused[] = {
        {"fewer than the session's units", 2, two, out},
        {"more than the session's units", 4, four, out},
        {"count below 0", -3, four, out},
        {"no numbers", 3, nullptr, out},
        {"no records", 3, two, nullptr},
        {"a number asked twice", 3, twice, out},
    };
    for (const auto& c : refused) {
        std::memset(out, 0xA5, sizeof out);
        EXPECT_EQ(dllFTPClientGetUnits(c.count, c.numbers, c.records), 0) << c.what;
        for (const FtpClientUnitParam& r : out)
            EXPECT_EQ(reinterpret_cast<const unsigned char*>(&r)[17], 0xA5) << c.what;
    }
    EXPECT_EQ(session().workingRecords().size(), 3u) << "a refused call adds no unit";
}

} // namespace
} // namespace wexftp
