// What the server page shows: its grid set-up, the record's servers, the
// detail text, the enabled and read-only states and the layout on resize.
#include "server_page_fixture.h"

#include "ui/kit/templates/control_lookup.h"
#include "ui/kit/templates/dialog_units.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace wexftp::ui::test {
namespace {

using Page = CPageFtpBasic;

TEST_F(ServerPageTest, GridShowsHeadersWithRequiredMarksNumbersAndDetailButtons)
{
    open();
    EXPECT_EQ(page->caption(), QStringLiteral("基本"));
    // The mark ※ stands at the address and the user ID, the two fields without which a server does
    // not count as configured.
    const QStringList headers{"编号", "地址※", "根目录", "用户ID※", "密码", "详细设定"};
    for (int column = 0; column < grid().ColumnCount(); ++column)
        EXPECT_EQ(grid().CellDisplayText(0, column), headers.at(column)) << "column " << column;
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(shown(s, Page::kNumberColumn), QString::number(s));
        EXPECT_EQ(shown(s, Page::kDetailColumn), QStringLiteral("(设定)"));
        EXPECT_TRUE(grid().HasCellButton(row(s), Page::kDetailColumn));
        EXPECT_FALSE(grid().HasCellButton(row(s), Page::kAddressColumn));
    }
    // The root directory has its column and is loaded and edited like the others, but it is hidden
    // from view.
    EXPECT_TRUE(grid().isColumnHidden(Page::kRootColumn));
    EXPECT_EQ(grid().ColumnAlignment(Page::kNumberColumn), CVSFlexGrid::kAlignCenterCenter);
    for (int column : {Page::kAddressColumn, Page::kRootColumn, Page::kUserIdColumn, Page::kPasswordColumn})
        EXPECT_EQ(grid().ColumnAlignment(column), CVSFlexGrid::kAlignLeftCenter) << column;
    for (int column = 0; column <= Page::kDetailColumn; ++column)
        EXPECT_EQ(grid().HeaderAlignment(column), CVSFlexGrid::kAlignCenterCenter) << column;
    // The grid took the place of the template's placeholder, with its number.
    EXPECT_EQ(findControl(page.get(), cid::server_page::kGrid), page->grid());
}

TEST_F(ServerPageTest, LoadShowsEveryServerWithItsPasswordMasked)
{
    for (int s = 0; s < 4; ++s) {
        setAddress(server(record(), s), "10.0.0." + std::to_string(s + 1));
        // Each server gets values of its own, so a row filled from the wrong server or a swapped
        // column shows up below.
        setRootDirectory(server(record(), s), "/r" + std::to_string(s) + "/");
        setUserId(server(record(), s), "user" + std::to_string(s));
    }
    setPassword(server(record(), 1), "secret");
    setPassword(server(record(), 2), gbk("密码"));
    open();
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(grid().CellText(row(s), Page::kAddressColumn), "10.0.0." + std::to_string(s + 1));
        EXPECT_EQ(grid().CellText(row(s), Page::kRootColumn), "/r" + std::to_string(s) + "/");
        EXPECT_EQ(grid().CellText(row(s), Page::kUserIdColumn), "user" + std::to_string(s));
    }
    // Server 0 has no password, and its cell stays empty instead of showing a mask.
    EXPECT_EQ(shown(0, Page::kPasswordColumn), QString());
    EXPECT_EQ(shown(1, Page::kPasswordColumn), QStringLiteral("******"));
    // One "*" per byte: two double-byte characters are four.
    EXPECT_EQ(shown(2, Page::kPasswordColumn), QStringLiteral("****"));
}

TEST_F(ServerPageTest, DetailFollowsTheCursorRow)
{
    setAddress(server(record(), 2), "ftp.example.com");
    setUserId(server(record(), 2), "u");
    setPassword(server(record(), 2), "abc");
    server(record(), 2).portNumber = 2121;
    open();
    auto* title = control<QLabel>(page.get(), cid::server_page::kDetailTitle);
    auto* detail = control<QPlainTextEdit>(page.get(), cid::server_page::kDetailText);
    ASSERT_NE(title, nullptr);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("FTP服务器设定(No.0)"));
    // The detail of a server that was never filled in: the three texts are empty, while the
    // timeout, retries, open mode and port show their defaults.
    EXPECT_EQ(detail->toPlainText(), QStringLiteral("地址: \n用户ID: \n密码: \n超时时间: 60秒\n重试次数: 3\n"
                                                    "重试间隔: 15分\n打开方式: Active\n端口号: 21\n"));
    // Two steps down from server 0 reach server 2. Moving the cursor is enough to change the title
    // and the detail; no cell is opened.
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    EXPECT_EQ(grid().CursorRow(), row(2));
    EXPECT_EQ(title->text(), QStringLiteral("FTP服务器设定(No.2)"));
    // The password is masked here as in the grid, "abc" as three stars, and the port comes from
    // the record instead of the default 21.
    EXPECT_EQ(detail->toPlainText(),
              QStringLiteral("地址: ftp.example.com\n用户ID: u\n密码: ***\n超时时间: 60秒\n重试次数: 3\n"
                             "重试间隔: 15分\n打开方式: Active\n端口号: 2121\n"));
    EXPECT_TRUE(detail->isReadOnly());
}

TEST_F(ServerPageTest, FunctionSwitchColoursRowsAndEnablesControls)
{
    open(false, false);
    // SetFunctionEnabled takes the address of a bool, so the two states need variables to point
    // to.
    const bool on = true;
    const bool off = false;
    // Reads the colour back from a one-cell range. std::get throws if the property holds anything
    // but a 32-bit integer, so a wrong type fails the test too.
    const auto colourOf = [this](int s, int column) {
        return std::get<std::int32_t>(
            grid().RangeProperty(CVSFlexGrid::kSettingBackColor, row(s), column, row(s), column));
    };
    const std::vector<int> pageControls{cid::server_page::kGroup, cid::server_page::kRequiredNote,
                                        cid::server_page::kDetailTitle, cid::server_page::kDetailText};
    // The loop starts at the address column: the number column is left out of the colour check.
    for (int s = 0; s < 4; ++s)
        for (int column = Page::kAddressColumn; column <= Page::kDetailColumn; ++column)
            EXPECT_EQ(colourOf(s, column), 0xCCCCCC);
    EXPECT_FALSE(grid().isEnabled());
    EXPECT_EQ(grid().EnabledLook(), 0);
    for (int id : pageControls) EXPECT_FALSE(findControl(page.get(), id)->isEnabled()) << id;

    page->SetFunctionEnabled(&on, true);
    for (int s = 0; s < 4; ++s)
        for (int column = Page::kAddressColumn; column <= Page::kDetailColumn; ++column)
            EXPECT_EQ(colourOf(s, column), 0xFFFFFF);
    EXPECT_TRUE(grid().isEnabled());
    EXPECT_EQ(grid().EnabledLook(), 1);
    for (int id : pageControls) EXPECT_TRUE(findControl(page.get(), id)->isEnabled()) << id;
    // Switched on while shown: the grid takes the keyboard.
    EXPECT_EQ(QApplication::focusWidget(), page->grid());

    // Switching off again has to undo the colour and the enabled state, so the change is tested in
    // both directions on the same page.
    page->SetFunctionEnabled(&off, true);
    EXPECT_EQ(colourOf(0, Page::kAddressColumn), 0xCCCCCC);
    EXPECT_FALSE(grid().isEnabled());
}

TEST_F(ServerPageTest, ReadOnlyPageOpensNoEditorAndIgnoresDelete)
{
    setAddress(server(record(), 0), "10.0.0.1");
    setUserId(server(record(), 0), "user");
    // The copy is taken before open(), so a read-only page must not alter the record even while
    // loading.
    const FtpClientUnitParam before = record();
    open(true);
    EXPECT_EQ(grid().EditMode(), CVSFlexGrid::kEditModeNone);
    EXPECT_FALSE(findControl(page.get(), cid::server_page::kDetailTitle)->isEnabled());
    EXPECT_FALSE(findControl(page.get(), cid::server_page::kDetailText)->isEnabled());

    typeInto(0, Page::kAddressColumn, "x");
    EXPECT_FALSE(grid().IsEditing());
    key(Qt::Key_F2);
    EXPECT_FALSE(grid().IsEditing());
    grid().SelectCell(row(0), Page::kAddressColumn);
    key(Qt::Key_Delete);
    EXPECT_EQ(grid().CellText(row(0), Page::kAddressColumn), "10.0.0.1");
    EXPECT_TRUE(sameBytes(record(), before));
    // Checks never refuse a page that only shows.
    setUserId(server(record(), 0), "");
    // Server 0 now has an address but no user ID, and the check still has to pass.
    EXPECT_TRUE(page->CheckInput());
}

TEST_F(ServerPageTest, ResizeStretchesGroupGridAndDetailToTheRightAndBottom)
{
    open();
    const DialogUnits units = DialogUnits::of(*page);
    // The margins are 4 dialog units, converted to pixels for this page, so the expected edges
    // follow the font instead of fixed numbers.
    const int mx = units.x(4);
    const int my = units.y(4);
    auto* group = findControl(page.get(), cid::server_page::kGroup);
    auto* detail = findControl(page.get(), cid::server_page::kDetailText);
    const QRect groupBefore = group->geometry();
    const QRect gridBefore = grid().geometry();
    const QRect detailBefore = detail->geometry();

    page->resize(page->width() + 120, page->height() + 80);
    // Lets pending events be handled, so that the geometry read below is the one after the resize.
    QApplication::processEvents();

    const QRect g = group->geometry();
    EXPECT_EQ(g.topLeft(), groupBefore.topLeft());
    EXPECT_EQ(g.height(), groupBefore.height());
    // The edge is computed as x plus width, because QRect::right() gives one pixel less.
    EXPECT_EQ(g.x() + g.width(), page->width() - mx);
    const QRect gr = grid().geometry();
    EXPECT_EQ(gr.topLeft(), gridBefore.topLeft());
    EXPECT_EQ(gr.height(), gridBefore.height());
    // The grid ends one margin inside the group's right edge, so it is two margins away from the
    // page's edge.
    EXPECT_EQ(gr.x() + gr.width(), g.x() + g.width() - mx);
    const QRect d = detail->geometry();
    EXPECT_EQ(d.topLeft(), detailBefore.topLeft());
    EXPECT_EQ(d.x() + d.width(), page->width() - mx);
    // The detail text takes up the added height. The group and the grid grow in width alone, which
    // keeps their rows where they were.
    EXPECT_EQ(d.y() + d.height(), page->height() - my);
}

TEST_F(ServerPageTest, EveryServerRowIsVisibleWithoutScrolling)
{
    open();
    QApplication::processEvents();
    EXPECT_FALSE(grid().verticalScrollBar()->isVisible());
    EXPECT_FALSE(grid().horizontalScrollBar()->isVisible());
    // The last column of the last server is the cell furthest to the lower right; if it lies
    // within the viewport, nothing is cut off.
    const QRect last = grid().visualRect(grid().model()->index(row(3), Page::kDetailColumn));
    EXPECT_TRUE(grid().viewport()->rect().contains(last)) << last.y() << "+" << last.height();
    // Rows must not be squeezed to fit: one has to stay at least as tall as a line of the font.
    EXPECT_GE(grid().rowHeight(row(3)), grid().fontMetrics().height());
}

TEST_F(ServerPageTest, InputMethodIsTakenAwayInAddressUserIdAndPasswordColumns)
{
    open();
    struct Case {
        int column;
        bool inputMethod;
    };
    // The order matters: the detail column after the password has to bring the input method back,
    // and the final return to the address has to take it away again.
    for (const Case c : {Case{Page::kAddressColumn, false}, Case{Page::kUserIdColumn, false},
                         Case{Page::kPasswordColumn, false}, Case{Page::kDetailColumn, true},
                         Case{Page::kAddressColumn, false}}) {
        grid().SelectCell(row(1), c.column);
        EXPECT_EQ(grid().testAttribute(Qt::WA_InputMethodEnabled), c.inputMethod) << "column " << c.column;
        EXPECT_EQ(grid().inputMethodHints().testFlag(Qt::ImhSensitiveData), !c.inputMethod);
    }
    // The editor is a widget of its own, so the grid's attribute does not cover it and has to be
    // checked there separately.
    for (int column : {Page::kAddressColumn, Page::kUserIdColumn, Page::kPasswordColumn}) {
        typeInto(1, column, "a");
        const QLineEdit* editor = grid().Editor();
        ASSERT_NE(editor, nullptr) << column;
        EXPECT_FALSE(editor->testAttribute(Qt::WA_InputMethodEnabled)) << column;
        key(Qt::Key_Escape);
    }
}

} // namespace
} // namespace wexftp::ui::test
