// Every template, built at the template face as this machine resolves it,
// fits a 1366x768 screen with a title bar and a task bar; a dialog taller than
// its screen shows its controls in a scrolled area.
#include "support/small_screen.h"
#include "support/widget_test.h"
#include "ui/kit/fixes/button_text_fit.h"
#include "ui/kit/fixes/screen_fit.h"
#include "ui/kit/templates/control_lookup.h"
#include "ui/kit/templates/dialog_font.h"
#include "ui/kit/templates/dialog_units.h"
#include "ui/kit/templates/template_builder.h"
#include "ui/kit/templates/template_library.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace wexftp::ui {
namespace {

// The tests build dialogs from templates and measure the resulting widgets. Some go through all
// library template ids, while others use two small templates written as JSON here, which make a
// cut label or an overlong dialog certain. Sizes in those templates are dialog units, so expected
// pixels are computed with the DialogUnits the builder returns. The screen tests must show the
// dialog and wait for it before they look at the scrolled area.
class TemplateScreenFitTest : public test::WidgetTest {};

TEST_F(TemplateScreenFitTest, TemplateFaceIsASongFaceOfTheTemplatesOwnFigures)
{
    const QFont font = dialogFont(QStringLiteral("宋体"), 9);
    // A dialog unit is a quarter of the base width and an eighth of the base height, so bases of 6
    // and 12 give 6 / 4 = 12 / 8 = 1.5 pixels.
    const DialogUnits units = DialogUnits::forFont(font);
    RecordProperty("family", QFontInfo(font).family().toStdString());
    // 1.5 pixels per unit both ways at 96 dpi, as the templates were laid out.
    EXPECT_EQ(units.baseX(), 6) << QFontInfo(font).family().toStdString();
    EXPECT_EQ(units.baseY(), 12) << QFontInfo(font).family().toStdString();
}

TEST_F(TemplateScreenFitTest, EveryTemplateFitsTheSmallScreen)
{
    for (const int id : dialogTemplateIds()) {
        const DialogTemplate* tmpl = findDialogTemplate(id);
        // Fatal, because the pointer is dereferenced below; the size check further down is not, so
        // one run reports every template that is too large.
        ASSERT_NE(tmpl, nullptr) << id;
        QDialog root;
        buildFromTemplate(*tmpl, root);
        RecordProperty("template_" + std::to_string(id),
                       std::to_string(root.width()) + "x" + std::to_string(root.height()));
        EXPECT_TRUE(test::fitsSmallScreen(root.size())) << id << ": " << root.width() << "x" << root.height();
    }
}

TEST_F(TemplateScreenFitTest, EveryCheckBoxAndRadioButtonShowsItsTextWhole)
{
    // As a page opens a dialog: over the shown window.
    QWidget window;
    window.show();
    for (const int id : dialogTemplateIds()) {
        // Made anew in each pass and destroyed at its end, so the parent window, which outlives
        // the loop, never holds more than one of these dialogs.
        QDialog root(&window);
        buildFromTemplate(*findDialogTemplate(id), root);
        for (QAbstractButton* b : root.findChildren<QAbstractButton*>()) {
            // Push buttons and tool buttons are abstract buttons too and are passed over here, as
            // is a box without text, which has nothing to cut off.
            if (!(qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) || b->text().isEmpty())
                continue;
            EXPECT_GE(b->width(), textFitWidth(*b))
                << id << "/" << controlIdOf(*b) << " " << b->text().toStdString();
            // Not over a neighbour on its line.
            for (QWidget* other : b->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                // A group box may rightly enclose the button. The test asks isHidden() and not
                // isVisible() because it never shows the dialog: isVisible() would be false for
                // every sibling and the check would pass over them all. Only direct children of
                // the same parent are compared, since their geometries share one coordinate
                // system.
                if (other == b || qobject_cast<QGroupBox*>(other) || other->isHidden()) continue;
                EXPECT_FALSE(other->geometry().intersects(b->geometry()))
                    << id << "/" << controlIdOf(*b) << " meets " << controlIdOf(*other);
            }
        }
    }
}

// Statics whose text is wider than their one-line box, as a wider face makes
// them: one with room to its right, one with an edit right beside it, and one
// whose box is tall enough for the wrapped text.
DialogTemplate cutStaticsTemplate()
{
    // The json delimiter is needed: the captions end in a parenthesis followed by a quote, which
    // would close a plain raw string early.
    const std::string text =
        R"json({"id": 29998, "caption": "statics", "size": [200, 80], "font": ["宋体", 9],
  "style": ["popup", "caption", "sysmenu"],
  "controls": [
    {"id": 101, "name": "Roomy", "kind": "static", "text": "传输目的文件夹(&N)", "rect": [4, 4, 30, 8]},
    {"id": 102, "name": "RoomyEdit", "kind": "edit", "rect": [120, 4, 70, 13], "style": ["border", "tabstop"]},
    {"id": 103, "name": "Boxed", "kind": "static", "text": "传输目的文件夹(&N)", "rect": [4, 24, 30, 8]},
    {"id": 104, "name": "BoxedEdit", "kind": "edit", "rect": [34, 24, 70, 13], "style": ["border", "tabstop"]},
    {"id": 105, "name": "Tall", "kind": "static", "text": "传输目的文件夹(&N)", "rect": [4, 44, 30, 30]}
  ]})json";
    TemplateParseResult parsed = parseDialogTemplate(text);
    // A fatal assertion can't be used in a function that returns a value, so a parse error is
    // recorded as a failure and an empty template is returned in place of the dialog.
    EXPECT_TRUE(parsed.dialog) << parsed.error;
    return parsed.dialog.value_or(DialogTemplate{});
}

TEST_F(TemplateScreenFitTest, AOneLineStaticWhoseTextIsCutWidensIntoTheFreeRoomToItsRight)
{
    QDialog root;
    const DialogUnits units = buildFromTemplate(cutStaticsTemplate(), root);
    // The width all three labels have in the template, in pixels: 45 at 1.5 pixels per unit.
    const int laidOut = units.x(30);
    auto* roomy = control<QLabel>(&root, 101);
    auto* boxed = control<QLabel>(&root, 103);
    auto* tall = control<QLabel>(&root, 105);
    auto* roomyEdit = control<QLineEdit>(&root, 102);
    ASSERT_TRUE(roomy && boxed && tall && roomyEdit);
    // Guards the test itself: with a narrow face the text would fit its 30 units and the widening
    // would go unproved.
    ASSERT_GT(textFitWidth(*roomy), laidOut) << "the text fits its box: nothing to show";
    // The template's numbers decide each case. Roomy ends at unit 4 + 30 = 34 and its edit starts
    // at 120, so it may grow. Boxed also ends at 34, exactly where its edit starts. Tall is 30
    // units high against 8 for the others, so its text can wrap.
    const struct {
        const QLabel* label;
        const char* what;
        int expected;
    } cases[] = {
        {roomy, "room to its right: as wide as its text", textFitWidth(*roomy)},
        {boxed, "an edit right beside it: as laid out", laidOut},
        {tall, "a box of several lines: as laid out", laidOut},
    };
    for (const auto& c : cases) EXPECT_EQ(c.label->width(), c.expected) << c.what;
    // right() is the last pixel inside the label, so a strict comparison means that the two don't
    // overlap.
    EXPECT_LT(roomy->geometry().right(), roomyEdit->x());
}

TEST_F(TemplateScreenFitTest, EveryOneLineStaticOfTheTemplatesShowsItsTextWhole)
{
    for (const int id : dialogTemplateIds()) {
        QDialog root;
        buildFromTemplate(*findDialogTemplate(id), root);
        for (QLabel* label : root.findChildren<QLabel*>()) {
            // A label at least two lines high can wrap its text and is not held to the one-line
            // width. With a line spacing of 12, labels of 24 pixels and more are passed over.
            if (label->text().isEmpty() || label->height() >= 2 * label->fontMetrics().lineSpacing())
                continue;
            EXPECT_GE(label->width(), textFitWidth(*label))
                << id << "/" << controlIdOf(*label) << " " << label->text().toStdString();
        }
    }
}

// A sizable dialog twice as tall as the screen, its buttons anchored to its bottom.
DialogTemplate tallTemplate(int height)
{
    // The lower controls are placed from the height: for 1200 the second edit is at 1160 and the
    // buttons at 1182, ending at 1196, which agrees with their bottom anchor of 4. The height must
    // therefore be well above 40.
    const std::string text = R"({"id": 29999, "caption": "tall", "size": [200, )" + std::to_string(height) +
                             R"(], "font": ["宋体", 9], "style": ["popup", "caption", "sysmenu", "sizable"],
  "controls": [
    {"id": 101, "name": "Top", "kind": "edit", "rect": [4, 4, 150, 13], "style": ["border", "tabstop"]},
    {"id": 102, "name": "Bottom", "kind": "edit", "rect": [4, )" +
                             std::to_string(height - 40) + R"(, 150, 13], "style": ["border", "tabstop"]},
    {"id": 1, "name": "Ok", "kind": "button", "text": "OK", "rect": [90, )" +
                             std::to_string(height - 18) +
                             R"(, 50, 14], "style": ["tabstop"], "anchor": {"bottom": 4, "move": true}},
    {"id": 2, "name": "Cancel", "kind": "button", "text": "取消", "rect": [146, )" +
                             std::to_string(height - 18) +
                             R"(, 50, 14], "style": ["tabstop"], "anchor": {"bottom": 4, "move": true}}
  ]})";
    TemplateParseResult parsed = parseDialogTemplate(text);
    EXPECT_TRUE(parsed.dialog) << parsed.error;
    return parsed.dialog.value_or(DialogTemplate{});
}

TEST_F(TemplateScreenFitTest, ADialogTallerThanTheScreenScrollsItsControls)
{
    QDialog dialog;
    const DialogUnits units = buildFromTemplate(tallTemplate(1200), dialog);
    // The unscrolled height in pixels, 1800 at 1.5 pixels per unit; the checks below measure
    // against it.
    const int full = units.y(1200);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const ScreenFit* fit = dialog.findChild<ScreenFit*>();
    ASSERT_NE(fit, nullptr);
    // On a screen high enough for the whole dialog nothing would scroll, so the test stops here
    // rather than report misleading failures.
    ASSERT_GT(full, fit->availableHeight()) << "the template is not taller than this screen";
    EXPECT_LE(dialog.height(), fit->availableHeight());
    QScrollArea* scroll = fit->scrollArea();
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->geometry(), dialog.rect());
    EXPECT_EQ(scroll->widget()->height(), full) << "the controls keep their laid-out places";
    // The controls stay the dialog's: found, in their tab order, OK at the bottom.
    auto* ok = control<QPushButton>(&dialog, 1);
    auto* top = control<QLineEdit>(&dialog, 101);
    auto* bottom = control<QLineEdit>(&dialog, 102);
    ASSERT_TRUE(ok && top && bottom);
    // The very next widget in the chain, so moving the controls into the scrolled area must put
    // nothing between the two edits.
    EXPECT_EQ(top->nextInFocusChain(), bottom);
    // bottom() is the last pixel inside the button, hence the + 1. At 1.5 pixels per unit this is
    // 1800 - 6 = 1794.
    EXPECT_EQ(ok->geometry().bottom() + 1, full - units.y(4));
    EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
    dialog.activateWindow();
    // Keyboard focus goes to a widget only in the active window, so the focus checks below depend
    // on this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    top->setFocus();
    // The lower edit has to start out of view, or its being visible after Tab would prove nothing.
    EXPECT_TRUE(bottom->visibleRegion().isEmpty());
    ASSERT_EQ(QApplication::focusWidget(), top);
    QTest::keyClick(top, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), bottom)
        << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none");
    EXPECT_FALSE(bottom->visibleRegion().isEmpty()) << "Tab scrolls the next field into view";
    // Growing the dialog's own smallest size (a panel switch) grows the scrolled area instead.
    dialog.setMinimumSize(dialog.minimumWidth(), full + 50);
    dialog.resize(dialog.width(), full + 50);
    EXPECT_LE(dialog.height(), fit->availableHeight());
    EXPECT_EQ(scroll->widget()->minimumHeight(), full + 50);
}

TEST_F(TemplateScreenFitTest, ADialogThatFitsIsLeftAsItIs)
{
    QDialog dialog;
    // 200 units are 300 pixels at 1.5 pixels per unit. The size is taken before the dialog is
    // shown, so any change made on showing it is caught.
    buildFromTemplate(tallTemplate(200), dialog);
    const QSize size = dialog.size();
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.findChild<QScrollArea*>(), nullptr);
    EXPECT_EQ(dialog.size(), size);
}

} // namespace
} // namespace wexftp::ui
