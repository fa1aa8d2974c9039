// The file transfer dialog: its panels in the four cases, the path displays,
// loading (also of entries the dialog never wrote), storing, read-only.
#include "support/entry_builder.h"
#include "transfer_dialog_fixture.h"

#include "rules/path_text.h"
#include "support/small_screen.h"
#include "ui/controls/wex_edit.h"
#include "ui/kit/templates/dialog_units.h"
#include "ui/transfer/dlg_ftp_device_setting.h"
#include "ui/transfer/dlg_ftp_source_file_setting.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <cstring>

namespace wexftp::ui::test {
namespace {

// Runs the file transfer dialog on entries of a unit's record and checks which panel it shows, how
// the displayed paths follow the choices, and what OK, Cancel and read-only mode leave in the
// record. A test prepares an entry by its transfer ID and hands run a function that drives the
// open dialog and ends with an action that closes it. The stored entry is examined after run has
// returned. Message boxes that should appear are registered before the run in which they come, and
// the parameterized suites repeat one course of actions over several entries, keys or panel cases.
struct PanelCase {
    const char* name;
    bool device;
    bool get;
    Dialog::Panel panel;
    // False only for a get of devices, where the panel takes the place of the hidden destination
    // group.
    bool destinationShown;
    int panelPlaceId; // the panel's top-left corner is this control's
};

// Holds the layout check shared by both tests, so a case loaded from an entry and the same case
// reached by clicks have to look alike.
class PanelCases : public TransferDialogTest, public ::testing::WithParamInterface<PanelCase> {
protected:
    static void expectCase(const Dialog& d, const PanelCase& c)
    {
        const bool source = c.panel == Dialog::Panel::Source;
        EXPECT_EQ(d.sourcePanel().isVisible(), source);
        EXPECT_EQ(d.devicePanel().isVisible(), !source);
        for (int id :
             {cid::file_transfer_dialog::kDestinationGroup, cid::file_transfer_dialog::kDestinationLabel,
              cid::file_transfer_dialog::kDestinationFolder, cid::file_transfer_dialog::kDestinationPath})
            EXPECT_EQ(ctl(d, id).isVisible(), c.destinationShown) << id;
        // The panels are of different classes, so one branch is cast to the common base and the
        // other converts to it.
        const QWidget& panel = source ? static_cast<const QWidget&>(d.sourcePanel()) : d.devicePanel();
        const QWidget* place = findControl(&d, c.panelPlaceId);
        // A failing ASSERT leaves only this helper. The calling function goes on and still closes
        // the dialog.
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(panel.pos(), place->pos());
        const DialogUnits u = DialogUnits::of(d);
        const QWidget& cancel = ctl(d, cid::file_transfer_dialog::kCancel);
        // QRect::bottom() is y + height - 1, hence the + 1: a panel at y 50 with a height of 100
        // has its bottom at 149, and the first row below it is 150. Three gaps of 4 units and the
        // button's height follow.
        EXPECT_EQ(d.height(), panel.geometry().bottom() + 1 + 3 * u.y(4) + cancel.height());
        EXPECT_EQ(d.minimumHeight(), d.height());
        EXPECT_EQ(d.minimumWidth(), u.x(282));
        // Cancel 4 units from the bottom, OK beside it.
        EXPECT_EQ(cancel.geometry().bottom() + 1, d.height() - u.y(4));
        EXPECT_EQ(ctl(d, cid::file_transfer_dialog::kOk).y(), cancel.y());
        EXPECT_TRUE(wexftp::test::fitsSmallScreen(d.size())) << d.width() << "x" << d.height();
    }
};

TEST_P(PanelCases, StoredEntryOpensWithItsPanelInPlace)
{
    const PanelCase& c = GetParam();
    // 2 is the number of a configured server, and the case adds the device and get flags to the
    // same byte.
    entry(3).transferFlags =
        static_cast<std::uint8_t>(2 | (c.device ? FTP_TRANS_DEVICE : 0) | (c.get ? FTP_TRANS_GET : 0));
    setSourcePath(entry(3), "/MMC/a.csv");
    run(3, [&](Dialog& d) {
        EXPECT_EQ(d.shownPanel(), c.panel);
        expectCase(d, c);
        click(d, cid::file_transfer_dialog::kCancel);
    });
}

TEST_P(PanelCases, ClickingTheRadiosSwitchesPanelsAndHeight)
{
    const PanelCase& c = GetParam();
    run(3, [&](Dialog& d) {
        // From each of the other cases to this one.
        for (const bool device : {false, true})
            for (const bool get : {false, true}) {
                // The loops produce all four starting cases, so one round starts from the target
                // itself and checks that choosing it again moves nothing.
                choose(d, device, get);
                choose(d, c.device, c.get);
                expectCase(d, c);
            }
        click(d, cid::file_transfer_dialog::kCancel);
    });
}

// A get of devices has no destination to enter. Its group is hidden, and the source panel moves up
// to the group's corner, while the other three cases use the regular panel place.
INSTANTIATE_TEST_SUITE_P(Cases, PanelCases,
                         ::testing::Values(PanelCase{"FilePut", false, false, Dialog::Panel::Source, true,
                                                     cid::file_transfer_dialog::kPanelPlace},
                                           PanelCase{"FileGet", false, true, Dialog::Panel::Source, true,
                                                     cid::file_transfer_dialog::kPanelPlace},
                                           PanelCase{"DevicePut", true, false, Dialog::Panel::Device, true,
                                                     cid::file_transfer_dialog::kPanelPlace},
                                           PanelCase{"DeviceGet", true, true, Dialog::Panel::Source, false,
                                                     cid::file_transfer_dialog::kDestinationGroup}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(TransferDialogTest, CaptionNamesUnitAndTransferId)
{
    run(3, [](Dialog& d) {
        // The ID in the caption is the index passed to run, without 1 added.
        EXPECT_EQ(d.windowTitle(), QStringLiteral("FTP文件传输设定(单元No.5 传输ID: 3)"));
        EXPECT_FALSE(d.windowIcon().isNull());
        click(d, cid::file_transfer_dialog::kCancel);
    });
}

TEST_F(TransferDialogTest, ServerComboListsConfiguredServersWithTheirLabels)
{
    run(0, [](Dialog& d) {
        auto& combo = ctl<QComboBox>(d, cid::file_transfer_dialog::kServerCombo);
        ASSERT_EQ(combo.count(), 2);
        EXPECT_EQ(combo.itemText(0), QStringLiteral("0:192.168.1.10"));
        // Only configured servers have a row, so server 2 stands at position 1. The number in
        // front of the colon, not the position, names the server.
        EXPECT_EQ(combo.itemText(1), QStringLiteral("2:ftp.example.com"));
        click(d, cid::file_transfer_dialog::kCancel);
    });
}

TEST_F(TransferDialogTest, DisplaysFollowServerDirectionAndTyping)
{
    setDestinationPath(entry(1), "/data/out");
    setSourcePath(entry(1), "/MMC/a.csv");
    entry(1).transferFlags = 2;
    run(1, [](Dialog& d) {
        // Server 2 has the root /data/, so the stored /data/out splits into that root and the out
        // shown in the edit. The display beside it puts the root back and marks the server's side
        // with ~.
        EXPECT_EQ(text(d, cid::file_transfer_dialog::kDestinationFolder), QStringLiteral("out"));
        EXPECT_EQ(text(d, cid::file_transfer_dialog::kDestinationPath), QStringLiteral("~/data/out"));
        EXPECT_EQ(text(d, cid::source_file_panel::kSourceFile), QStringLiteral("a.csv"));
        EXPECT_EQ(text(d, cid::source_file_panel::kSourcePath), QStringLiteral("/MMC/a.csv"));

        auto& combo = ctl<QComboBox>(d, cid::file_transfer_dialog::kServerCombo);
        combo.setFocus();
        // One row up is server 0, whose root is a plain slash. In a put only the destination lies
        // on the server, so the source display has to stay as it was.
        QTest::keyClick(&combo, Qt::Key_Up);
        EXPECT_EQ(combo.currentIndex(), 0);
        EXPECT_EQ(text(d, cid::file_transfer_dialog::kDestinationPath), QStringLiteral("~/out"));
        EXPECT_EQ(text(d, cid::source_file_panel::kSourcePath), QStringLiteral("/MMC/a.csv"));

        // The direction swaps the sides: the destination now lies below /MMC/ and the source below
        // the server's root. The names in the edits stay.
        click(d, cid::file_transfer_dialog::kDirectionGet);
        EXPECT_EQ(text(d, cid::file_transfer_dialog::kDestinationPath), QStringLiteral("/MMC/out"));
        EXPECT_EQ(text(d, cid::source_file_panel::kSourcePath), QStringLiteral("~/a.csv"));
        // Back on server 2, it is now the source that gains /data/, because a get reads from the
        // server.
        QTest::keyClick(&combo, Qt::Key_Down);
        EXPECT_EQ(text(d, cid::source_file_panel::kSourcePath), QStringLiteral("~/data/a.csv"));

        // The displays follow the typing at once, without OK. A folder with a slash inside and a
        // name with a wildcard are shown as typed.
        retype(d, cid::file_transfer_dialog::kDestinationFolder, QStringLiteral("in/new"));
        EXPECT_EQ(text(d, cid::file_transfer_dialog::kDestinationPath), QStringLiteral("/MMC/in/new"));
        retype(d, cid::source_file_panel::kSourceFile, QStringLiteral("b?.csv"));
        EXPECT_EQ(text(d, cid::source_file_panel::kSourcePath), QStringLiteral("~/data/b?.csv"));
        // What was typed under get is kept on the way back to put; only the parts in front of the
        // names are exchanged.
        click(d, cid::file_transfer_dialog::kDirectionPut);
        EXPECT_EQ(text(d, cid::file_transfer_dialog::kDestinationPath), QStringLiteral("~/data/in/new"));
        EXPECT_EQ(text(d, cid::source_file_panel::kSourcePath), QStringLiteral("/MMC/b?.csv"));
        click(d, cid::file_transfer_dialog::kCancel);
    });
}

TEST_F(TransferDialogTest, TheEditsTakeAtMost248Bytes)
{
    run(0, [](Dialog& d) {
        for (int id : {cid::file_transfer_dialog::kDestinationFolder, cid::source_file_panel::kSourceFile}) {
            // 250 letters are two too many. Each letter a is one byte, so the number of characters
            // left equals the number of bytes.
            retype(d, id, QString(250, QLatin1Char('a')));
            EXPECT_EQ(text(d, id).size(), 248) << id;
        }
        click(d, cid::file_transfer_dialog::kCancel);
    });
}

// The next widget after w in the focus chain that the Tab key stops at.
QWidget* nextTabStop(QWidget* w)
{
    // Looks at the focus policy alone, so hidden and disabled widgets count as stops, unlike with
    // a real Tab key. The step comes before the test, so the search starts behind w. The chain is
    // a ring and the loop ends as long as one widget in it takes Tab.
    do w = w->nextInFocusChain();
    while ((w->focusPolicy() & Qt::TabFocus) == 0);
    return w;
}

TEST_F(TransferDialogTest, PanelsComeRightAfterTheDestinationDisplayInTheTabOrder)
{
    run(0, [](Dialog& d) {
        QWidget* w = nextTabStop(&ctl(d, cid::file_transfer_dialog::kDestinationPath));
        EXPECT_EQ(w, static_cast<QWidget*>(d.sourcePanel().sourceEdit()));
        while (d.sourcePanel().isAncestorOf(w) || d.devicePanel().isAncestorOf(w)) w = nextTabStop(w);
        // The loop above stops at the first Tab stop outside both panels, the hidden one included.
        // A dialog control placed between the panels in the chain would turn up here instead of
        // OK.
        EXPECT_EQ(w, &ctl(d, cid::file_transfer_dialog::kOk));
        EXPECT_EQ(nextTabStop(w), &ctl(d, cid::file_transfer_dialog::kCancel));
        // The user's Tab key from the display goes into the shown panel.
        ctl(d, cid::file_transfer_dialog::kDestinationPath).setFocus();
        QTest::keyClick(focused(), Qt::Key_Tab);
        EXPECT_EQ(focused(), static_cast<QWidget*>(d.sourcePanel().sourceEdit()));
        click(d, cid::file_transfer_dialog::kCancel);
    });
}

TEST_F(TransferDialogTest, ResizingKeepsButtonsGroupAndSourcePanelAtTheirEdges)
{
    run(0, [](Dialog& d) {
        const DialogUnits u = DialogUnits::of(d);
        d.resize(d.width() + 120, d.height() + 40);
        // Work that the resize has queued is finished before the positions are read.
        QApplication::processEvents();
        const QRect cancel = ctl(d, cid::file_transfer_dialog::kCancel).geometry();
        // QRect::right() is the last column inside, so right() + 1 is the edge that the gap of 4
        // units is measured from.
        EXPECT_EQ(cancel.right() + 1, d.width() - u.x(4));
        EXPECT_EQ(cancel.bottom() + 1, d.height() - u.y(4));
        EXPECT_EQ(ctl(d, cid::file_transfer_dialog::kOk).geometry().right() + 1, cancel.left() - u.x(4));
        const QRect group = ctl(d, cid::file_transfer_dialog::kDestinationGroup).geometry();
        EXPECT_EQ(group.right(), cancel.right());
        EXPECT_EQ(ctl(d, cid::file_transfer_dialog::kDestinationFolder).geometry().right() + 1,
                  group.right() + 1 - u.x(4));
        EXPECT_EQ(ctl(d, cid::file_transfer_dialog::kDestinationPath).geometry().right(),
                  ctl(d, cid::file_transfer_dialog::kDestinationFolder).geometry().right());
        EXPECT_EQ(d.sourcePanel().geometry().right() + 1, d.width());
        // A smaller window than the panel needs is not allowed.
        d.resize(10, 10);
        // The size falls back to the minimum, whose height depends on the panel currently shown.
        EXPECT_EQ(d.size(), d.minimumSize());
        click(d, cid::file_transfer_dialog::kCancel);
    });
}

TEST_F(TransferDialogTest, PutToTheServerStoresRootAndFolderWithoutATrailingSlash)
{
    run(4, [](Dialog& d) {
        auto& combo = ctl<QComboBox>(d, cid::file_transfer_dialog::kServerCombo);
        combo.setFocus();
        // Moves from server 0, the first row, to server 2, which is why the folder typed next
        // appears below /data/.
        QTest::keyClick(&combo, Qt::Key_Down);
        retype(d, cid::file_transfer_dialog::kDestinationFolder, QStringLiteral("out"));
        EXPECT_EQ(text(d, cid::file_transfer_dialog::kDestinationPath), QStringLiteral("~/data/out"));
        retype(d, cid::source_file_panel::kSourceFile, QStringLiteral("data/a*.csv"));
        click(d, cid::file_transfer_dialog::kOk);
    });
    const FtpFileTransSetting& e = entry(4);
    EXPECT_EQ(e.enableFlag, 1);
    // The byte holds just the server number, since a put of a file adds no flag.
    EXPECT_EQ(e.transferFlags, 2);
    // The root already ends with a slash, so root and folder join as /data/ + out. The source gets
    // /MMC/ in front of the typed data/a*.csv.
    EXPECT_EQ(destinationPath(e), "/data/out");
    EXPECT_EQ(sourcePath(e), "/MMC/data/a*.csv");
    EXPECT_TRUE(seams.prompter.boxes().empty());
}

TEST_F(TransferDialogTest, GetOfAFileWithDeleteSourceStoresBothSidesAndBit6)
{
    run(2, [](Dialog& d) {
        choose(d, false, true);
        retype(d, cid::file_transfer_dialog::kDestinationFolder, QStringLiteral("IN"));
        retype(d, cid::source_file_panel::kSourceFile, QStringLiteral("logs/a.csv"));
        click(d, cid::source_file_panel::kDeleteSource);
        click(d, cid::file_transfer_dialog::kOk);
    });
    const FtpFileTransSetting& e = entry(2);
    // Server 0 adds nothing to the byte, so the two flags are all it holds. Both paths have
    // changed sides compared with a put: the destination gets /MMC/, the source the server's root
    // slash.
    EXPECT_EQ(e.transferFlags, FTP_TRANS_GET | FTP_TRANS_DELETE_SOURCE);
    EXPECT_EQ(destinationPath(e), "/MMC/IN");
    EXPECT_EQ(sourcePath(e), "/logs/a.csv");
}

struct MnemonicCase {
    const char* name;
    Qt::Key key;
    std::uint8_t flags; // byte 1 after OK
};

class MnemonicThenEnter : public TransferDialogTest, public ::testing::WithParamInterface<MnemonicCase> {};

TEST_P(MnemonicThenEnter, TheChoiceIsStoredByAnEnterPressedAtOnce)
{
    const MnemonicCase& c = GetParam();
    entry(4).transferFlags = 2;
    setDestinationPath(entry(4), "/data/out");
    setSourcePath(entry(4), "/MMC/a.csv");
    // The second key goes to whatever has the focus after the mnemonic. Enter has to work as OK
    // from there, storing the choice and closing the dialog.
    run(4, [&](Dialog&) {
        // No event loop runs between the two keys, as when they come quickly.
        wexftp::test::keyToFocus(c.key, Qt::AltModifier);
        wexftp::test::keyToFocus(Qt::Key_Return);
    });
    EXPECT_EQ(entry(4).transferFlags, c.flags);
    EXPECT_EQ(entry(4).enableFlag, 1);
}

// Both cases start from a file put on server 2, so exactly one flag is added to the 2.
INSTANTIATE_TEST_SUITE_P(Cases, MnemonicThenEnter,
                         ::testing::Values(MnemonicCase{"DeleteSource", Qt::Key_E,
                                                        2 | FTP_TRANS_DELETE_SOURCE},
                                           MnemonicCase{"Get", Qt::Key_T, 2 | FTP_TRANS_GET}),
                         [](const auto& param) { return std::string(param.param.name); });

// A radio button's mnemonic puts the focus on the button it checked: also on
// one that was no Tab stop before, and when the change of panel hid the
// field that had the focus.
TEST_F(TransferDialogTest, ARadioMnemonicPutsTheFocusOnTheButtonItChecks)
{
    struct Case {
        const char* name;
        bool device;
        int focusedField; // in the panel shown at first
        Qt::Key key;
        int radio;
    };
    // In three cases the shown panel is exchanged, which hides the field that has the focus.
    // FilePutToGet keeps the source panel visible, and the focus has to leave the field there too.
    const Case cases[] = {
        {"DevicePutToGet", true, cid::device_panel::kDeviceNumber, Qt::Key_T,
         cid::file_transfer_dialog::kDirectionGet},
        {"DevicesToFile", true, cid::device_panel::kDeviceNumber, Qt::Key_F,
         cid::file_transfer_dialog::kObjectFile},
        {"FilePutToGet", false, cid::source_file_panel::kSourceFile, Qt::Key_T,
         cid::file_transfer_dialog::kDirectionGet},
        {"FileToDevices", false, cid::source_file_panel::kSourceFile, Qt::Key_D,
         cid::file_transfer_dialog::kObjectDevice},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The entry is set anew for each case, so the panel with the focused field is shown and
        // the button in question starts unchecked.
        entry(2) = c.device ? wexftp::test::TransferEntry::devicePut(6, 100).destination("/dev").count(10)
                            : wexftp::test::TransferEntry::filePut("/data/out", "/MMC/a.csv");
        run(2, [&](Dialog& d) {
            ctl(d, c.focusedField).setFocus();
            // Both conditions have to hold before the key is pressed. With the focus elsewhere, or
            // the button already checked, the later checks would prove nothing.
            ASSERT_EQ(focused(), &ctl(d, c.focusedField));
            ASSERT_FALSE(ctl<QRadioButton>(d, c.radio).isChecked());
            wexftp::test::keyToFocus(c.key, Qt::AltModifier);
            EXPECT_TRUE(ctl<QRadioButton>(d, c.radio).isChecked());
            EXPECT_EQ(focused(), &ctl(d, c.radio));
            d.reject();
        });
    }
}

TEST_F(TransferDialogTest, GetOfDevicesStoresNoDestinationAndOnlyTheSourceFile)
{
    // The old destination and the delete flag are set on purpose: the first has to be gone after
    // OK, the second has to survive.
    setDestinationPath(entry(5), "/MMC/old");
    entry(5).transferFlags = FTP_TRANS_DELETE_SOURCE;
    run(5, [](Dialog& d) {
        choose(d, true, true);
        // A bad folder is not checked: the group is hidden.
        retype(d, cid::file_transfer_dialog::kDestinationFolder, QStringLiteral("a*b"));
        retype(d, cid::source_file_panel::kSourceFile, QStringLiteral("in/timers.csv"));
        click(d, cid::file_transfer_dialog::kOk);
    });
    const FtpFileTransSetting& e = entry(5);
    // No click touched the delete box, so its flag comes from the loaded entry. The server number
    // is 0 and adds nothing.
    EXPECT_EQ(e.transferFlags, FTP_TRANS_GET | FTP_TRANS_DEVICE | FTP_TRANS_DELETE_SOURCE);
    // Neither the stored /MMC/old nor the a*b left in the hidden edit may come through.
    EXPECT_EQ(destinationPath(e), "");
    EXPECT_EQ(sourcePath(e), "/in/timers.csv");
    EXPECT_TRUE(seams.prompter.boxes().empty());
}

TEST_F(TransferDialogTest, SwitchingFromADevicePutToAFileClearsTheDevicePart)
{
    entry(6) = wexftp::test::TransferEntry::devicePut(6, 100).destination("/dev").count(10).sendFileName(
        "PROD", FileNameOptions::of(false, {NameStamp::Year}));
    run(6, [](Dialog& d) {
        click(d, cid::file_transfer_dialog::kObjectFile);
        retype(d, cid::source_file_panel::kSourceFile, QStringLiteral("a.csv"));
        click(d, cid::file_transfer_dialog::kOk);
    });
    // Built from the defaults and not from the old entry, so the device, its count, the send file
    // name and the name options all have to be back at their default bytes. Only the flag and the
    // two paths differ from the defaults.
    FtpFileTransSetting expected = defaultFileTrans();
    expected.enableFlag = 1;
    setDestinationPath(expected, "/dev");
    setSourcePath(expected, "/MMC/a.csv");
    EXPECT_EQ(std::memcmp(&entry(6), &expected, sizeof expected), 0);
}

TEST_F(TransferDialogTest, OkSwitchesOnAnEntryThatWasOff)
{
    FtpFileTransSetting& e = entry(7);
    setSourcePath(e, "/MMC/a.csv");
    setDestinationPath(e, "/x");
    e.enableFlag = 0;
    // OK alone, with nothing changed, has to raise the flag and leave the stored path as it was.
    run(7, [](Dialog& d) { click(d, cid::file_transfer_dialog::kOk); });
    EXPECT_EQ(entry(7).enableFlag, 1);
    EXPECT_EQ(destinationPath(entry(7)), "/x");
}

// Entries from a host or a file that the dialog never wrote.
struct BadEntry {
    const char* name;
    // Writes straight into the record, past the checks that OK makes, so it can leave states the
    // dialog would not store.
    std::function<void(FtpFileTransSetting&)> make;
    QString server;               // selected in the combo
    QString folder;               // the destination edit
    std::string stored;           // the destination path after OK
    std::uint8_t flags;           // byte 1 after OK
    // Null means that OK stores without a message. Where it is set, the box belongs to the second
    // run, the one that ends with OK.
    const char* report = nullptr; // the repair OK reports
};

class BadEntries : public TransferDialogTest, public ::testing::WithParamInterface<BadEntry> {};

TEST_P(BadEntries, OpenShowWhatTheyCanAndOkStoresASoundEntry)
{
    const BadEntry& c = GetParam();
    c.make(entry(8));
    // Copied after make, so it holds the bad entry. The dialog may show a different server, but
    // Cancel has to leave the bad bytes alone.
    const FtpClientUnitParam before = record();
    run(8, [&](Dialog& d) {
        EXPECT_EQ(ctl<QComboBox>(d, cid::file_transfer_dialog::kServerCombo).currentText(), c.server);
        EXPECT_EQ(text(d, cid::file_transfer_dialog::kDestinationFolder), c.folder);
        click(d, cid::file_transfer_dialog::kCancel);
    });
    EXPECT_TRUE(sameBytes(record(), before)) << "Cancel changed the record";
    // Registered only after the first run, because opening and cancelling should report nothing.
    if (c.report != nullptr) seams.prompter.expect(c.report, MsgAnswer::Ok, MsgIcon::Information);
    // Opens the entry a second time; the first run left it unchanged, so OK meets the same bad
    // state.
    run(8, [&](Dialog& d) { click(d, cid::file_transfer_dialog::kOk); });
    EXPECT_EQ(destinationPath(entry(8)), c.stored);
    EXPECT_EQ(entry(8).transferFlags, c.flags);
    EXPECT_EQ(entry(8).enableFlag, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadEntries,
    ::testing::Values(BadEntry{"UnconfiguredServer",
                               [](FtpFileTransSetting& e) {
                                   // Server 1 is not configured and has no row. The dialog selects
                                   // the first row instead, and OK stores its number 0.
                                   e.transferFlags = 1;
                                   setDestinationPath(e, "/out");
                                   setSourcePath(e, "/MMC/a");
                               },
                               "0:192.168.1.10", "out", "/out", 0},
                      BadEntry{"ServerNumberAbove3WithStrayBit",
                               [](FtpFileTransSetting& e) {
                                   // The byte is 0x8E: 14 where a server number should be, and bit
                                   // 7 on top. The first row is selected and OK writes 0, so
                                   // neither part is carried over.
                                   e.transferFlags = 0x80 | 0x0E;
                                   setDestinationPath(e, "/out");
                                   setSourcePath(e, "/MMC/a");
                               },
                               "0:192.168.1.10", "out", "/out", 0},
                      BadEntry{"PathOutsideTheRoot",
                               [](FtpFileTransSetting& e) {
                                   // The path does not begin with /data/, the root of server 2, so
                                   // there is no root to cut off for the edit.
                                   e.transferFlags = 2;
                                   setDestinationPath(e, "/old/out");
                                   setSourcePath(e, "/MMC/a");
                               },
                               // Shown whole; the leading-slash repair on OK puts it below the root.
                               "2:ftp.example.com", "/old/out", "/data/old/out", 2,
                               "传输目的文件夹的开头字符 [/] 多余, 已经删除。\r\n"},
                      BadEntry{"RootWithoutItsTrailingSlash",
                               [](FtpFileTransSetting& e) {
                                   // /data is the root without its last slash. It counts as the
                                   // root with an empty folder, not as a folder named data, and OK
                                   // stores it with the slash.
                                   e.transferFlags = 2;
                                   setDestinationPath(e, "/data");
                                   setSourcePath(e, "/MMC/a");
                               },
                               "2:ftp.example.com", "", "/data/", 2}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(TransferDialogTest, UnterminatedPathsAreReadToTheirCapacityAndRefusedUntilShortened)
{
    FtpFileTransSetting& e = entry(8);
    // Both arrays are filled to the last byte, so no terminator ends the text and reading has to
    // stop at the array's size.
    std::memset(e.destinationPath, 'q', sizeof e.destinationPath);
    e.destinationPath[0] = '/';
    std::memset(e.sourcePath, 'q', sizeof e.sourcePath);
    const FtpClientUnitParam before = record();
    // The two refusals come one after the other. The source is checked first, and the destination
    // is reached only when the source has become short enough.
    seams.prompter.expect("传输源文件与[/MMC/]一致,必须设定在半角248个字符以内。");
    seams.prompter.expect("请设定半角248个字符以内的传输目的文件路径([/]+传输目的文件夹+传输源文件名)。");
    run(8, [&](Dialog& d) {
        // The leading slash is the root of server 0 and is cut off, which leaves 247 of 248 bytes.
        // The source does not begin with /MMC/, so all its 248 are shown.
        EXPECT_EQ(text(d, cid::file_transfer_dialog::kDestinationFolder), QString(247, QLatin1Char('q')));
        EXPECT_EQ(text(d, cid::source_file_panel::kSourceFile), QString(248, QLatin1Char('q')));
        click(d, cid::file_transfer_dialog::kOk);
        EXPECT_TRUE(d.isVisible());
        // The source now passes, but the slash, 247 letters and the file name come to at least 249
        // bytes, so the next OK stops at the destination.
        retype(d, cid::source_file_panel::kSourceFile, QStringLiteral("a"));
        click(d, cid::file_transfer_dialog::kOk);
        EXPECT_TRUE(d.isVisible());
        // Compared before the last correction: a refused OK may not have stored the side that was
        // already valid.
        EXPECT_TRUE(sameBytes(record(), before));
        retype(d, cid::file_transfer_dialog::kDestinationFolder, QStringLiteral("out"));
        click(d, cid::file_transfer_dialog::kOk);
    });
    EXPECT_EQ(destinationPath(entry(8)), "/out");
    EXPECT_EQ(sourcePath(entry(8)), "/MMC/a");
}

TEST_F(TransferDialogTest, ReadOnlyShowsTheEntryAndStoresNothing)
{
    setDestinationPath(entry(0), "/out");
    setSourcePath(entry(0), "/MMC/a.csv");
    // OK sets this flag to 1, so a 2 that is still there afterwards shows that nothing was stored.
    entry(0).enableFlag = 2;
    const FtpClientUnitParam before = record();
    const int result = run(
        0,
        [](Dialog& d) {
            EXPECT_EQ(text(d, cid::file_transfer_dialog::kDestinationFolder), QStringLiteral("out"));
            // The list includes controls of the hidden device panel. isEnabled answers for hidden
            // widgets too, so both panels are covered in one pass.
            for (int id :
                 {cid::file_transfer_dialog::kServerCombo, cid::file_transfer_dialog::kDirectionPut,
                  cid::file_transfer_dialog::kDirectionGet, cid::file_transfer_dialog::kObjectFile,
                  cid::file_transfer_dialog::kObjectDevice, cid::file_transfer_dialog::kDestinationFolder,
                  cid::file_transfer_dialog::kDestinationPath, cid::file_transfer_dialog::kServerLabel,
                  cid::file_transfer_dialog::kDestinationLabel, cid::file_transfer_dialog::kOk,
                  cid::source_file_panel::kSourceFile, cid::source_file_panel::kSourcePath,
                  cid::source_file_panel::kSourceLabel, cid::source_file_panel::kDeleteSource,
                  cid::source_file_panel::kWildcardNote, cid::device_panel::kSendFileName,
                  cid::device_panel::kDeviceType})
                EXPECT_FALSE(ctl(d, id).isEnabled()) << id;
            EXPECT_TRUE(ctl(d, cid::file_transfer_dialog::kCancel).isEnabled());
            EXPECT_EQ(focused(), &ctl(d, cid::file_transfer_dialog::kCancel));
            // The key goes to the dialog itself. With OK disabled and the focus on Cancel, it has
            // to close the dialog as rejected.
            QTest::keyClick(&d, Qt::Key_Return);
        },
        true);
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_TRUE(sameBytes(record(), before));
}

} // namespace
} // namespace wexftp::ui::test
