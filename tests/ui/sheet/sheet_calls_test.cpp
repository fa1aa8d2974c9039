// The order of the sheet's calls into its pages: start, unit change, OK,
// Cancel and read-only mode.
#include "sheet_fixture.h"

namespace wexftp::ui::test {
namespace {

using Calls = std::vector<std::string>;

// Checks the exact sequence of calls the sheet makes into its three pages. The recording pages
// append entries such as "1:Load" to one shared log, and log.take() hands over what has gathered
// and empties it. Tests of the start use make and initialize, so that the calls of the start stay
// in the log; the others use open, which drops them. The expected lists are put together from the
// constants and helpers below, in page order.
const Calls kLoadAll = {"0:Load", "1:Load", "2:Load"};
const Calls kSaveAll = {"0:Save", "1:Save", "2:Save"};
const Calls kCheckAll = {"0:Check", "1:Check", "2:Check"};
const Calls kReadOnlyAll = {"0:ReadOnly", "1:ReadOnly", "2:ReadOnly"};
// Marks one page as the active one: enableAll(true, 2) gives "0:Enable(on)", "1:Enable(on)",
// "2:Enable(on,active)".
Calls enableAll(bool on, int active = 0)
{
    Calls c;
    for (int i = 0; i < 3; ++i)
        c.push_back(std::to_string(i) + ":Enable(" + (on ? "on" : "off") + (i == active ? ",active)" : ")"));
    return c;
}
Calls join(std::initializer_list<Calls> parts)
{
    Calls all;
    for (const Calls& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

using SheetCallsTest = SheetTest;

TEST_F(SheetCallsTest, StartCreatesEveryPageThenEnablesAndLoadsTheUnit)
{
    record(1).functionSwitch = 1;
    make();
    ASSERT_TRUE(sheet->initialize());
    const Calls init = {"0:Init", "0:Load", "1:Init", "1:Load", "2:Init", "2:Load"};
    // Pages load once while they are created and again for the unit. The first enabling round says
    // off although the record already holds 1; only the round after the second load carries the
    // switch of the unit.
    EXPECT_EQ(log.take(), join({init, enableAll(false), kLoadAll, enableAll(true)}));
    EXPECT_EQ(sheet->activePageIndex(), 0);
    EXPECT_TRUE(functionCheck()->isChecked());
}

TEST_F(SheetCallsTest, StartActivatesEachPageInTurnAndEndsOnTheFirst)
{
    // Set before initialize, so that the Active and Kill entries of the start are logged too.
    log.withActivation = true;
    make();
    ASSERT_TRUE(sheet->initialize());
    Calls activation;
    for (const std::string& c : log.take())
        if (c.ends_with("Active") || c.ends_with("Kill") || c.ends_with("Init")) activation.push_back(c);
    // A new page is initialised before the old one is left: "1:Init" stands before "0:Kill". The
    // last two entries are the return from page 2 to page 0.
    EXPECT_EQ(activation, (Calls{"0:Init", "0:Active", "1:Init", "0:Kill", "1:Active", "2:Init", "1:Kill",
                                 "2:Active", "2:Kill", "0:Active"}));
}

TEST_F(SheetCallsTest, StartInReadOnlyModeNeverEnablesPages)
{
    make();
    sheet->setReadOnly(true);
    ASSERT_TRUE(sheet->initialize());
    const Calls init = {"0:Init", "0:Load", "1:Init", "1:Load", "2:Init", "2:Load"};
    // Where a writable start enables the pages, this one repeats the read-only call: one round
    // before the unit is loaded and two after it.
    EXPECT_EQ(log.take(), join({init, kReadOnlyAll, kLoadAll, kReadOnlyAll, kReadOnlyAll}));
    for (const RecordingPage* p : pages) EXPECT_TRUE(p->readOnly());
}

TEST_F(SheetCallsTest, PageThatCannotBeCreatedStopsTheStart)
{
    // Template 21001 belongs to page 1. Its failure ends the start before it loads, and page 2 is
    // not even initialised.
    configure = [](RecordingPage& p) { p.initResult = p.templateId() != 21001; };
    make();
    EXPECT_FALSE(sheet->initialize());
    EXPECT_EQ(log.take(), (Calls{"0:Init", "0:Load", "1:Init"}));
}

TEST_F(SheetCallsTest, WindowWhosePagesCannotBeMadeIsNotRunAndChangesNothing)
{
    configure = [](RecordingPage& p) { p.initResult = p.templateId() != 21002; };
    // The check box knows only on and off, so a store during the failed start would turn this 2
    // into 0 and be noticed below.
    record(1).functionSwitch = 2;
    // Taken after the record was changed; otherwise the 2 itself would count as a change.
    session.takeSnapshot();
    make();
    EXPECT_EQ(sheet->Run(false, 1), 2); // the scripted modal runner fails on any dialog run
    EXPECT_EQ(record(1).functionSwitch, 2);
    EXPECT_TRUE(session.isUnchanged());
}

TEST_F(SheetCallsTest, UnitChangeChecksStoresSelectsAndLoads)
{
    open();
    chooseUnit(2);
    // The old unit is checked and stored before the new one is loaded, since loading replaces what
    // the pages hold. Enabling comes last because it depends on the switch of the new unit.
    EXPECT_EQ(log.take(), join({kCheckAll, kSaveAll, kLoadAll, enableAll(false)}));
    EXPECT_EQ(session.selectedUnit(), 2u);
}

TEST_F(SheetCallsTest, UnitChangeStoresIntoThePreviousUnit)
{
    configure = [this](RecordingPage& p) {
        // Notes which unit is selected at the moment of the store. Unit 1 is expected; had the
        // selection moved first, the value would be 3.
        p.onSave = [this, &p] { p.setProperty("savedInto", session.selectedUnitNumber()); };
    };
    open();
    chooseUnit(1);
    for (const RecordingPage* p : pages) EXPECT_EQ(p->property("savedInto").toInt(), 1);
}

TEST_F(SheetCallsTest, RefusedCheckKeepsThePreviousUnitSelected)
{
    configure = [this](RecordingPage& p) {
        if (p.templateId() != 21000) return;
        // The page shows its own message before it refuses. The single box counted below proves
        // that the sheet adds none.
        p.onCheck = [this] {
            seams.prompter.show(nullptr,
                                {"page message", "", MsgIcon::Warning, MsgButtons::Ok, MsgAnswer::Ok});
            return false;
        };
    };
    open();
    seams.prompter.answer(MsgAnswer::Ok);
    chooseUnit(2);
    // The first refusal ends the sequence: pages 1 and 2 are not checked and nothing is stored.
    EXPECT_EQ(log.take(), (Calls{"0:Check"}));
    ASSERT_EQ(seams.prompter.boxes().size(), 1u);
    EXPECT_EQ(seams.prompter.boxes()[0].request.text, "page message");
    // The click had already moved the selector to entry 2, so the sheet has to set it back to
    // match the session.
    EXPECT_EQ(selector()->currentIndex(), 0);
    EXPECT_EQ(session.selectedUnit(), 0u);
}

TEST_F(SheetCallsTest, FunctionClickEnablesPagesWithTheActivePage)
{
    open();
    tabs()->setCurrentIndex(2);
    // Drops whatever the tab change logged, leaving only the calls of the click.
    log.take();
    QTest::mouseClick(functionCheck(), Qt::LeftButton);
    EXPECT_EQ(log.take(), enableAll(true, 2));
    EXPECT_TRUE(pages[1]->functionEnabled);
}

TEST_F(SheetCallsTest, OkChecksThenStoresAndEndsWithOne)
{
    open();
    QTest::mouseClick(button(CSheetFtpMain::kOkId), Qt::LeftButton);
    // Storing starts only after the last page has agreed, so a refusal cannot leave a record half
    // stored.
    EXPECT_EQ(log.take(), join({kCheckAll, kSaveAll}));
    EXPECT_TRUE(closedWith(QDialog::Accepted));
}

TEST_F(SheetCallsTest, OkRefusedByAPageKeepsTheWindowOpen)
{
    configure = [](RecordingPage& p) {
        if (p.templateId() == 21001) p.onCheck = [] { return false; };
    };
    open();
    QTest::mouseClick(button(CSheetFtpMain::kOkId), Qt::LeftButton);
    // Page 1 refuses, so page 2 is not asked and no Save follows.
    EXPECT_EQ(log.take(), (Calls{"0:Check", "1:Check"}));
    EXPECT_TRUE(sheet->isVisible());
}

TEST_F(SheetCallsTest, CancelWithoutChangeStoresAndClosesAtOnce)
{
    open();
    QTest::mouseClick(button(CSheetFtpMain::kCancelId), Qt::LeftButton);
    // Cancel stores without checking, because the comparison with the snapshot needs the edits in
    // the record. Nothing differs here, so no question is asked.
    EXPECT_EQ(log.take(), kSaveAll);
    EXPECT_TRUE(closedWith(QDialog::Rejected));
    EXPECT_TRUE(seams.prompter.boxes().empty());
}

TEST_F(SheetCallsTest, CancelQuestionYesRunsOk)
{
    open();
    QTest::mouseClick(functionCheck(), Qt::LeftButton);
    log.take();
    seams.prompter.answer(MsgAnswer::Yes);
    QTest::mouseClick(button(CSheetFtpMain::kCancelId), Qt::LeftButton);
    // The first Save round belongs to Cancel itself. Yes then runs the whole OK sequence, which
    // checks and stores again.
    EXPECT_EQ(log.take(), join({kSaveAll, kCheckAll, kSaveAll}));
    EXPECT_TRUE(closedWith(QDialog::Accepted));
}

TEST_F(SheetCallsTest, UnitChangeInReadOnlyModeNeitherChecksNorEnables)
{
    open(true);
    chooseUnit(1);
    // The Save calls still come in read-only mode, but the checks are left out, and two read-only
    // rounds stand where a writable sheet enables its pages.
    EXPECT_EQ(log.take(), join({kSaveAll, kLoadAll, kReadOnlyAll, kReadOnlyAll}));
    EXPECT_EQ(session.selectedUnit(), 1u);
}

} // namespace
} // namespace wexftp::ui::test
