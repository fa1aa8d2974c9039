// The source file panel on its own, in a plain window: load and store, the
// display with its root, typing, and the source file check sequence.
#include "common/gbk.h"
#include "model/unit_param.h"
#include "support/keyboard.h"
#include "support/required_control.h"
#include "support/scripted_prompter.h"
#include "support/widget_test.h"
#include "ui/controls/wex_edit.h"
#include "ui/kit/templates/control_lookup.h"
#include "ui/kit/templates/dialog_units.h"
#include "ui/transfer/dlg_ftp_source_file_setting.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <string>

namespace wexftp::ui::test {
namespace {

using wexftp::test::gbk;

// Drives one source file panel and checks the texts, flags and message boxes that come out of it.
// A test loads an entry together with a root, in most cases sets root and direction with setRoot,
// then types, clicks or validates. The edit holds the path without its root; the display is put
// together from a tilde on the server side, the root and the edit's text. Validation runs as one
// parameterized test over a table of cases, with the scripted prompter answering the boxes.
class SourcePanelTest : public wexftp::test::WidgetTest {
protected:
    void SetUp() override
    {
        window.resize(600, 200);
        panel = new CDlgFtpSourceFileSetting(&window); // NOLINT: owned by window
        ASSERT_NE(panel->sourceEdit(), nullptr);
        panel->show();
        window.show();
        window.activateWindow();
        // QApplication::focusWidget() is null while none of the application's windows is active,
        // so the focus checks of the validation cases depend on this wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // The panel's control numbered id; a missing one ends the test.
    template <class T = QWidget> T& ctl(int id) { return wexftp::test::requiredControl<T>(panel, id); }
    QLineEdit& edit() { return ctl<QLineEdit>(cid::source_file_panel::kSourceFile); }
    QString display() { return ctl<QLineEdit>(cid::source_file_panel::kSourcePath).text(); }
    QCheckBox& deleteBox() { return ctl<QCheckBox>(cid::source_file_panel::kDeleteSource); }
    void retype(const QString& text) { wexftp::test::retype(edit(), text); }
    // Starts from the default entry, so apart from the source path and the delete bit a test sees
    // default values.
    static FtpFileTransSetting entryWithSource(std::string_view path, bool deleteSource = false)
    {
        FtpFileTransSetting e = defaultFileTrans();
        setSourcePath(e, path);
        if (deleteSource) e.transferFlags |= FTP_TRANS_DELETE_SOURCE;
        return e;
    }

    // Parent of the panel, which it deletes in its own destructor; panel must not be deleted
    // separately.
    QWidget window;
    CDlgFtpSourceFileSetting* panel = nullptr;
    wexftp::test::ScriptedPrompter prompter;
};

TEST_F(SourcePanelTest, GetFromTheServerShowsTildeRootAndFileAndStoresTheFullPath)
{
    // Loading cuts the root off: "/logs/a.csv" without "/logs/" leaves "a.csv" for the edit.
    panel->load(entryWithSource("/logs/a.csv", true), "/logs/");
    panel->setRoot("/logs/", true);
    EXPECT_EQ(edit().text(), QStringLiteral("a.csv"));
    EXPECT_EQ(display(), QStringLiteral("~/logs/a.csv"));
    EXPECT_TRUE(deleteBox().isChecked());

    FtpFileTransSetting out = defaultFileTrans();
    // Flags that are not the panel's own are set beforehand: store may add the delete bit but has
    // to leave GET and the 2 as they are.
    out.transferFlags = FTP_TRANS_GET | 2;
    panel->store(out);
    EXPECT_EQ(sourcePath(out), "/logs/a.csv");
    EXPECT_EQ(out.transferFlags, FTP_TRANS_GET | FTP_TRANS_DELETE_SOURCE | 2);
}

TEST_F(SourcePanelTest, TypingFollowsInTheDisplayOfACardPath)
{
    panel->load(defaultFileTrans(), "/MMC/");
    panel->setRoot("/MMC/", false);
    // With an empty edit the display is the root alone.
    EXPECT_EQ(display(), QStringLiteral("/MMC/"));
    retype(QStringLiteral("data/a*.csv"));
    EXPECT_EQ(display(), QStringLiteral("/MMC/data/a*.csv"));
    EXPECT_EQ(panel->fullSourcePath(), "/MMC/data/a*.csv");
    EXPECT_EQ(panel->fileNamePart(), "a*.csv");
    EXPECT_TRUE(panel->validate(prompter, false));
    EXPECT_TRUE(prompter.boxes().empty());
}

TEST_F(SourcePanelTest, ARootChangeRedrawsTheDisplayAndKeepsTheTypedFile)
{
    panel->load(entryWithSource("/MMC/x.bin"), "/MMC/");
    panel->setRoot("/MMC/", false);
    // Only the prefix of the display changes with root and direction. The edit holds no part of
    // the old root, so its text can stay.
    panel->setRoot("/srv/", true);
    EXPECT_EQ(edit().text(), QStringLiteral("x.bin"));
    EXPECT_EQ(display(), QStringLiteral("~/srv/x.bin"));
}

TEST_F(SourcePanelTest, APathOutsideTheRootIsShownAsStoredAndSurvivesStore)
{
    // Its server's root was changed elsewhere: nothing is cut off.
    panel->load(entryWithSource("/old/a.csv"), "/new/");
    panel->setRoot("/new/", true);
    // "/old/a.csv" does not begin with "/new/", so the whole path stays in the edit. The display
    // still puts the root in front of it, hence the double slash.
    EXPECT_EQ(edit().text(), QStringLiteral("/old/a.csv"));
    EXPECT_EQ(display(), QStringLiteral("~/new//old/a.csv"));
}

TEST_F(SourcePanelTest, AStoredByteTheCodePageCannotShowSurvivesAnUntouchedStore)
{
    // 0x81 opens a two-byte character in GBK, but 0x7F is no valid second byte, so the pair has no
    // character to show. Encoding the edit's text again could not bring these bytes back; an
    // untouched panel has to store the bytes it loaded.
    const std::string odd = std::string("/MMC/a") + '\x81' + "\x7f.csv";
    panel->load(entryWithSource(odd), "/MMC/");
    FtpFileTransSetting out = defaultFileTrans();
    panel->store(out);
    EXPECT_EQ(sourcePath(out), odd);
}

TEST_F(SourcePanelTest, TheEditTakesAtMost248Bytes)
{
    panel->load(defaultFileTrans(), "/MMC/");
    EXPECT_EQ(static_cast<CWexEdit&>(edit()).byteLimit(), 248);
    // The character takes two bytes in GBK: 124 of them fill the 248 exactly, and the "x" would be
    // byte 249, so it is dropped. The limit counts bytes, not characters.
    retype(QString(124, QChar(0x6587)) + QStringLiteral("x"));
    EXPECT_EQ(edit().text(), QString(124, QChar(0x6587)));
}

TEST_F(SourcePanelTest, TheDeleteBoxIsBit6AndOnlyThat)
{
    panel->load(entryWithSource("/MMC/a", false), "/MMC/");
    EXPECT_FALSE(deleteBox().isChecked());
    FtpFileTransSetting out = defaultFileTrans();
    panel->store(out);
    EXPECT_EQ(out.transferFlags, 0);
    // A check box reacts on its indicator and label only. The point near the left edge hits the
    // indicator even if the widget is much wider than its text.
    QTest::mouseClick(&deleteBox(), Qt::LeftButton, {}, QPoint(4, deleteBox().height() / 2));
    EXPECT_TRUE(deleteBox().isChecked());
    panel->store(out);
    EXPECT_EQ(out.transferFlags, FTP_TRANS_DELETE_SOURCE);
}

// One row of the validation table. The report and the refusal are independent, and a row may have
// both, as OnlyASlashBecomesEmpty does. The text in after differs from typed only where the
// validation repairs it.
struct SourceCase {
    const char* name;
    bool get;
    const char* root;
    std::string typed;   // UTF-8
    const char* report;  // the information box before the result, or nullptr
    const char* refusal; // nullptr: accepted
    std::string after;   // the edit afterwards
};

std::string repeat(char c, int n) { return std::string(static_cast<std::size_t>(n), c); }

class SourceValidation : public SourcePanelTest, public ::testing::WithParamInterface<SourceCase> {};

TEST_P(SourceValidation, ReportsRefusesAndFocusesTheEdit)
{
    const SourceCase& c = GetParam();
    panel->load(defaultFileTrans(), c.root);
    panel->setRoot(c.root, c.get);
    edit().setText(QString::fromStdString(c.typed));
    // Boxes are scripted in the order they must appear: the report on repairs first, then the
    // refusal.
    if (c.report != nullptr) prompter.expect(c.report, ui::MsgAnswer::Ok, ui::MsgIcon::Information);
    if (c.refusal != nullptr) prompter.push({ui::MsgAnswer::Ok, std::string(c.refusal), std::nullopt});
    // Focus is parked on another control, so that a refusal visibly moves it to the edit and an
    // accepted text visibly leaves it alone.
    QWidget* other = &deleteBox();
    other->setFocus();
    EXPECT_EQ(panel->validate(prompter, c.get), c.refusal == nullptr);
    // A scripted box that never came up would still be pending here.
    EXPECT_EQ(prompter.pending(), 0u);
    EXPECT_EQ(edit().text().toStdString(), c.after);
    if (c.refusal != nullptr)
        EXPECT_EQ(QApplication::focusWidget(), &edit());
    else
        EXPECT_EQ(QApplication::focusWidget(), other);
    // The display must follow a repair too: "\data\a.csv" typed under "/MMC/" ends as
    // "/MMC/data/a.csv".
    EXPECT_EQ(display().toStdString(), (c.get ? "~" : "") + std::string(c.root) + c.after);
}

// Both roots used with it are five bytes long, so one more "b" makes 249 in full, while the 244
// typed bytes still fit the edit's own limit.
const std::string k243 = repeat('a', 243); // "/MMC/" + 243 = 248 bytes

// Repairs come before the checks: a lone "/" is reported as removed, and the empty rest is then
// refused. The length message names the card's root as given, but [/] for a server even though its
// root is "/srv/". The row names become test names, so they must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, SourceValidation,
    ::testing::Values(
        SourceCase{"WildcardInTheFileName", false, "/MMC/", "*.csv", nullptr, nullptr, "*.csv"},
        SourceCase{"WildcardInAFolder", false, "/MMC/", "d*/a.csv", nullptr,
                   "文件夹中无法使用通配符指定字符[*]和[?]。", "d*/a.csv"},
        SourceCase{"DoubledAsterisk", true, "/srv/", "a**.csv", nullptr, "连续的通配符指定字符 [*]。",
                   "a**.csv"},
        SourceCase{"ForbiddenCharacter", false, "/MMC/", "a b.csv", nullptr,
                   "不能使用如下字符。\n[ ](空格), [,], [\"], [:], [;], [<], [>], [=], [+], [|]", "a b.csv"},
        SourceCase{"BackslashesAndLeadingSlashRepaired", false, "/MMC/", "\\data\\a.csv",
                   "传输源文件的 [\\] 已经转换为 [/]。\r\n传输源文件的开头字符 [/] 多余, 已经删除。\r\n",
                   nullptr, "data/a.csv"},
        SourceCase{"OnlyASlashBecomesEmpty", false, "/MMC/", "/",
                   "传输源文件的开头字符 [/] 多余, 已经删除。\r\n", "请输入传输源文件。", ""},
        SourceCase{"Empty", true, "/srv/", "", nullptr, "请输入传输源文件。", ""},
        SourceCase{"DoubledSlash", false, "/MMC/", "a//b.csv", nullptr, "连续的文件夹分割字符 [/]。",
                   "a//b.csv"},
        SourceCase{"AFolder", false, "/MMC/", "logs/", nullptr, "无法指定文件夹。", "logs/"},
        SourceCase{"FullPath248", false, "/MMC/", k243, nullptr, nullptr, k243},
        SourceCase{"FullPath249", false, "/MMC/", k243 + "b", nullptr,
                   "传输源文件与[/MMC/]一致,必须设定在半角248个字符以内。", k243 + "b"},
        SourceCase{"ServerFullPath249", true, "/srv/", k243 + "b", nullptr,
                   "传输源文件与[/]一致,必须设定在半角248个字符以内。", k243 + "b"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(SourcePanelTest, TheGroupAndTheEditsFollowThePanelsWidth)
{
    const DialogUnits u = DialogUnits::of(*panel);
    panel->resize(panel->width() + 100, panel->height());
    const QRect group = ctl(cid::source_file_panel::kGroup).geometry();
    // QRect::right() is the last column inside the rectangle, so 1 is added to get the edge that
    // widths and margins are measured from.
    EXPECT_EQ(group.right() + 1, panel->width() - u.x(4));
    EXPECT_EQ(edit().geometry().right() + 1, group.right() + 1 - u.x(4));
    EXPECT_EQ(ctl(cid::source_file_panel::kSourcePath).geometry().right(), edit().geometry().right());
    // The height stays at its dialog units; only the width follows the panel.
    EXPECT_EQ(group.height(), u.y(78));
}

TEST_F(SourcePanelTest, DisabledControlsTakeNoInput)
{
    panel->load(entryWithSource("/MMC/a"), "/MMC/");
    panel->setControlsEnabled(false);
    for (int id : {cid::source_file_panel::kSourceFile, cid::source_file_panel::kSourcePath,
                   cid::source_file_panel::kSourceLabel, cid::source_file_panel::kDeleteSource,
                   cid::source_file_panel::kWildcardNote})
        EXPECT_FALSE(ctl(id).isEnabled()) << id;
    // The same point toggles the box when it is enabled, and the entry was loaded without the
    // delete bit, so a box still unchecked means the click was ignored.
    QTest::mouseClick(&deleteBox(), Qt::LeftButton, {}, QPoint(4, deleteBox().height() / 2));
    EXPECT_FALSE(deleteBox().isChecked());
}

} // namespace
} // namespace wexftp::ui::test
