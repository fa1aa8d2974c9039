// Every refusal of the file transfer dialog's OK, in the order the checks
// run: the box (text and icon), where the focus goes, the dialog staying
// open and the record untouched; and the accepted cases at the boundaries.
#include "transfer_dialog_fixture.h"
#include "ui/kit/fixes/title_fit.h"

#include "support/case_name.h"

#include <QComboBox>
#include <optional>

namespace wexftp::ui::test {
namespace {

// A double-byte character of the code page, as the user types it.
QString ch(const char* bytes) { return toQString(bytes); }
QString run(char c, int n) { return QString(n, QLatin1Char(c)); }

struct RefusalCase {
    const char* name;
    bool device;
    bool get;
    QString folder;
    QString source;      // typed into the source panel when it is shown
    const char* report;  // information box of a repair before the refusal, or nullptr
    const char* message; // nullptr: accepted
    MsgIcon icon = MsgIcon::Warning;
    int focus = 0; // control with the focus afterwards
};

class OkRefusals : public TransferDialogTest, public ::testing::WithParamInterface<RefusalCase> {
protected:
    void SetUp() override
    {
        TransferDialogTest::SetUp();
        // A device PUT the device panel accepts: D100, ten words, file "PROD".
        FtpFileTransSetting& e = entry(3);
        e.transferFlags = FTP_TRANS_DEVICE;
        setDestinationPath(e, "/dev");
        e.deviceType = 6;
        e.deviceNumber = 100;
        e.continuousCount = 10;
        e.dataFormat = 0;
        e.wordCount = 1;
        setSendFileName(e, "PROD");
        session.takeSnapshot();
    }
};

TEST_P(OkRefusals, ShowTheBoxFocusTheFieldAndKeepTheRecord)
{
    const RefusalCase& c = GetParam();
    const FtpClientUnitParam before = record();
    if (c.report != nullptr) seams.prompter.expect(c.report, MsgAnswer::Ok, MsgIcon::Information);
    if (c.message != nullptr) seams.prompter.expect(c.message, MsgAnswer::Ok, c.icon);
    bool stillOpen = false;
    QWidget* focus = nullptr;
    QWidget* expectedFocus = nullptr;
    const int result = run(3, [&](Dialog& d) {
        choose(d, c.device, c.get);
        retype(d, cid::file_transfer_dialog::kDestinationFolder, c.folder);
        if (!(c.device && !c.get)) retype(d, cid::source_file_panel::kSourceFile, c.source);
        click(d, cid::file_transfer_dialog::kOk);
        stillOpen = d.isVisible();
        focus = focused();
        if (c.focus != 0) expectedFocus = &ctl(d, c.focus);
        if (stillOpen) {
            EXPECT_TRUE(sameBytes(record(), before)) << "a refused OK changed the record";
            click(d, cid::file_transfer_dialog::kCancel);
        }
    });
    EXPECT_EQ(seams.prompter.pending(), 0u);
    if (c.message == nullptr) {
        EXPECT_EQ(result, QDialog::Accepted);
        EXPECT_FALSE(stillOpen);
        EXPECT_FALSE(sameBytes(record(), before));
        return;
    }
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_EQ(focus, expectedFocus);
    EXPECT_TRUE(sameBytes(record(), before)) << "Cancel after a refusal changed the record";
}

const char* const kWildcard = "文件夹中无法使用通配符指定字符[*]和[?]。";
const char* const kForbidden = "不能使用如下字符。\n[ ](空格), [,], [\"], [:], [;], [<], [>], [=], [+], [|]";
const char* const kSendFilePath = "请设定半角248个字符以内的发送文件路径([/]+传输目的文件夹+发送文件名)。";
const char* const kPutPath = "请设定半角248个字符以内的传输目的文件路径([/]+传输目的文件夹+传输源文件名)。";
const char* const kGetPath =
    "请设定半角248个字符以内的传输目的文件路径([/MMC/]+传输目的文件夹+传输源文件名)。";

// Server 0, root "/": a PUT destination is "/" + folder, a GET one "/MMC/" + folder.
INSTANTIATE_TEST_SUITE_P(
    Cases, OkRefusals,
    ::testing::Values(
        // 1. the destination folder sequence
        RefusalCase{"FolderWildcardBeforeAnythingElse", false, false, "a*", "", nullptr, kWildcard,
                    MsgIcon::Information, cid::file_transfer_dialog::kDestinationFolder},
        RefusalCase{"FolderForbiddenCharacter", false, true, "a;b", "x", nullptr, kForbidden,
                    MsgIcon::Information, cid::file_transfer_dialog::kDestinationFolder},
        RefusalCase{"FolderDoubledSlashAfterItsRepair", false, false, "a\\/b", "x",
                    "传输目的文件夹的 [\\] 已经转换为 [/]。\r\n", "连续的文件夹分割字符 [/]。",
                    MsgIcon::Information, cid::file_transfer_dialog::kDestinationFolder},
        // The root "/" and 248 bytes of folder.
        RefusalCase{"DevicePutDestination249", true, false, run('f', 248), "", nullptr, kSendFilePath,
                    MsgIcon::Warning, cid::file_transfer_dialog::kDestinationFolder},
        // 248 passes the destination rule; the send file path with "/PROD" is then too long.
        RefusalCase{"DevicePutDestination248ThenTheSendFilePath", true, false, run('f', 247), "", nullptr,
                    kSendFilePath, MsgIcon::Warning, cid::device_panel::kSendFileName},
        RefusalCase{"DevicePutSendFilePath248", true, false, run('f', 242), "", nullptr, nullptr},
        // 2.1 the source file sequence
        RefusalCase{"SourceEmpty", false, false, "out", "", nullptr, "请输入传输源文件。", MsgIcon::Warning,
                    cid::source_file_panel::kSourceFile},
        RefusalCase{"SourceDoubledAsterisk", false, true, "in", "a**", nullptr, "连续的通配符指定字符 [*]。",
                    MsgIcon::Information, cid::source_file_panel::kSourceFile},
        RefusalCase{"SourceFolder", true, true, "", "in/", nullptr, "无法指定文件夹。", MsgIcon::Warning,
                    cid::source_file_panel::kSourceFile},
        RefusalCase{"SourceFullPath249", false, false, "", run('s', 244), nullptr,
                    "传输源文件与[/MMC/]一致,必须设定在半角248个字符以内。", MsgIcon::Warning,
                    cid::source_file_panel::kSourceFile},
        RefusalCase{"DeviceGetSourceFullPath249", true, true, "", run('s', 248), nullptr,
                    "传输源文件与[/]一致,必须设定在半角248个字符以内。", MsgIcon::Warning,
                    cid::source_file_panel::kSourceFile},
        RefusalCase{"DeviceGetSourceFullPath248", true, true, "", run('s', 247), nullptr, nullptr},
        // 2.2 destination folder and file name together
        RefusalCase{"PutFilePath249", false, false, run('d', 200), "x/" + run('n', 47), nullptr, kPutPath,
                    MsgIcon::Warning, cid::file_transfer_dialog::kDestinationFolder},
        RefusalCase{"PutFilePath248", false, false, run('d', 200), "x/" + run('n', 46), nullptr, nullptr},
        RefusalCase{"GetFilePath249", false, true, run('d', 200), run('n', 43), nullptr, kGetPath,
                    MsgIcon::Warning, cid::file_transfer_dialog::kDestinationFolder},
        RefusalCase{"GetFilePath248", false, true, run('d', 200), run('n', 42), nullptr, nullptr},
        // 2.3 the memory card's characters
        RefusalCase{"GetCardDestination", false, true, "in" + ch("\xED\x40"), "a.csv", nullptr,
                    "传输目的中包含了不能使用的字符。", MsgIcon::Warning,
                    cid::file_transfer_dialog::kDestinationFolder},
        RefusalCase{"GetCardSourceFileName", false, true, "in", "x/a" + ch("\x87\x50"), nullptr,
                    "传输源文件中包含了不能使用的字符。", MsgIcon::Warning,
                    cid::source_file_panel::kSourceFile},
        RefusalCase{"GetServerFolderMayHoldThem", false, true, "in", ch("\xFC\x4B") + "/a.csv", nullptr,
                    nullptr},
        RefusalCase{"PutCardSource", false, false, "out", ch("\xFC\x4B") + "/a.csv", nullptr,
                    "传输源中包含了不能使用的字符。", MsgIcon::Warning, cid::source_file_panel::kSourceFile},
        RefusalCase{"PutPassingNeighbours", false, false, "out", ch("\x87\x9D") + ch("\xFC\x4C"), nullptr,
                    nullptr}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(TransferDialogTest, RepairsStayInTheFieldsAfterARefusalAndCancelStoresNothing)
{
    const FtpClientUnitParam before = record();
    seams.prompter.expect("传输目的文件夹的 [\\] 已经转换为 [/]。\r\n", MsgAnswer::Ok, MsgIcon::Information);
    seams.prompter.expect("请输入传输源文件。", MsgAnswer::Ok, MsgIcon::Warning);
    run(0, [](Dialog& d) {
        retype(d, cid::file_transfer_dialog::kDestinationFolder, QStringLiteral("a\\b"));
        click(d, cid::file_transfer_dialog::kOk);
        EXPECT_EQ(text(d, cid::file_transfer_dialog::kDestinationFolder), QStringLiteral("a/b"));
        EXPECT_EQ(text(d, cid::file_transfer_dialog::kDestinationPath), QStringLiteral("~/a/b"));
        click(d, cid::file_transfer_dialog::kCancel);
    });
    EXPECT_TRUE(sameBytes(record(), before));
}

// As in the dialogs users know, a refused field comes back with its text
// selected, so that typing replaces it; the caption is never cut.
TEST_F(TransferDialogTest, ARefusedFieldHasItsTextSelectedAndTheCaptionFits)
{
    seams.prompter.expect("文件夹中无法使用通配符指定字符[*]和[?]。", MsgAnswer::Ok, MsgIcon::Information);
    run(3, [&](Dialog& d) {
        EXPECT_GE(d.width(), titleBarWidth(d, d.windowTitle()));
        EXPECT_EQ(focused(), &ctl(d, cid::file_transfer_dialog::kServerCombo))
            << "the first field has the focus on opening";
        choose(d, false, false);
        retype(d, cid::file_transfer_dialog::kDestinationFolder, QStringLiteral("a*b"));
        retype(d, cid::source_file_panel::kSourceFile, QStringLiteral("x.csv"));
        click(d, cid::file_transfer_dialog::kOk);
        EXPECT_EQ(focused(), &edit(d, cid::file_transfer_dialog::kDestinationFolder));
        EXPECT_EQ(edit(d, cid::file_transfer_dialog::kDestinationFolder).selectedText(),
                  QStringLiteral("a*b"));
        click(d, cid::file_transfer_dialog::kCancel);
    });
    EXPECT_EQ(seams.prompter.pending(), 0u);
}

} // namespace
} // namespace wexftp::ui::test
