// Widgets built from the templates: kinds, numbers, positions and the ties
// between controls (radio groups, spin buddies, label mnemonics).
#include "support/keyboard.h"
#include "support/widget_test.h"
#include "ui/controls/ftp_num_edit.h"
#include "ui/controls/wex_edit.h"
#include "ui/kit/fixes/accessible_names.h"
#include "ui/kit/templates/control_lookup.h"
#include "ui/kit/templates/make_child.h"
#include "ui/kit/templates/template_builder.h"
#include "ui/kit/templates/template_library.h"
#include "ui/kit/templates/up_down_control.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolTip>
#include <typeinfo>

namespace wexftp::ui {
namespace {

using test::WidgetTest;

class TemplateBuilderTest : public WidgetTest {};

// Widgets that the Tab key visits below window, in order.
std::vector<QWidget*> tabOrder(QWidget& window)
{
    std::vector<QWidget*> order;
    // The focus chain is a ring, so the walk ends when it comes back to the window, which is
    // itself left out. Only the focus policy is tested, so hidden or disabled widgets are listed
    // too.
    for (QWidget* w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus) order.push_back(w);
    return order;
}

const DialogTemplate& tmpl(int id)
{
    const DialogTemplate* t = findDialogTemplate(id);
    // An ASSERT would need a function returning void, so this check only reports the number and
    // does not stop. Pass only numbers the library has.
    EXPECT_NE(nullptr, t) << id;
    return *t;
}

TEST_F(TemplateBuilderTest, EveryNumberedControlIsMadeAndTagged)
{
    for (const int id : dialogTemplateIds()) {
        QDialog root;
        buildFromTemplate(tmpl(id), root);
        int numbered = 0;
        for (const ControlTemplate& c : tmpl(id).controls) {
            // Controls without a number cannot be looked up, so they are neither counted nor
            // searched for.
            if (c.id == kNoControlId) continue;
            ++numbered;
            QWidget* w = findControl(&root, c.id);
            ASSERT_NE(nullptr, w) << id << "/" << c.id;
            EXPECT_EQ(c.id, controlIdOf(*w));
            EXPECT_EQ(&root, w->parentWidget());
        }
        // Counts from the other side. The loop above shows that each numbered control was made,
        // and this shows that no other direct child, such as a helper widget, carries a number.
        int tagged = 0;
        for (QWidget* w : root.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (controlIdOf(*w) != kNoControlId) ++tagged;
        EXPECT_EQ(numbered, tagged) << id;
    }
}

// Every text field of every template keeps to the code page with the one
// rule: what GBK cannot hold is removed and named in a tip, whatever the
// field's class.
TEST_F(TemplateBuilderTest, EveryTypedFieldDropsWhatTheCodePageCannotHoldAndSaysSo)
{
    int fields = 0;
    for (const int id : dialogTemplateIds()) {
        QDialog root;
        buildFromTemplate(tmpl(id), root);
        root.show();
        root.activateWindow();
        // Keyboard focus needs an active window. Without this wait setFocus() might not take
        // effect before the typing starts.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&root));
        for (QLineEdit* edit : root.findChildren<QLineEdit*>()) {
            // A field the user cannot type into has no input to filter. Skipped fields do not add
            // to the count checked at the end.
            if (edit->isReadOnly() || !edit->isVisible() || !edit->isEnabled()) continue;
            SCOPED_TRACE(std::to_string(id) + "/" + std::to_string(controlIdOf(*edit)));
            ++fields;
            edit->setFocus();
            const QString before = edit->text();
            test::typeText(edit, QStringLiteral("한"));
            EXPECT_EQ(edit->text(), before);
            // A number field takes digits only and passes over any other key.
            if (qobject_cast<CFtpNumEdit*>(edit) != nullptr) continue;
            EXPECT_TRUE(QToolTip::isVisible());
            EXPECT_EQ(QToolTip::text(), QStringLiteral("以下字符无法保存, 已经删除: 한"));
            // The tip is shared by the whole application. Left up, it would satisfy the next
            // field's check even if that field had shown nothing.
            QToolTip::hideText();
        }
    }
    // Keeps the test from passing without testing anything, as it would if the loops found no
    // usable field.
    EXPECT_GE(fields, 8) << "the path, name and number fields of the dialogs";
}

TEST_F(TemplateBuilderTest, KindsBecomeTheirWidgets)
{
    struct Case {
        int dialog, control;
        // The checks are lambdas without captures, so they convert to a plain function pointer.
        // Each one copes with null, so a control that was not found fails its row and does not
        // crash.
        bool (*is)(QWidget*);
    };
    const auto label = [](QWidget* w) { return qobject_cast<QLabel*>(w) != nullptr; };
    const auto group = [](QWidget* w) { return qobject_cast<QGroupBox*>(w) != nullptr; };
    const auto push = [](QWidget* w) {
        auto* b = qobject_cast<QPushButton*>(w);
        return b != nullptr && !b->isCheckable();
    };
    // An ordinary button and a push-like one are both QPushButton. Being checkable is what
    // separates them, so each check tests for it explicitly.
    const auto pushLike = [](QWidget* w) {
        auto* b = qobject_cast<QPushButton*>(w);
        return b != nullptr && b->isCheckable();
    };
    const auto check = [](QWidget* w) { return qobject_cast<QCheckBox*>(w) != nullptr; };
    const auto radio = [](QWidget* w) { return qobject_cast<QRadioButton*>(w) != nullptr; };
    const auto line = [](QWidget* w) { return qobject_cast<QLineEdit*>(w) != nullptr; };
    const auto readOnlyLine = [](QWidget* w) {
        auto* e = qobject_cast<QLineEdit*>(w);
        return e != nullptr && e->isReadOnly();
    };
    const auto rightLine = [](QWidget* w) {
        auto* e = qobject_cast<QLineEdit*>(w);
        return e != nullptr && (e->alignment() & Qt::AlignRight);
    };
    const auto detail = [](QWidget* w) {
        auto* e = qobject_cast<QPlainTextEdit*>(w);
        return e != nullptr && e->isReadOnly() && e->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff;
    };
    const auto list = [](QWidget* w) {
        auto* c = qobject_cast<QComboBox*>(w);
        return c != nullptr && !c->isEditable();
    };
    const auto spin = [](QWidget* w) { return qobject_cast<UpDownControl*>(w) != nullptr; };
    const auto placeholder = [](QWidget* w) { return w != nullptr && typeid(*w) == typeid(QWidget); };
    const Case cases[] = {
        {21000, 21082, group},        {21000, 21067, placeholder}, {21000, 21097, label},
        {21000, 21102, detail},       {21001, 21009, push},        {21001, 21011, detail},
        {21006, 21016, list},         {21006, 21019, radio},       {21006, 21021, line},
        {21006, 21022, readOnlyLine}, {21006, 21075, label},       {21007, 21031, check},
        {21009, 21037, pushLike},     {21009, 21038, list},        {21009, 21055, spin},
        {21014, 21001, rightLine},    {21014, 21004, spin},        {21011, 21060, check},
    };
    for (const Case& c : cases) {
        QDialog root;
        buildFromTemplate(tmpl(c.dialog), root);
        EXPECT_TRUE(c.is(findControl(&root, c.control))) << c.dialog << "/" << c.control;
    }
}

TEST_F(TemplateBuilderTest, EditsAreOfTheClassTheTemplateNames)
{
    int seen = 0;
    for (const int id : dialogTemplateIds()) {
        QDialog root;
        buildFromTemplate(tmpl(id), root);
        for (const ControlTemplate& c : tmpl(id).controls) {
            // Multi-line edits become another widget class and do not follow editClass.
            if (c.kind != ControlKind::Edit || c.has(ControlStyle::MultiLine)) continue;
            QWidget* w = findControl(&root, c.id);
            switch (c.editClass) {
            case EditClass::NumEdit:
                EXPECT_NE(nullptr, dynamic_cast<CFtpNumEdit*>(w)) << id << "/" << c.id;
                break;
            case EditClass::WexEdit:
                EXPECT_NE(nullptr, dynamic_cast<CWexEdit*>(w)) << id << "/" << c.id;
                break;
            case EditClass::Plain:
                EXPECT_NE(nullptr, qobject_cast<QLineEdit*>(w)) << id << "/" << c.id;
                // A plain edit must not merely be a QLineEdit, since the special classes are that
                // too. It must also not be a CodePageEdit.
                EXPECT_EQ(nullptr, dynamic_cast<CodePageEdit*>(w)) << id << "/" << c.id;
                break;
            }
            ++seen;
        }
    }
    EXPECT_GT(seen, 10);
}

TEST_F(TemplateBuilderTest, ASpinStepReachesTheDialogThroughItsNumericEdit)
{
    QDialog root;
    buildFromTemplate(tmpl(21014), root);
    auto* timeout = control<CFtpNumEdit>(&root, 21001);
    auto* spin = control<UpDownControl>(&root, 21004);
    ASSERT_TRUE(timeout && spin);
    QStringList heard;
    // Records each accepted text in order. The list must be exactly 60 and 61, so setRange() may
    // not announce anything, while setting the position and stepping must each do so once.
    QObject::connect(timeout, &CFtpNumEdit::textAccepted, [&](const QString& t) { heard << t; });
    // The range is set first so that position 60 lies inside it. One step up from 60 then gives
    // 61.
    spin->setRange(30, 300);
    spin->setPosition(60);
    spin->stepBy(1);
    EXPECT_EQ((QStringList{"60", "61"}), heard);
    EXPECT_EQ("61", timeout->bytes());
}

TEST_F(TemplateBuilderTest, PositionsAreTheTemplateRectsInDialogUnitsOfTheDialogFont)
{
    QDialog root;
    const DialogUnits units = buildFromTemplate(tmpl(21006), root);
    EXPECT_EQ(9, root.font().pointSize());
    EXPECT_TRUE(QFontMetrics(root.font()).inFontUcs4(U'传'));
    // Measured from the finished dialog's own font. If the builder used another font for the
    // positions than the one it gave the dialog, these bases could differ.
    const DialogUnits fromFont = DialogUnits::of(root);
    EXPECT_EQ(fromFont.baseX(), units.baseX());
    EXPECT_EQ(fromFont.baseY(), units.baseY());
    for (const int id : {21083, 21079, 21084, 21021, 21022, 1, 2, 21075, 21019}) {
        const ControlTemplate* c = tmpl(21006).find(id);
        // Compares whole rectangles, so both position and size must be converted in the same way
        // and no control may be nudged afterwards.
        EXPECT_EQ(units.rect(c->rect), findControl(&root, id)->geometry()) << id;
    }
    // A radio button whose text the template width cuts only grows to the right.
    const QRect get = units.rect(tmpl(21006).find(21018)->rect);
    EXPECT_EQ(get.topLeft(), findControl(&root, 21018)->geometry().topLeft());
    EXPECT_EQ(get.height(), findControl(&root, 21018)->height());
    EXPECT_GE(findControl(&root, 21018)->width(), get.width());
    EXPECT_EQ(units.size(282, 289), root.size());
    // Controls on one template column stay on one pixel column.
    EXPECT_EQ(findControl(&root, 21021)->x(), findControl(&root, 21022)->x());
    EXPECT_EQ(findControl(&root, 21019)->x(), findControl(&root, 21017)->x());
}

TEST_F(TemplateBuilderTest, ComboBoxKeepsItsDroppedHeight)
{
    QDialog root;
    const DialogUnits units = buildFromTemplate(tmpl(21014), root);
    auto* unit = control<QComboBox>(&root, 21007);
    ASSERT_NE(nullptr, unit);
    // For a combo box the template's height, here 80 units, is that of the opened list. It is kept
    // in a property because the closed field takes its own, smaller height.
    EXPECT_EQ(units.y(80), unit->property(kDroppedHeightProperty).toInt());
    EXPECT_EQ(units.x(116), unit->x());
    EXPECT_EQ(units.x(40), unit->width());
    EXPECT_LT(unit->height(), units.y(80)) << "the closed field is one line high";
}

TEST_F(TemplateBuilderTest, UpDownSitsInTheRightEndOfItsBuddy)
{
    QDialog root;
    const DialogUnits units = buildFromTemplate(tmpl(21014), root);
    for (const auto& [editId, spinId] :
         {std::pair{21001, 21004}, {21002, 21005}, {21003, 21006}, {21099, 21103}}) {
        auto* edit = control<QLineEdit>(&root, editId);
        auto* spin = control<UpDownControl>(&root, spinId);
        ASSERT_TRUE(edit && spin);
        EXPECT_EQ(edit, spin->buddy()) << spinId;
        // The template gives the edit the full width, and the builder splits it. The spin takes
        // the right end and the edit keeps the rest, so the two together must cover exactly this
        // rectangle.
        const QRect original = units.rect(tmpl(21014).find(editId)->rect);
        EXPECT_EQ(original.right(), spin->geometry().right()) << spinId;
        EXPECT_EQ(original.left(), edit->x());
        // QRect::right() is left + width - 1, the last pixel inside. The next free column is
        // therefore right() + 1, which is where the spin begins.
        EXPECT_EQ(spin->x(), edit->geometry().right() + 1) << "side by side, no overlap";
        EXPECT_EQ(original.top(), spin->y());
        EXPECT_EQ(original.height(), spin->height());
    }
    // The spin writes its position into the edit as a plain number.
    auto* port = control<UpDownControl>(&root, 21103);
    // The range must be widened before the position is set, so that 21 is a valid value when it
    // arrives.
    port->setRange(1, 65535);
    port->setPosition(21);
    EXPECT_EQ(QStringLiteral("21"), control<QLineEdit>(&root, 21099)->text());
}

TEST_F(TemplateBuilderTest, RadioGroupsStartAtTheirFirstButton)
{
    QDialog root;
    buildFromTemplate(tmpl(21006), root);
    root.show();
    auto* file = control<QRadioButton>(&root, 21019);
    auto* device = control<QRadioButton>(&root, 21020);
    auto* put = control<QRadioButton>(&root, 21017);
    auto* get = control<QRadioButton>(&root, 21018);
    ASSERT_TRUE(file && device && put && get);
    // All four buttons are siblings. By default Qt makes radio buttons of one parent a single
    // exclusive group, in which checking put would clear file. The builder has to split them into
    // the groups the template marks.
    file->setChecked(true);
    put->setChecked(true);
    QTest::mouseClick(device, Qt::LeftButton);
    EXPECT_TRUE(device->isChecked());
    EXPECT_FALSE(file->isChecked());
    EXPECT_TRUE(put->isChecked()) << "the other group is not touched";
    QTest::mouseClick(get, Qt::LeftButton);
    EXPECT_TRUE(get->isChecked());
    EXPECT_FALSE(put->isChecked());
    EXPECT_TRUE(device->isChecked());
}

TEST_F(TemplateBuilderTest, ARadioGroupsTabStopIsItsCheckedButton)
{
    QDialog root;
    buildFromTemplate(tmpl(21006), root);
    root.show();
    root.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&root));
    QWidget* combo = findControl(&root, 21016);
    auto* file = control<QRadioButton>(&root, 21019);
    auto* device = control<QRadioButton>(&root, 21020);
    auto* put = control<QRadioButton>(&root, 21017);
    auto* get = control<QRadioButton>(&root, 21018);
    ASSERT_TRUE(combo && file && device && put && get);
    const auto focused = [] { return QApplication::focusWidget(); };
    // The key goes to whichever widget has the focus at that moment, so a series of presses
    // follows the focus as a user's would. Some widget must have the focus when this is called.
    const auto press = [&](Qt::Key key, Qt::KeyboardModifiers mods = {}) {
        QTest::keyClick(focused(), key, mods);
    };
    // None checked: Tab reaches each group's first button.
    combo->setFocus();
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), file);
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), put);

    // Both checked buttons are the second of their group. Stopping on them shows that the tab stop
    // has moved away from the first button.
    device->setChecked(true);
    get->setChecked(true);
    combo->setFocus();
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), device);
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), get);
    // Going backwards must also land on the checked button and not on the nearest one in the
    // group.
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), device);
    // An arrow moves and ticks; the tab stop follows the tick.
    press(Qt::Key_Left);
    EXPECT_EQ(focused(), file);
    EXPECT_TRUE(file->isChecked());
    EXPECT_TRUE(get->isChecked()) << "the other group is not touched";
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), get);
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), file);
    // A click still focuses and checks any button.
    QTest::mouseClick(put, Qt::LeftButton);
    EXPECT_TRUE(put->isChecked());
    EXPECT_EQ(focused(), put);
}

TEST(AccessibleNames, NamesLeaveTheMnemonicHintOut)
{
    // A bracketed hint such as (&T) goes as a whole, but (PUT) has no ampersand and stays. In
    // running text a single & is dropped and && becomes one &. An & at the very end marks no
    // letter, so it is kept.
    const struct {
        const char* text;
        const char* name;
    } cases[] = {
        {"超时时间(&T)", "超时时间"},
        {"设定(&T)...", "设定..."},
        {"发送(PUT)(&U)", "发送(PUT)"},
        {"&File", "File"},
        {"Save && &quit", "Save & quit"},
        {"预览", "预览"},
        {"连接目的 FTP 服务器(&C)", "连接目的 FTP 服务器"},
        {"trailing &", "trailing &"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withoutMnemonic(QString::fromUtf8(c.text)), QString::fromUtf8(c.name)) << c.text;
}

// Before any page code runs, so that controls a page hides are covered too.
TEST_F(TemplateBuilderTest, EveryFocusableControlOfEveryTemplateHasAName)
{
    for (const int id : dialogTemplateIds()) {
        const DialogTemplate& t = tmpl(id);
        // A plain QWidget serves as the root for every template here, including those meant for
        // dialogs, because only the controls matter.
        QWidget root;
        buildFromTemplate(t, root);
        for (const ControlTemplate& c : t.controls) {
            const QWidget* w = c.id == kNoControlId ? nullptr : findControl(&root, c.id);
            // A control that cannot take the focus is not reached by keyboard, so it is not
            // required to have a name.
            if (w == nullptr || w->focusPolicy() == Qt::NoFocus) continue;
            // Trimmed first, because a name made of blanks would tell a screen reader's user
            // nothing.
            EXPECT_FALSE(w->accessibleName().trimmed().isEmpty())
                << "template " << id << " control " << c.id << " (" << c.name << ")";
        }
    }
}

TEST_F(TemplateBuilderTest, LabelsNameTheirFieldsAndTemplatesTheRest)
{
    QDialog detail;
    buildFromTemplate(tmpl(21014), detail);
    // Each row takes its name from a different source, noted beside it, so a change in the order
    // in which sources are tried shows up here.
    const struct {
        int id;
        const char* name;
    } cases[] = {
        {21001, "超时时间"},       // the mnemonic's buddy
        {21007, "重试间隔的单位"}, // no label beside it: the template's name
        {21098, "打开方式"},       // a static without a number
        {1, "OK"},
    };
    for (const auto& c : cases) {
        const QWidget* w = findControl(&detail, c.id);
        ASSERT_NE(w, nullptr) << c.id;
        EXPECT_EQ(w->accessibleName(), QString::fromUtf8(c.name)) << c.id;
    }
    QDialog panel;
    buildFromTemplate(tmpl(21009), panel);
    EXPECT_EQ(findControl(&panel, 21054)->accessibleName(), QStringLiteral("预览"))
        << "a static without mnemonic";
    const QWidget* iconButton = findControl(&panel, 21037);
    EXPECT_EQ(iconButton->toolTip(), QStringLiteral("用标签指定软元件"));
    // An icon button has no text of its own, so its tip must serve as its name as well.
    EXPECT_EQ(iconButton->accessibleName(), iconButton->toolTip());
    QWidget page;
    buildFromTemplate(tmpl(21000), page);
    EXPECT_EQ(findControl(&page, 21067)->accessibleName(), QStringLiteral("FTP 服务器设定"))
        << "the group's title";
    QWidget transfers;
    buildFromTemplate(tmpl(21001), transfers);
    const QWidget* grid = findControl(&transfers, 21008);
    EXPECT_EQ(grid->accessibleName(), QStringLiteral("FTP 文件传输一览"));
    // The grid has both a name and a description. The longer static before it goes into the
    // description, so that the name stays short.
    EXPECT_TRUE(grid->accessibleDescription().startsWith(QStringLiteral("请求 FTP 文件传输")))
        << "the static before it";
}

TEST_F(TemplateBuilderTest, LabelMnemonicsFocusTheirField)
{
    QDialog root;
    buildFromTemplate(tmpl(21014), root);
    EXPECT_EQ(findControl(&root, 21001), control<QLabel>(&root, 21070)->buddy());
    EXPECT_EQ(findControl(&root, 21003), control<QLabel>(&root, 21072)->buddy());
    // A label without a mnemonic has no key that could move the focus, so it gets no buddy even
    // though it stands beside a field.
    EXPECT_EQ(nullptr, control<QLabel>(&root, 21073)->buddy()) << "\"秒\" has no mnemonic";
    root.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&root));
    // The mnemonic works as a window shortcut, which Qt triggers only in the active window.
    root.activateWindow();
    QTest::keyClick(&root, Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(findControl(&root, 21002), QApplication::focusWidget());
}

TEST_F(TemplateBuilderTest, DefaultButtonAndWindowFrame)
{
    QDialog detail;
    buildFromTemplate(tmpl(21014), detail);
    EXPECT_TRUE(control<QPushButton>(&detail, 1)->isDefault());
    EXPECT_FALSE(control<QPushButton>(&detail, 2)->isDefault());
    EXPECT_EQ(QStringLiteral("FTP 服务器详细设定"), detail.windowTitle());
    // A fixed size shows as equal minimum and maximum. The transfer dialog below must leave them
    // different, so that its frame can be dragged.
    EXPECT_EQ(detail.minimumSize(), detail.maximumSize()) << "not sizable";
    EXPECT_FALSE(detail.windowFlags() & Qt::WindowContextHelpButtonHint);

    QDialog transfer;
    buildFromTemplate(tmpl(21006), transfer);
    EXPECT_TRUE(control<QPushButton>(&transfer, 1)->isDefault()) << "OK is the default when none is marked";
    EXPECT_NE(transfer.minimumSize(), transfer.maximumSize()) << "sizable";
}

TEST_F(TemplateBuilderTest, EnterInAFieldPressesOk)
{
    QDialog root;
    buildFromTemplate(tmpl(21007), root);
    bool pressed = false;
    QObject::connect(control<QPushButton>(&root, 1), &QPushButton::clicked, [&] { pressed = true; });
    root.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&root));
    auto* folder = control<QLineEdit>(&root, 21021);
    folder->setFocus();
    // The line edit does not use up Return, so the key reaches the dialog, which clicks its
    // default button. This breaks if button 1 stops being the default.
    QTest::keyClick(folder, Qt::Key_Return);
    EXPECT_TRUE(pressed);
}

TEST_F(TemplateBuilderTest, HiddenControlsStartHidden)
{
    QDialog root;
    buildFromTemplate(tmpl(21009), root);
    // isHidden() is used because the dialog is never shown: isVisible() would be false for all the
    // controls, while isHidden() is true just for those hidden on their own account.
    EXPECT_TRUE(findControl(&root, 21038)->isHidden());
    EXPECT_TRUE(findControl(&root, 21046)->isHidden());
    EXPECT_FALSE(findControl(&root, 21036)->isHidden());
}

TEST_F(TemplateBuilderTest, BuildByNumber)
{
    QWidget page;
    EXPECT_TRUE(buildFromTemplate(21001, page));
    EXPECT_NE(nullptr, control<QPushButton>(&page, 21009));
    QWidget none;
    // An unknown number must be refused before any child is made, so the caller's widget is left
    // empty.
    EXPECT_FALSE(buildFromTemplate(4711, none));
    EXPECT_TRUE(none.children().isEmpty());
}

TEST_F(TemplateBuilderTest, LookupPrefersDirectChildrenAndChecksTheClass)
{
    QDialog dialog;
    buildFromTemplate(tmpl(21006), dialog);
    auto* panel = makeChild<QWidget>(&dialog);
    buildFromTemplate(tmpl(21008), *panel);
    auto* inner = makeChild<QLineEdit>(panel);
    // The same number now exists twice, once directly in the dialog and once inside the panel, so
    // the lookup has to choose.
    tagControl(*inner, 21021);
    // The dialog's own control wins over the nested one. Otherwise a panel placed in a dialog
    // could take over one of the dialog's numbers.
    EXPECT_EQ(findControl(&dialog, 21021)->parentWidget(), &dialog);
    EXPECT_NE(nullptr, control<QLineEdit>(&dialog, 21026)) << "found inside the panel";
    EXPECT_EQ(nullptr, control<QComboBox>(&dialog, 21021)) << "of another class";
    EXPECT_EQ(nullptr, control<QWidget>(&dialog, 99999));
    // A null root gives null, so a caller can pass on the result of a failed lookup without
    // testing it first.
    EXPECT_EQ(nullptr, control<QWidget>(nullptr, 21021));
}

TEST_F(TemplateBuilderTest, ReplacingThePlaceholderKeepsPlaceNumberAndTabOrder)
{
    QWidget page;
    buildFromTemplate(tmpl(21001), page);
    QWidget* placeholder = findControl(&page, 21008);
    ASSERT_NE(nullptr, placeholder);
    // Copied now, because replaceControl() deletes the placeholder and its geometry cannot be read
    // afterwards.
    const QRect where = placeholder->geometry();
    const QRect buttonWhere = findControl(&page, 21009)->geometry();
    // Made last, so on its own the grid would stand at the end of both the Tab order and the
    // stacking order. The checks below show that the replacement moves it to the right place in
    // each.
    auto* grid = makeChild<QPlainTextEdit>(&page);
    // Turns null when the widget is destroyed. It is checked straight after the call with no event
    // loop in between, so the deletion must happen at once.
    QPointer<QWidget> watch(placeholder);
    ASSERT_TRUE(replaceControl(&page, 21008, *grid));
    EXPECT_TRUE(watch.isNull()) << "the placeholder is gone";
    EXPECT_EQ(grid, findControl(&page, 21008));
    EXPECT_EQ(21008, controlIdOf(*grid));
    EXPECT_EQ(where, grid->geometry());
    EXPECT_EQ((std::vector<QWidget*>{grid, findControl(&page, 21009), findControl(&page, 21010),
                                     findControl(&page, 22188), findControl(&page, 21011)}),
              tabOrder(page))
        << "the grid takes the placeholder's place before the buttons";
    // Among child widgets the order of children() is the stacking order, from bottom to top. The
    // grid has to lie between the control before it and the one after it.
    const QObjectList& stack = page.children();
    EXPECT_LT(stack.indexOf(findControl(&page, 21093)), stack.indexOf(grid));
    EXPECT_LT(stack.indexOf(grid), stack.indexOf(findControl(&page, 21009)))
        << "stacked where the placeholder was";
    // The page itself is never shown, so isVisible() would be false here. isVisibleTo() asks
    // whether the grid would appear once the page does.
    EXPECT_TRUE(grid->isVisibleTo(&page));
    EXPECT_EQ(buttonWhere, findControl(&page, 21009)->geometry()) << "later controls keep their place";
    EXPECT_TRUE(findControl(&page, 21010)->isVisibleTo(&page));
    EXPECT_FALSE(replaceControl(&page, 4711, *grid));
}

} // namespace
} // namespace wexftp::ui

namespace wexftp::ui {
namespace {

TEST_F(TemplateBuilderTest, AReplacedComboKeepsTheMnemonicOfItsStatic)
{
    const std::string text =
        R"json({"id": 5, "size": [100, 40], "font": ["宋体", 9], "style": ["child"], "controls": [
        {"id": 7, "name": "Caption", "kind": "static", "text": "软元件(&E)", "rect": [4, 4, 30, 8]},
        {"id": 8, "name": "Type", "kind": "combo", "rect": [40, 4, 40, 30], "style": ["dropdownlist"]}]})json";
    const auto parsed = parseDialogTemplate(text);
    ASSERT_TRUE(parsed.dialog) << parsed.error;
    QWidget root;
    buildFromTemplate(*parsed.dialog, root);
    auto* replacement = makeChild<QComboBox>(&root);
    ASSERT_TRUE(replaceControl(&root, 8, *replacement));
    // The label's buddy was the combo that has just been deleted. Unless the replacement takes
    // over that role, Alt+E would no longer lead anywhere.
    EXPECT_EQ(control<QLabel>(&root, 7)->buddy(), replacement);
}

TEST_F(TemplateBuilderTest, AnchoredControlsFollowTheRootAndKeepTheirMarginsOnReplacement)
{
    const std::string text =
        R"({"id": 5, "size": [100, 80], "font": ["宋体", 9], "style": ["child"], "controls": [
        {"id": 7, "name": "Wide", "kind": "edit", "rect": [4, 4, 60, 14], "anchor": {"right": 4}},
        {"id": 8, "name": "Corner", "kind": "button", "rect": [50, 60, 40, 14], "anchor": {"right": 8, "bottom": 4, "move": true}},
        {"id": 9, "name": "Grid", "kind": "grid", "rect": [4, 20, 40, 30], "anchor": {"right": 4, "bottom": 30},
         "grid": {"rows": 2, "headerRows": 1, "columns": 2, "headerColumns": 0}}]})";
    const auto parsed = parseDialogTemplate(text);
    ASSERT_TRUE(parsed.dialog) << parsed.error;
    QWidget root;
    const DialogUnits units = buildFromTemplate(*parsed.dialog, root);
    auto* replacement = makeChild<QWidget>(&root);
    // Replaced before any resizing, so the new widget has to inherit the grid's anchor as well as
    // its place.
    ASSERT_TRUE(replaceControl(&root, 9, *replacement));

    // The zero growth comes first, because the margins must hold at the template's own size too.
    // Wide ends at 4 + 60 = 64 of 100 units, but its anchor of 4 already stretches it to 96.
    for (const QSize grown : {QSize(0, 0), QSize(120, 50)}) {
        root.resize(units.size(100, 80) + grown);
        // Delivers queued events first, so that the geometry read below is the one after the
        // resize.
        QApplication::sendPostedEvents();
        const QRect wide = findControl(&root, 7)->geometry();
        EXPECT_EQ(wide.x(), units.x(4));
        EXPECT_EQ(wide.x() + wide.width(), root.width() - units.x(4));
        const QRect corner = findControl(&root, 8)->geometry();
        // With move set, the control keeps its size and shifts. At the template's size Corner
        // would end at 90 and 74 units, and its margins of 8 and 4 move it to end at 92 and 76.
        EXPECT_EQ(corner.size(), units.rect({50, 60, 40, 14}).size());
        EXPECT_EQ(corner.x() + corner.width(), root.width() - units.x(8));
        EXPECT_EQ(corner.y() + corner.height(), root.height() - units.y(4));
        const QRect grid = replacement->geometry();
        // Without move the top left corner stays put and the widget stretches, so the bottom
        // margin of 30 units holds at both sizes.
        EXPECT_EQ(grid.topLeft(), units.rect({4, 20, 40, 30}).topLeft());
        EXPECT_EQ(grid.y() + grid.height(), root.height() - units.y(30));
    }
}

} // namespace
} // namespace wexftp::ui
