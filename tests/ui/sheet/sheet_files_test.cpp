// Save settings and Read settings of the sheet.
#include "sheet_fixture.h"

#include "file/settings_file.h"
#include "text/string_table.h"

#include <QTemporaryDir>
#include <cstring>
#include <fstream>

namespace wexftp::ui::test {
namespace {

using Calls = std::vector<std::string>;

class SheetFilesTest : public SheetTest {
protected:
    std::filesystem::path file(const char* name) const
    {
        return std::filesystem::path(dir.path().toStdString()) / name;
    }
    // A settings file holding rec.
    std::filesystem::path settingsFile(const FtpClientUnitParam& rec)
    {
        const auto path = file("unit.fcb");
        EXPECT_EQ(writeSettingsFile(path, rec), kFileOk);
        return path;
    }
    void clickSave() { QTest::mouseClick(button(cid::sheet_layout::kSaveButton), Qt::LeftButton); }
    void clickRead() { QTest::mouseClick(button(cid::sheet_layout::kReadButton), Qt::LeftButton); }
    void expectOneBox(int stringId)
    {
        ASSERT_EQ(seams.prompter.boxes().size(), 1u);
        const MessageBoxRequest& box = seams.prompter.boxes()[0].request;
        EXPECT_EQ(box.text, loadString(stringId));
        EXPECT_EQ(box.title, loadString(21010));
        EXPECT_EQ(box.icon, MsgIcon::Warning);
        EXPECT_EQ(box.buttons, MsgButtons::Ok);
    }

    QTemporaryDir dir;
};

TEST_F(SheetFilesTest, SaveChecksStoresThenWritesTheSelectedRecord)
{
    // Index 1 is the unit numbered 3, hence record(3) here and below.
    session.selectUnit(1);
    setAddress(server(record(3), 0), "10.0.0.1");
    open();
    // Turns the switch on in the window only. The 1 found in the file later proves that the store
    // comes before the write.
    QTest::mouseClick(functionCheck(), Qt::LeftButton);
    log.take();
    seams.fileDialogs.choose(file("out.fcb"));
    clickSave();
    EXPECT_EQ(log.take(), (Calls{"0:Check", "1:Check", "2:Check", "0:Save", "1:Save", "2:Save"}));
    ASSERT_EQ(seams.fileDialogs.dialogs().size(), 1u);
    EXPECT_TRUE(seams.fileDialogs.dialogs()[0].request.confirmOverwrite);
    EXPECT_EQ(seams.fileDialogs.dialogs()[0].request.defaultExtension, loadString(21098));
    FtpClientUnitParam back = defaultRecord();
    ASSERT_EQ(readSettingsFile(file("out.fcb"), back), kFileOk);
    // Compares the whole record byte by byte, so the address set above is covered as well as the
    // switch.
    EXPECT_TRUE(sameBytes(back, record(3)));
    EXPECT_EQ(back.functionSwitch, 1);
    EXPECT_TRUE(seams.prompter.boxes().empty());
}

TEST_F(SheetFilesTest, SaveRefusedByAPageOpensNoDialog)
{
    configure = [](RecordingPage& p) {
        // Page 0 refuses, so the save ends before a file name is asked for.
        if (p.templateId() == 21000) p.onCheck = [] { return false; };
    };
    open();
    clickSave();
    EXPECT_EQ(log.take(), (Calls{"0:Check"}));
    EXPECT_TRUE(seams.fileDialogs.dialogs().empty());
}

TEST_F(SheetFilesTest, SaveCancelledShowsNothing)
{
    open();
    seams.fileDialogs.cancel();
    clickSave();
    // Giving up the dialog is not a failure, so no warning appears.
    EXPECT_TRUE(seams.prompter.boxes().empty());
}

TEST_F(SheetFilesTest, SaveThatFailsWarns)
{
    open();
    // The folder does not exist, so the file cannot be written.
    seams.fileDialogs.choose(file("missing-folder") / "out.fcb");
    seams.prompter.answer(MsgAnswer::Ok);
    clickSave();
    expectOneBox(21100);
    EXPECT_TRUE(sheet->isVisible());
}

TEST_F(SheetFilesTest, ReadReplacesTheRecordAndReloadsWithoutCheckingOrStoring)
{
    FtpClientUnitParam fromFile = defaultRecord();
    fromFile.functionSwitch = 1;
    setAddress(server(fromFile, 1), "ftp.example.com");
    const auto path = settingsFile(fromFile);
    // This number lies in the unit's data beside the record. Reading must replace the record alone
    // and leave the 7 in place.
    session.workingUnit(1).attachedNumber = 7;
    open();
    seams.fileDialogs.choose(path);
    clickRead();
    // No Check and no Save appear: a store at this point would write the old page contents over
    // the record just read. The enabling round says on because the switch came from the file.
    EXPECT_EQ(log.take(),
              (Calls{"0:Load", "1:Load", "2:Load", "0:Enable(on,active)", "1:Enable(on)", "2:Enable(on)"}));
    EXPECT_TRUE(sameBytes(record(1), fromFile));
    EXPECT_EQ(session.workingUnit(1).attachedNumber, 7);
    EXPECT_TRUE(functionCheck()->isChecked());
    EXPECT_FALSE(seams.fileDialogs.dialogs()[0].request.confirmOverwrite);
    EXPECT_TRUE(seams.prompter.boxes().empty());
}

TEST_F(SheetFilesTest, ReadOfABadFileWarnsAndKeepsTheRecord)
{
    // Each length, the empty file included, must be refused with the same warning.
    const std::vector<std::size_t> sizes = {0, 10321, 10323};
    for (const std::size_t size : sizes) {
        SCOPED_TRACE(size);
        const auto path = file("bad.fcb");
        // The path is the same in each round, so the previous contents have to be truncated.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << std::string(size, 'x');
        // A switch that is on makes the record differ from a default one, so a reset would be
        // noticed as well as an overwrite.
        record(1).functionSwitch = 1;
        const FtpClientUnitParam before = record(1);
        open();
        log.take();
        seams.fileDialogs.choose(path);
        seams.prompter.answer(MsgAnswer::Ok);
        clickRead();
        // A missing file gives this same message.
        expectOneBox(21101);
        EXPECT_TRUE(sameBytes(record(1), before));
        // A refused file must not make the pages reload.
        EXPECT_TRUE(log.take().empty());
        // The next round again expects exactly one box, so the boxes of this round have to go.
        seams.prompter.reset();
    }
}

TEST_F(SheetFilesTest, ReadOfAMissingFileWarns)
{
    open();
    seams.fileDialogs.choose(file("nothing-here.fcb"));
    seams.prompter.answer(MsgAnswer::Ok);
    clickRead();
    expectOneBox(21101);
}

TEST_F(SheetFilesTest, ReadCancelledDoesNothing)
{
    open();
    // Copied after open, so that only changes made by the click can show up.
    const FtpClientUnitParam before = record(1);
    seams.fileDialogs.cancel();
    clickRead();
    EXPECT_TRUE(seams.prompter.boxes().empty());
    EXPECT_TRUE(log.take().empty());
    EXPECT_TRUE(sameBytes(record(1), before));
}

} // namespace
} // namespace wexftp::ui::test
