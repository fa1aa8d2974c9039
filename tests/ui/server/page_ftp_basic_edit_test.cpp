// Editing the server table: the cell rules while the editor is open, masked
// passwords, the root directory with its repairs, the store with the server
// release, and Delete over a selection.
#include "server_page_fixture.h"

#include "support/rule_records.h"
#include "text/server_text.h"

#include <QClipboard>
#include <QToolTip>
#include <functional>

namespace wexftp::ui::test {
namespace {

using Page = CPageFtpBasic;
using ui::MsgIcon;
using wexftp::testing::getFile;
using wexftp::testing::logTo;
using wexftp::testing::putFile;

// Nothing here calls SaveToUnit, so Return alone must carry a typed cell into the record. The root
// directory is never typed, yet it has to read "/" and not be empty.
TEST_F(ServerPageTest, TypedAddressAndUserIdReachTheRecordAndTheDetail)
{
    open();
    typeInto(1, Page::kAddressColumn, "192.168.0.10");
    key(Qt::Key_Return);
    typeInto(1, Page::kUserIdColumn, "admin");
    key(Qt::Key_Return);
    EXPECT_EQ(address(server(record(), 1)), "192.168.0.10");
    EXPECT_EQ(userId(server(record(), 1)), "admin");
    EXPECT_EQ(rootDirectory(server(record(), 1)), "/");
    EXPECT_TRUE(seams.prompter.boxes().empty());
}

// One refused input: the cell's column, the text as code page bytes, and the message that must
// appear. The bytes are turned into a QString with fromGbk before they are typed.
struct RefusedCell {
    const char* name;
    int column;
    std::string typed; // code page
    const char* message;
};

class RefusedCellEdit : public ServerPageTest, public ::testing::WithParamInterface<RefusedCell> {};

// A refusal shows its message, keeps the editor open with the text as typed
// and leaves the record as it was.
TEST_P(RefusedCellEdit, ShowsItsMessageAndKeepsTheEditorWithTheTypedText)
{
    const RefusedCell& c = GetParam();
    // Server 2 starts with a value in each column under test, so a refused text that slipped
    // through, or a cell wiped by the refusal, would change the record's bytes.
    setAddress(server(record(), 2), "10.1.1.1");
    setUserId(server(record(), 2), "old");
    setPassword(server(record(), 2), "oldpw");
    open();
    // The copy is taken after open(), so the comparisons below measure the edit alone and not
    // anything that loading does to the record.
    const FtpClientUnitParam before = record();
    // The box comes up while replaceWith is still running, so the expected message has to be
    // queued before the edit.
    seams.prompter.expect(c.message, MsgAnswer::Ok, MsgIcon::Warning);

    replaceWith(2, c.column, fromGbk(c.typed));

    ASSERT_TRUE(grid().IsEditing());
    EXPECT_EQ(grid().Editor()->text(), fromGbk(c.typed));
    EXPECT_TRUE(sameBytes(record(), before));
    // Escape is the way out of a refused edit: the typed text is dropped and the cell goes back to
    // showing something other than that text.
    key(Qt::Key_Escape);
    EXPECT_TRUE(sameBytes(record(), before));
    EXPECT_NE(shown(2, c.column), fromGbk(c.typed));
}

// One byte over the limit of 256 for an address; the accepted 256-byte counterpart is in
// AddressesThatAreNotRefusedAreTakenAsTheyAre.
const std::string k257(257, 'h');
// GBK characters whose trail byte is 0x5C, the backslash.
const std::string kTrail5C = "\x81\x5C\x95\x5C";

INSTANTIATE_TEST_SUITE_P(
    Cells, RefusedCellEdit,
    ::testing::Values(
        RefusedCell{"Loopback", Page::kAddressColumn, "127.0.0.1",
                    "无法使用如下的地址。\n0.0.0.0\n127.0.0.1\n224.0.0.0~255.255.255.255"},
        RefusedCell{"AnyAddress", Page::kAddressColumn, "0.0.0.0",
                    "无法使用如下的地址。\n0.0.0.0\n127.0.0.1\n224.0.0.0~255.255.255.255"},
        RefusedCell{"Multicast", Page::kAddressColumn, "239.255.255.250",
                    "无法使用如下的地址。\n0.0.0.0\n127.0.0.1\n224.0.0.0~255.255.255.255"},
        RefusedCell{"AddressTooLong", Page::kAddressColumn, k257, "请将地址设定在半角256个字符以内。"},
        RefusedCell{"AddressDoubleByte", Page::kAddressColumn, gbk("服务器"),
                    "请将地址设定在半角256个字符以内。"},
        RefusedCell{"AddressTrail5C", Page::kAddressColumn, kTrail5C, "请将地址设定在半角256个字符以内。"},
        RefusedCell{"UserIdTooLong", Page::kUserIdColumn, std::string(33, 'u'),
                    "请将用户ID设定在半角32个字符以内。"},
        RefusedCell{"UserIdDoubleByte", Page::kUserIdColumn, gbk("用户"),
                    "请将用户ID设定在半角32个字符以内。"},
        RefusedCell{"UserIdTrail5C", Page::kUserIdColumn, "a" + kTrail5C,
                    "请将用户ID设定在半角32个字符以内。"},
        RefusedCell{"PasswordTooLong", Page::kPasswordColumn, std::string(33, 'p'),
                    "请将密码设定在半角32个字符以内。"},
        RefusedCell{"PasswordDoubleByte", Page::kPasswordColumn, gbk("密"),
                    "请将密码设定在半角32个字符以内。"}),
    CaseName{});

TEST_F(ServerPageTest, AddressesThatAreNotRefusedAreTakenAsTheyAre)
{
    open();
    for (const std::string& text : {std::string("127.0.0.2"), std::string("223.255.255.255"),
                                    std::string("256.1.1.1"), std::string("1..2.3"), std::string(256, 'h')}) {
        // The same cell is used for all the texts, so from the second one on the edit also has to
        // replace the value stored before it.
        replaceWith(0, Page::kAddressColumn, fromGbk(text));
        EXPECT_FALSE(grid().IsEditing()) << text;
        EXPECT_EQ(address(server(record(), 0)), text);
    }
    EXPECT_TRUE(seams.prompter.boxes().empty());
}

TEST_F(ServerPageTest, PasswordIsTypedAnewMaskedAndStoredAsTyped)
{
    setAddress(server(record(), 0), "10.0.0.1");
    setUserId(server(record(), 0), "user");
    setPassword(server(record(), 0), "old");
    open();
    grid().SelectCell(row(0), Page::kPasswordColumn);
    // F2 opens the password cell empty although "old" is stored, so the editor gives away neither
    // the old password nor its length.
    key(Qt::Key_F2);
    ASSERT_TRUE(grid().IsEditing());
    QLineEdit* editor = grid().Editor();
    EXPECT_EQ(editor->text(), QString());
    EXPECT_EQ(editor->echoMode(), QLineEdit::Password);
    type("pa55word");
    EXPECT_EQ(editor->displayText(), QStringLiteral("********"));
    key(Qt::Key_Return);

    // The record holds the plain text, while both the displayed text and CellText give the mask.
    // Code that needs the password has to read it from the record, not from the grid.
    EXPECT_EQ(password(server(record(), 0)), "pa55word");
    EXPECT_EQ(shown(0, Page::kPasswordColumn), QStringLiteral("********"));
    EXPECT_EQ(grid().CellText(row(0), Page::kPasswordColumn), "********");
    // A typed first character opens the editor with that character only.
    typeInto(0, Page::kPasswordColumn, "xy");
    EXPECT_EQ(grid().Editor()->text(), QStringLiteral("xy"));
    key(Qt::Key_Return);
    EXPECT_EQ(password(server(record(), 0)), "xy");
    EXPECT_EQ(shown(0, Page::kPasswordColumn), QStringLiteral("**"));
}

TEST_F(ServerPageTest, PasswordEditorLeftWithoutTypingKeepsThePassword)
{
    setPassword(server(record(), 3), "keepme");
    open();
    grid().SelectCell(row(3), Page::kPasswordColumn);
    key(Qt::Key_F2);
    ASSERT_TRUE(grid().IsEditing());
    // The editor was opened empty, so storing its text as it stands would wipe "keepme". Return
    // without any typing has to leave the record alone, and the mask still shows six stars.
    key(Qt::Key_Return);
    EXPECT_EQ(password(server(record(), 3)), "keepme");
    EXPECT_EQ(shown(3, Page::kPasswordColumn), QStringLiteral("******"));

    // Typing and erasing again is a deliberate empty password.
    key(Qt::Key_F2);
    // After "a" and Backspace the editor is as empty as when it opened. Its text cannot tell this
    // case from the one above, so the page has to go by whether something was typed.
    type("a");
    key(Qt::Key_Backspace);
    key(Qt::Key_Return);
    EXPECT_EQ(password(server(record(), 3)), "");
    EXPECT_EQ(shown(3, Page::kPasswordColumn), QString());
}

TEST_F(ServerPageTest, PastedPasswordIsCheckedLikeATypedOne)
{
    open();
    // 40 characters are over the limit of 32, and they arrive in one paste instead of key by key.
    QApplication::clipboard()->setText(QString(40, QLatin1Char('z')));
    grid().SelectCell(row(1), Page::kPasswordColumn);
    key(Qt::Key_F2);
    seams.prompter.expect("请将密码设定在半角32个字符以内。", MsgAnswer::Ok, MsgIcon::Warning);
    key(Qt::Key_V, Qt::ControlModifier);
    key(Qt::Key_Return);
    ASSERT_TRUE(grid().IsEditing());
    EXPECT_EQ(password(server(record(), 1)), "");
    // Nine characters off the refused 40 leave 31, which is under the limit, so the second Return
    // is accepted. The count also proves that the paste was kept whole: had it been cut to 32, 23
    // characters would be left.
    for (int i = 0; i < 9; ++i) key(Qt::Key_Backspace);
    key(Qt::Key_Return);
    EXPECT_FALSE(grid().IsEditing());
    EXPECT_EQ(password(server(record(), 1)), std::string(31, 'z'));
}

// A line copied from a text file carries its line break; a cell holds one line.
struct PastedLines {
    // The case's label; the suite is instantiated with CaseName as its name generator.
    const char* name;
    int column;
    const char* before; // the cell's text, the paste goes behind its first character
    const char* pasted;
    const char* stored;
};

class PastedLineBreaks : public ServerPageTest, public ::testing::WithParamInterface<PastedLines> {};

TEST_P(PastedLineBreaks, KeepOnlyThePastedTextsFirstLine)
{
    const PastedLines& c = GetParam();
    // The starting text goes into the address whatever column is tested. The password case passes
    // an empty one, so its server has no address.
    setAddress(server(record(), 2), c.before);
    open();
    QApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
    grid().SelectCell(row(2), c.column);
    key(Qt::Key_F2);
    ASSERT_TRUE(grid().IsEditing());
    // Home and Right put the cursor behind the first character and drop any selection, so the
    // paste inserts instead of replacing. With an empty cell both keys leave the cursor at the
    // start. A password editor opens empty and needs neither.
    if (c.column == Page::kAddressColumn) {
        key(Qt::Key_Home);
        key(Qt::Key_Right);
    }
    key(Qt::Key_V, Qt::ControlModifier);
    key(Qt::Key_Return);
    ASSERT_FALSE(grid().IsEditing());
    const FtpServerSetting& s = server(record(), 2);
    // The choice knows two columns, address and password. A case for another column would be
    // compared with the password until it is added here.
    EXPECT_EQ(c.column == Page::kAddressColumn ? address(s) : password(s), c.stored);
}

// In the middle case "ab" takes "xy" behind its "a" and becomes "axyb"; "zz" goes away with the
// line break in front of it. The CRLF case makes sure that no carriage return stays behind the
// host name.
INSTANTIATE_TEST_SUITE_P(
    ServerPage, PastedLineBreaks,
    ::testing::Values(PastedLines{"AddressCrLf", Page::kAddressColumn, "", "ftp.example.com\r\n",
                                  "ftp.example.com"},
                      PastedLines{"AddressMiddle", Page::kAddressColumn, "ab", "xy\nzz", "axyb"},
                      PastedLines{"PasswordLf", Page::kPasswordColumn, "", "secret\nnext", "secret"}),
    CaseName());

TEST_F(ServerPageTest, RootDirectoryIsCompletedReportedAndTransferPathsFollowIt)
{
    wexftp::testing::configure(record(), 1, "/");
    // The numbers are the entry and its server, followed by the destination and the source. For a
    // sent file the server's side is the destination, for a fetched one it is the source, and the
    // checks below follow that side. Entry 3 belongs to server 0 and is the control.
    putFile(record(), 0, 1, "/out/", "/MMC/a.csv");
    getFile(record(), 1, 1, "/MMC/in/", "/get/b.csv");
    logTo(record(), 2, 1, "/log/");
    putFile(record(), 3, 0, "/other/", "/MMC/c.csv");
    open();
    // This box reports a repair and does not refuse: "data" becomes "/data/", the editor closes
    // and the completed text is stored.
    seams.prompter.expect("开头和末尾中添加了 [/] 字符。\r\n", MsgAnswer::Ok, MsgIcon::Information);

    typeInto(1, Page::kRootColumn, "data");
    key(Qt::Key_Return);

    EXPECT_FALSE(grid().IsEditing());
    EXPECT_EQ(grid().CellText(row(1), Page::kRootColumn), "/data/");
    EXPECT_EQ(rootDirectory(server(record(), 1)), "/data/");
    // The old root "/" at the front of the path is replaced by the new one, so "/out/" becomes
    // "/data/out/" and "/get/b.csv" becomes "/data/get/b.csv".
    EXPECT_EQ(destinationPath(fileTrans(record(), 0)), "/data/out/");
    EXPECT_EQ(sourcePath(fileTrans(record(), 1)), "/data/get/b.csv");
    EXPECT_EQ(destinationPath(logTrace(record(), 2)), "/data/log/");
    EXPECT_EQ(destinationPath(fileTrans(record(), 3)), "/other/");
}

TEST_F(ServerPageTest, RefusedRootDirectoryKeepsTheTypedTextAndTheRecord)
{
    wexftp::testing::configure(record(), 0, "/");
    // The folder has 232 characters and the file name 10. The last case's root becomes
    // "/rrrrrrrrrr/", 12 characters in place of 1, which makes the folder 243 and the whole path
    // 253. The folder alone would still fit into 248, so the file name has to count too.
    putFile(record(), 0, 0, "/" + std::string(230, 'd') + "/", "/MMC/" + std::string(10, 'f'));
    open();
    const FtpClientUnitParam before = record();
    struct Case {
        const char* typed;
        // The boxes in the order they must appear. The icon does not tell a refusal from a report:
        // the refusals below come with Information, None and Warning.
        std::vector<std::pair<std::string, MsgIcon>> boxes;
    };
    const std::string tooLongForEntry = std::string(10, 'r');
    // The last case raises two boxes for one Return: the missing slashes are reported first, then
    // the completed root is found too long. Even so, the editor must keep "rrrrrrrrrr" as typed
    // and not the completed form.
    const std::vector<Case> cases{
        {"a*b", {{"文件夹中无法使用通配符指定字符[*]和[?]。", MsgIcon::Information}}},
        {"a b",
         {{"不能使用如下字符。\n[ ](空格), [,], [\"], [:], [;], [<], [>], [=], [+], [|]", MsgIcon::None}}},
        {"//data/", {{"连续的文件夹分割字符 [/]。", MsgIcon::Information}}},
        {"rrrrrrrrrr",
         {{"开头和末尾中添加了 [/] 字符。\r\n", MsgIcon::Information},
          {"根目录太长, 因此传输目的文件夹, 传输源文件或者发送文件路径长度超过了半角248个字符。",
           MsgIcon::Warning}}},
    };
    for (const Case& c : cases) {
        for (const auto& [text, icon] : c.boxes) seams.prompter.expect(text, MsgAnswer::Ok, icon);
        replaceWith(0, Page::kRootColumn, QString::fromUtf8(c.typed));
        ASSERT_TRUE(grid().IsEditing()) << c.typed;
        EXPECT_EQ(grid().Editor()->text(), QString::fromUtf8(c.typed));
        // A refusal leaves the editor open, so it has to be closed before the next case starts on
        // the same cell.
        key(Qt::Key_Escape);
        EXPECT_TRUE(sameBytes(record(), before)) << c.typed;
        EXPECT_EQ(grid().CellText(row(0), Page::kRootColumn), "/");
    }
}

TEST_F(ServerPageTest, ClearingAnAddressReleasesTheServerButAPasswordDoesNot)
{
    wexftp::testing::configure(record(), 2, "/");
    setPassword(server(record(), 2), "pw");
    putFile(record(), 4, 2, "/x/", "/MMC/a.csv");
    logTo(record(), 5, 2, "/log/");
    putFile(record(), 6, 1, "/y/", "/MMC/b.csv");
    open();

    // A password is not one of the fields a server needs to stay in use, so clearing it asks
    // nothing and leaves entry 4 as it was.
    grid().SelectCell(row(2), Page::kPasswordColumn);
    key(Qt::Key_Delete);
    EXPECT_EQ(password(server(record(), 2)), "");
    EXPECT_EQ(destinationPath(fileTrans(record(), 4)), "/x/");

    seams.prompter.answer(MsgAnswer::Yes); // resetting the two entries
    // An empty address takes server 2 out of use. File entry 4 and log entry 5 refer to it and are
    // reset; entry 6 belongs to server 1 and must survive.
    replaceWith(2, Page::kAddressColumn, QString());
    EXPECT_EQ(address(server(record(), 2)), "");
    const FtpFileTransSetting reset = defaultFileTrans();
    // The comparison covers all the bytes of the entry, so a reset that cleared just the paths
    // would fail here.
    EXPECT_EQ(std::memcmp(&fileTrans(record(), 4), &reset, sizeof reset), 0);
    EXPECT_EQ(logTrace(record(), 5).enableFlag, 0);
    EXPECT_EQ(destinationPath(logTrace(record(), 5)), "");
    EXPECT_EQ(destinationPath(fileTrans(record(), 6)), "/y/");
}

TEST_F(ServerPageTest, DeleteClearsTheSelectionRootToSlashAndReleasesTheServers)
{
    for (int s = 0; s < 3; ++s) {
        // Entry s belongs to server s, and each server has a root of its own, so a reset that hits
        // the wrong server shows up in the paths checked at the end.
        wexftp::testing::configure(record(), s, "/r" + std::to_string(s) + "/");
        setPassword(server(record(), s), "pw");
        putFile(record(), s, s, "/r" + std::to_string(s) + "/out/", "/MMC/a.csv");
    }
    open();
    // Rows of servers 0 and 1, columns address to detail, as a mouse drag selects them.
    grid().SelectCell(row(0), Page::kAddressColumn);
    // The range runs from the address to the detail column and so takes in the root and password
    // columns between them. SelectCell comes first to put the cursor into the range;
    // ClearAndSelect then replaces its one-cell selection.
    grid().selectionModel()->select(QItemSelection(grid().model()->index(row(0), Page::kAddressColumn),
                                                   grid().model()->index(row(1), Page::kDetailColumn)),
                                    QItemSelectionModel::ClearAndSelect);
    seams.prompter.answer(MsgAnswer::Yes); // resetting the entries of both servers
    key(Qt::Key_Delete);

    for (int s : {0, 1}) {
        const FtpServerSetting& e = server(record(), s);
        EXPECT_EQ(address(e), "") << s;
        // A cleared root directory becomes "/" and not an empty text, so it still starts and ends
        // with a slash.
        EXPECT_EQ(rootDirectory(e), "/") << s;
        EXPECT_EQ(userId(e), "") << s;
        EXPECT_EQ(password(e), "") << s;
        EXPECT_EQ(grid().CellText(row(s), Page::kRootColumn), "/");
        EXPECT_EQ(shown(s, Page::kPasswordColumn), QString());
        // The detail cell lies in the selection too, but its text is a fixed label that Delete
        // must not take away.
        EXPECT_EQ(shown(s, Page::kDetailColumn), QStringLiteral("(设定)"));
        EXPECT_EQ(destinationPath(fileTrans(record(), s)), "") << s;
    }
    // Server 2 lies outside the selection, so its address, its own root and the entry below that
    // root must stay.
    EXPECT_EQ(address(server(record(), 2)), "10.0.0.1");
    EXPECT_EQ(destinationPath(fileTrans(record(), 2)), "/r2/out/");
}

// Builds the question the page asks before it resets entries. The servers come as the finished
// list and the entries as their total: "2, 3" with 4 stands for three entries of server 2 and one
// of server 3.
std::string releaseQuestion(const std::string& servers, int entries)
{
    return "FTP服务器№" + servers + "的地址或用户ID为空。\n使用该服务器的" + std::to_string(entries) +
           "个传输设定(文件传输, 日志/跟踪传输)将被初始化。\n是否继续?";
}

// Server 2 configured with two file transfer entries and one log/trace entry;
// server 3 has an address only and one entry; server 1 is configured without any.
void fillReleaseRecord(FtpClientUnitParam& rec)
{
    wexftp::testing::configure(rec, 1, "/");
    wexftp::testing::configure(rec, 2, "/");
    setPassword(server(rec, 2), "pw");
    putFile(rec, 4, 2, "/x/", "/MMC/a.csv");
    putFile(rec, 7, 2, "/z/", "/MMC/c.csv");
    logTo(rec, 5, 2, "/log/");
    // Without a user ID server 3 is not usable, yet entry 6 refers to it. Loading leaves that
    // entry alone; it is at stake as soon as the server's row is edited.
    setAddress(server(rec, 3), "10.0.0.3");
    putFile(rec, 6, 3, "/y/", "/MMC/b.csv");
}

TEST_F(ServerPageTest, EditThatWouldResetEntriesAsksFirstAndNoKeepsTheCellAndTheEntries)
{
    struct Case {
        const char* what;
        int server;
        int column;
        std::function<void()> edit; // ends with the editor closed or asking
        QString shownBefore;
        std::string question;
    };
    // The clearing works on the cell that is already selected and moves no cursor, so the same
    // edit can be run twice, once for No and once for Yes.
    const auto clearByKeys = [this] {
        key(Qt::Key_F2);
        grid().Editor()->selectAll();
        key(Qt::Key_Backspace);
        key(Qt::Key_Return);
    };
    const Case cases[] = {
        {"address cleared", 2, Page::kAddressColumn, clearByKeys, "10.0.0.1", releaseQuestion("2", 3)},
        {"user ID cleared", 2, Page::kUserIdColumn, clearByKeys, "user", releaseQuestion("2", 3)},
        {"password of a half-filled server", 3, Page::kPasswordColumn,
         [] {
             type("secret");
             key(Qt::Key_Return);
         },
         "", releaseQuestion("3", 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case ends with its entries reset, so the next one builds the fixture anew by
        // calling SetUp itself. SetUp therefore has to stand being run more than once within a
        // test.
        SetUp();
        fillReleaseRecord(record());
        open();
        const FtpClientUnitParam before = record();
        grid().SelectCell(row(c.server), c.column);
        ASSERT_EQ(shown(c.server, c.column), c.shownBefore);
        seams.prompter.expect(c.question, MsgAnswer::No, MsgIcon::Question);
        c.edit();
        // The count goes back to the last reset of the prompter, which is why the loop ends with
        // one. Without it the second case would find boxes of the first.
        ASSERT_EQ(seams.prompter.boxes().size(), 1u);
        EXPECT_EQ(seams.prompter.boxes()[0].request.buttons, MsgButtons::YesNo);
        // No is the default button, so a Return pressed without reading the question keeps the
        // entries.
        EXPECT_EQ(seams.prompter.boxes()[0].request.defaultButton, MsgAnswer::No);
        // Answering No differs from a refused text: the editor closes and the cell shows its old
        // value again, where a refusal would leave it open with the typed text.
        EXPECT_FALSE(grid().IsEditing());
        EXPECT_EQ(shown(c.server, c.column), c.shownBefore);
        EXPECT_TRUE(sameBytes(record(), before)) << "No changes neither the server nor its entries";

        // The cursor has not been moved since the No, so the same keys reach the same cell. This
        // time the answer lets the edit through.
        seams.prompter.expect(c.question, MsgAnswer::Yes);
        c.edit();
        EXPECT_EQ(destinationPath(fileTrans(record(), c.server == 2 ? 4 : 6)), "") << "Yes resets them";
        seams.prompter.reset();
    }
}

TEST_F(ServerPageTest, EditThatResetsNoEntryAsksNothing)
{
    fillReleaseRecord(record());
    open();
    // Server 1 loses its address and with it its use, but no entry refers to it, so there is
    // nothing to ask about.
    replaceWith(1, Page::kAddressColumn, QString());              // server 1 has no entries
    replaceWith(2, Page::kPasswordColumn, QStringLiteral("new")); // server 2 stays configured
    EXPECT_TRUE(seams.prompter.boxes().empty());
    EXPECT_EQ(address(server(record(), 1)), "");
    EXPECT_EQ(password(server(record(), 2)), "new");
}

TEST_F(ServerPageTest, DeleteOverARangeAsksOnceForEveryServerItWouldRelease)
{
    fillReleaseRecord(record());
    open();
    const FtpClientUnitParam before = record();
    // Puts the cursor on the first row and then selects the whole block, because SelectCell alone
    // covers a single cell.
    const auto selectRows = [this](int first, int last, int left, int right) {
        grid().SelectCell(row(first), left);
        grid().selectionModel()->select(
            QItemSelection(grid().model()->index(row(first), left), grid().model()->index(row(last), right)),
            QItemSelectionModel::ClearAndSelect);
    };
    // Servers 1 to 3: 1 has no entries, 3 is half filled in already.
    selectRows(1, 3, Page::kAddressColumn, Page::kUserIdColumn);
    // Server 1 would be released too, but it has no entries and is not named. The total is three
    // entries of server 2 plus one of server 3, and one box covers them all.
    seams.prompter.expect(releaseQuestion("2, 3", 4), MsgAnswer::No, MsgIcon::Question);
    key(Qt::Key_Delete);
    EXPECT_EQ(seams.prompter.boxes().size(), 1u);
    EXPECT_TRUE(sameBytes(record(), before));
    EXPECT_EQ(shown(2, Page::kAddressColumn), QStringLiteral("10.0.0.1"));

    // Clearing only the password of server 2 releases nothing; server 3's row is released.
    selectRows(2, 3, Page::kPasswordColumn, Page::kPasswordColumn);
    // The password of server 3 is empty already, so Delete changes no text in its row. The
    // question still comes, because the row is in the range and the server lacks its user ID.
    seams.prompter.expect(releaseQuestion("3", 1), MsgAnswer::Yes);
    key(Qt::Key_Delete);
    EXPECT_EQ(password(server(record(), 2)), "");
    EXPECT_EQ(destinationPath(fileTrans(record(), 4)), "/x/");
    EXPECT_EQ(destinationPath(fileTrans(record(), 6)), "");
}

TEST_F(ServerPageTest, DeleteWithShiftCtrlOrAltChangesNothing)
{
    wexftp::testing::configure(record(), 0, "/");
    open();
    const FtpClientUnitParam before = record();
    // The cell holds an address that a plain Delete would clear, so a modifier that was ignored
    // would show at once.
    for (Qt::KeyboardModifier mod : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
        grid().SelectCell(row(0), Page::kAddressColumn);
        key(Qt::Key_Delete, mod);
        EXPECT_EQ(grid().CellText(row(0), Page::kAddressColumn), "10.0.0.1");
    }
    EXPECT_TRUE(sameBytes(record(), before));
}

TEST_F(ServerPageTest, SaveToUnitWritesEveryRowAndLoadDropsAnOpenEdit)
{
    open();
    // SetCellText fills the cell without opening an editor; SaveToUnit then has to bring its text
    // into the record.
    grid().SetCellText(row(3), Page::kAddressColumn, "host3");
    page->SaveToUnit();
    EXPECT_EQ(address(server(record(), 3)), "host3");

    // An edit left open when the unit changes never lands in the next unit.
    typeInto(0, Page::kAddressColumn, "half");
    ASSERT_TRUE(grid().IsEditing());
    FtpClientUnitData other;
    session.workingUnit(7) = other;
    session.setUnitNumbers({kUnit, 7});
    session.selectUnit(1);
    // The unit has been switched while the editor still holds "half". Loading has to drop that
    // text, or the SaveToUnit below would write it into the newly selected unit, whose address
    // must stay empty.
    page->LoadFromUnit();
    EXPECT_FALSE(grid().IsEditing());
    page->SaveToUnit();
    EXPECT_EQ(address(server(record(), 0)), "");
    EXPECT_EQ(grid().EditMode(), CVSFlexGrid::kEditModeEdit);
}

// Answers every box with OK; for inputs whose boxes a test cannot foresee.
class AnsweringPrompter final : public ui::Prompter {
public:
    // Returns Ok whatever buttons the request offers and counts the call, so the test can tell
    // that the rules were at work.
    MsgAnswer show(QWidget*, const MessageBoxRequest&) override
    {
        ++shown;
        return MsgAnswer::Ok;
    }
    int shown = 0;
};

// Whatever is typed or pasted, the rules decide and the page stays whole.
TEST_F(ServerPageTest, AnyTextInAnyCellLeavesARecordTheRulesAccept)
{
    AnsweringPrompter anyBox;
    prompter = &anyBox;
    open();
    // The texts aim at different rules: lengths over the limits, trail bytes that look like a
    // backslash, control characters, bytes that are no GBK character, and runs of slashes. The
    // "地址" text has 4 + 250 = 254 bytes, so as an address it fits the length and can fail just for
    // its double-byte characters.
    const std::vector<std::string> texts{"",
                                         "\\",
                                         kTrail5C,
                                         std::string(300, '\\'),
                                         gbk("地址") + std::string(250, 'a'),
                                         "a\tb",
                                         "/..//",
                                         std::string(1, '\x7F'),
                                         "\xFF\xFE",
                                         std::string(248, '/'),
                                         "1.2.3.4.5",
                                         "%s%d%n"};
    for (int column : {Page::kAddressColumn, Page::kRootColumn, Page::kUserIdColumn, Page::kPasswordColumn}) {
        for (const std::string& text : texts) {
            replaceWith(0, column, fromGbk(text));
            // Some texts are refused and some are stored. Escape closes the editor after a
            // refusal; either way the record has to satisfy the checks below, with whatever an
            // earlier text left in it.
            if (grid().IsEditing()) key(Qt::Key_Escape);
            const FtpServerSetting& e = server(record(), 0);
            EXPECT_LE(address(e).size(), 256u);
            EXPECT_TRUE(activeCodePage().isHalfWidth(address(e)));
            EXPECT_TRUE(activeCodePage().isHalfWidth(userId(e)));
            EXPECT_TRUE(activeCodePage().isHalfWidth(password(e)));
            EXPECT_TRUE(rootDirectory(e).starts_with("/") && rootDirectory(e).ends_with("/"));
            // Repairs may change the root directory after it was typed, so the grid has to show
            // what was stored and not what was entered.
            EXPECT_EQ(grid().CellText(row(0), Page::kRootColumn), rootDirectory(e));
            EXPECT_EQ(shown(0, Page::kPasswordColumn), fromGbk(passwordMask(password(e))));
        }
    }
    // If no box had come up, none of the texts would have been refused or repaired and the loop
    // would have proved little.
    EXPECT_GT(anyBox.shown, 0);
}

// What the code page cannot hold never becomes a "?" in the record: the cell
// drops it as it arrives and its tip names it.
TEST_F(ServerPageTest, CellsDropWhatTheCodePageCannotHoldAndSaySo)
{
    struct Case {
        int column;
        QString typed;
        std::string stored;
        QString named;
    };
    // The emoji takes two UTF-16 units but has to be dropped and named as one character: "us한😀er"
    // leaves "user" and the tip reads "한😀". The root "/d한/" leaves "/d/", which has both slashes
    // and needs no repair.
    const std::vector<Case> cases{
        {Page::kAddressColumn, QStringLiteral("ftp한.invalid"), "ftp.invalid", QStringLiteral("한")},
        {Page::kUserIdColumn, QStringLiteral("us한😀er"), "user", QStringLiteral("한😀")},
        {Page::kPasswordColumn, QStringLiteral("pw한"), "pw", QStringLiteral("한")},
        {Page::kRootColumn, QStringLiteral("/d한/"), "/d/", QStringLiteral("한")},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        typeInto(0, c.column, c.typed);
        ASSERT_TRUE(grid().IsEditing());
        // The editor is checked before Return, so the characters have to be gone while typing and
        // not just when the text is stored.
        EXPECT_EQ(grid().EditorText().find('?'), std::string::npos);
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QStringLiteral("以下字符无法保存, 已经删除: ") + c.named, QToolTip::text());
        key(Qt::Key_Return);
        EXPECT_FALSE(grid().IsEditing());
        const FtpServerSetting& e = server(record(), 0);
        const std::string stored{c.column == Page::kAddressColumn  ? address(e)
                                 : c.column == Page::kUserIdColumn ? userId(e)
                                 : c.column == Page::kRootColumn   ? rootDirectory(e)
                                                                   : password(e)};
        EXPECT_EQ(stored, c.stored);
    }
}

// Characters typed one key at a time are named together, all since the cell took the focus.
TEST_F(ServerPageTest, DroppedCharactersTypedOneByOneAreAllNamed)
{
    open();
    typeInto(0, Page::kRootColumn, QStringLiteral("a"));
    ASSERT_TRUE(grid().IsEditing());
    type(QStringLiteral("한"));
    // The second dropped character must not replace the first in the tip, which has to read "한국"
    // although each came with a key of its own.
    type(QStringLiteral("국"));
    EXPECT_EQ(QStringLiteral("以下字符无法保存, 已经删除: 한국"), QToolTip::text());
    key(Qt::Key_Escape);
    // A new edit starts a new list.
    typeInto(0, Page::kRootColumn, QStringLiteral("b"));
    // Had the list outlived the Escape, the tip would now read "한국국".
    type(QStringLiteral("국"));
    EXPECT_EQ(QStringLiteral("以下字符无法保存, 已经删除: 국"), QToolTip::text());
    key(Qt::Key_Escape);
}

} // namespace
} // namespace wexftp::ui::test
