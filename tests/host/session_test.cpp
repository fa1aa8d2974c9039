/*
 * Checks how a session picks a unit, hands out its record and notices changes. The tests build
 * sessions with sessionWithUnits, which fills the working records and the unit list and then takes
 * a snapshot, so a session counts as unchanged until a test edits it. Selection goes by position
 * in the unit list, while working records and snapshot are looked up by unit number. A deferred
 * snapshot has to be settled before an edit through the selection, so the order of calls matters
 * in those tests.
 */
#include "host/session.h"

#include "model/unit_param.h"

#include <gtest/gtest.h>

#include <cstring>

namespace wexftp {
namespace {

// Each record carries its unit number as function switch, which tells the records apart; the cast
// keeps the low eight bits, enough for the small numbers used here.
FtpClientSession sessionWithUnits(std::initializer_list<std::int32_t> numbers)
{
    FtpClientSession s;
    for (std::int32_t n : numbers) {
        FtpClientUnitData unit;
        unit.record.functionSwitch = static_cast<std::uint8_t>(n);
        s.workingUnit(n) = unit;
        s.appendUnit(n, "unit " + std::to_string(n));
    }
    // Has to come after the loop: a unit without a snapshot is not compared, so an earlier
    // snapshot would let edits of the later units pass as unchanged.
    s.takeSnapshot();
    return s;
}

TEST(Session, SelectByNumberTakesTheFirstMatchAndFallsBackToTheFirstUnit)
{
    FtpClientSession s = sessionWithUnits({1, 3, 5});
    struct Case {
        std::int32_t number;
        std::uint32_t selected;
    };
    // The expected value is a position, not a unit number: in {1, 3, 5} number 5 gives 2, and the
    // unknown 4 and -1 give 0.
    for (const Case& c : {Case{5, 2}, Case{1, 0}, Case{3, 1}, Case{4, 0}, Case{-1, 0}}) {
        // Starts each case at position 1, so that a fallback to 0 is a real move and not a
        // selection left alone.
        s.selectUnit(1);
        s.selectUnitByNumber(c.number);
        EXPECT_EQ(s.selectedUnit(), c.selected) << c.number;
    }
    // Number 7 stands at positions 0 and 2.
    s.setUnitNumbers({7, 9, 7});
    s.selectUnitByNumber(7);
    EXPECT_EQ(s.selectedUnit(), 0u);
}

TEST(Session, SelectedRecordIsTheWorkingRecordOfTheSelectedUnit)
{
    FtpClientSession s = sessionWithUnits({1, 3, 5});
    s.selectUnitByNumber(3);
    EXPECT_EQ(&s.selectedRecord(), &s.workingRecords().at(3).record);
    EXPECT_EQ(s.selectedUnitNumber(), 3);
}

TEST(Session, MissingWorkingRecordIsInsertedAsDefault)
{
    FtpClientSession s = sessionWithUnits({1});
    // Unit 8 gets a place in the list but no working record, so selectedRecord has to create one.
    s.setUnitNumbers({1, 8});
    s.selectUnit(1);
    FtpClientUnitParam& rec = s.selectedRecord();
    ASSERT_EQ(s.workingRecords().count(8), 1u);
    EXPECT_TRUE(sameBytes(rec, defaultRecord()));
}

TEST(Session, WithoutUnitsTheSelectedRecordIsADetachedDefault)
{
    for (bool outOfRange : {false, true}) {
        FtpClientSession s = outOfRange ? sessionWithUnits({2}) : FtpClientSession();
        if (outOfRange) s.selectUnit(1);
        FtpClientUnitParam& rec = s.selectedRecord();
        EXPECT_TRUE(sameBytes(rec, defaultRecord()));
        // Leaves a mark in the detached record; without it the check after clear would hold even
        // if nothing were reset.
        rec.functionSwitch = 1;
        s.replaceSelectedRecord(rec);
        EXPECT_EQ(s.workingRecords().size(), outOfRange ? 1u : 0u) << "nothing may join the working records";
        EXPECT_FALSE(s.hasSelectedUnit());
        EXPECT_EQ(s.selectedUnitNumber(), 0);
        EXPECT_EQ(s.rootDirectoryOf(0), "/");
        s.clear();
        EXPECT_EQ(s.selectedRecord().functionSwitch, 0) << "clear resets the detached record";
    }
}

TEST(Session, ReplaceSelectedRecordKeepsTheAttachedValues)
{
    FtpClientSession s = sessionWithUnits({1, 2});
    s.workingUnit(2).attachedNumber = 12;
    s.workingUnit(2).attachedText = "kept";
    s.selectUnitByNumber(2);
    FtpClientUnitParam rec = defaultRecord();
    setAddress(server(rec, 1), "10.0.0.1");
    s.replaceSelectedRecord(rec);
    EXPECT_TRUE(sameBytes(s.workingUnit(2).record, rec));
    EXPECT_EQ(s.workingUnit(2).attachedNumber, 12);
    EXPECT_EQ(s.workingUnit(2).attachedText, "kept");
    EXPECT_EQ(s.workingUnit(1).record.functionSwitch, 1) << "other units stay";
}

TEST(Session, UnchangedTest)
{
    FtpClientSession s = sessionWithUnits({1, 3, 5});
    EXPECT_TRUE(s.isUnchanged());

    // Entry 9 is the last of the ten log entries, so a comparison of just the record's start would
    // miss this byte.
    s.workingUnit(5).record.logTraceBlock.entries[9].destinationPath[247] = 'x'; // last unit, deep inside
    EXPECT_FALSE(s.isUnchanged());
    s.workingUnit(5) = s.snapshotRecords().at(5);
    EXPECT_TRUE(s.isUnchanged());

    s.workingUnit(3).attachedText = "not compared";
    EXPECT_TRUE(s.isUnchanged()) << "only the record bytes count";

    s.workingUnit(9) = FtpClientUnitData(); // a unit without snapshot is not compared
    EXPECT_TRUE(s.isUnchanged());

    s.workingUnit(0) = s.workingUnit(1); // shifts positions: compare by unit, not by place
    EXPECT_TRUE(s.isUnchanged());

    s.dropWorkingUnit(3);
    EXPECT_FALSE(s.isUnchanged()) << "a lost unit is a change, and must not run off the map";
    // The snapshot still holds three units while no working record is left; walking the working
    // records alone would find no difference.
    for (const std::int32_t n : {0, 1, 5, 9}) s.dropWorkingUnit(n); // every unit
    EXPECT_FALSE(s.isUnchanged());
}

TEST(Session, DeferredSnapshotHoldsTheRecordsAsTheyWereBeforeTheFirstEdit)
{
    // The session cannot see this write, as it goes through the returned reference; a pending
    // snapshot must be settled by the time the reference is handed out.
    const auto editSelected = [](FtpClientSession& s) { s.selectedRecord().functionSwitch = 9; };
    const auto replaceSelected = [](FtpClientSession& s) {
        FtpClientUnitParam rec = defaultRecord();
        setAddress(server(rec, 2), "10.9.9.9");
        s.replaceSelectedRecord(rec);
    };
    // The unary plus turns both lambdas into plain function pointers; as closures they have
    // different types and could not share one list.
    for (const auto& edit : {+editSelected, +replaceSelected}) {
        FtpClientSession s = sessionWithUnits({1, 3});
        s.workingUnit(3).record.functionSwitch = 7; // before the hand-over ends: part of the snapshot
        // The helper's snapshot still has switch 3 for unit 3. Deferring has to replace it, which
        // is why 7 is expected below.
        s.deferSnapshot();
        s.selectUnitByNumber(3);
        edit(s);
        EXPECT_FALSE(s.isUnchanged());
        EXPECT_EQ(s.snapshotRecords().at(3).record.functionSwitch, 7);
        EXPECT_EQ(s.snapshotRecords().size(), 2u);
    }
}

TEST(Session, SettlingKeepsATakenSnapshotAndClearDropsADeferredOne)
{
    FtpClientSession s = sessionWithUnits({1});
    s.selectedRecord().functionSwitch = 5;
    s.settleSnapshot();
    EXPECT_FALSE(s.isUnchanged()) << "a taken snapshot is never taken again";
    s.takeSnapshot();
    EXPECT_TRUE(s.isUnchanged());
    EXPECT_EQ(s.snapshotRecords().at(1).record.functionSwitch, 5);

    s.deferSnapshot();
    s.clear();
    // Gives the session a record again, so a snapshot still pending after clear would show as a
    // non-empty map.
    s.workingUnit(4) = FtpClientUnitData();
    EXPECT_TRUE(s.snapshotRecords().empty()) << "a cleared session has no snapshot to take";
}

TEST(Session, RootDirectoryOfServer)
{
    FtpClientSession s = sessionWithUnits({1});
    setRootDirectory(server(s.selectedRecord(), 3), "/data/");
    EXPECT_EQ(s.rootDirectoryOf(3), "/data/");
    EXPECT_EQ(s.rootDirectoryOf(0), "/");
    // Servers run from 0 to 3; a number outside gives an empty text, not the default "/".
    EXPECT_EQ(s.rootDirectoryOf(4), "");
    EXPECT_EQ(s.rootDirectoryOf(-1), "");
    // Leaves no NUL in the field; the reader still stops at 248 characters, though the field runs
    // on past them.
    std::memset(server(s.selectedRecord(), 2).rootDirectory, 'r', sizeof(FtpServerSetting::rootDirectory));
    EXPECT_EQ(s.rootDirectoryOf(2), std::string(248, 'r'));
}

TEST(Session, ClearEmptiesEverything)
{
    FtpClientSession s = sessionWithUnits({1, 2});
    s.setDeviceNotation(1);
    s.selectUnit(1);
    s.clear();
    EXPECT_TRUE(s.workingRecords().empty());
    EXPECT_TRUE(s.snapshotRecords().empty());
    EXPECT_TRUE(s.unitNames().empty());
    EXPECT_TRUE(s.unitNumbers().empty());
    EXPECT_EQ(s.deviceNotation(), 0);
    EXPECT_EQ(s.selectedUnit(), 0u);
    EXPECT_TRUE(s.unitNamesCopy().empty());
}

} // namespace
} // namespace wexftp
