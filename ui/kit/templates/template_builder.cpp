/*
 * Turns a parsed template into child widgets of a root in one pass over the controls, then
 * finishes what needs all of them. The font is set first because the dialog units, and so the
 * pixel positions, are measured from it. The loop makes, tags and places each widget and stores it
 * at the same index as its template entry; label buddies, names and the default button are settled
 * from that list. Sizing the root, widening cut texts, framing a window and applying the anchors
 * come last, in that order.
 */
#include "ui/kit/templates/template_builder.h"

#include "ui/kit/fixes/accessible_names.h"
#include "ui/kit/fixes/button_text_fit.h"
#include "ui/kit/fixes/code_page_input.h"
#include "ui/kit/fixes/instant_mnemonic.h"
#include "ui/kit/fixes/radio_tab_stop.h"
#include "ui/kit/fixes/screen_fit.h"
#include "ui/kit/templates/anchor_layout.h"
#include "ui/kit/templates/control_lookup.h"
#include "ui/kit/templates/dialog_font.h"
#include "ui/kit/templates/edit_classes.h"
#include "ui/kit/templates/make_child.h"
#include "ui/kit/templates/template_library.h"
#include "ui/kit/templates/up_down_control.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <vector>

namespace wexftp::ui {

namespace {

QString qtext(const std::string& utf8) { return QString::fromStdString(utf8); }

QWidget* makeTemplateEdit(const ControlTemplate& c, QWidget& root)
{
    // A multi-line edit returns from this branch, so the template's edit class counts only for
    // single-line edits.
    if (c.has(ControlStyle::MultiLine)) {
        auto* edit = makeChild<QPlainTextEdit>(&root);
        edit->setReadOnly(c.has(ControlStyle::ReadOnly));
        edit->setPlainText(qtext(c.text));
        edit->setVerticalScrollBarPolicy(c.has(ControlStyle::VScroll) ? Qt::ScrollBarAsNeeded
                                                                      : Qt::ScrollBarAlwaysOff);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Lines wrap at the edit's width, so the text stays reachable without a horizontal scroll
        // bar.
        edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        if (c.has(ControlStyle::StaticEdge) || c.has(ControlStyle::Border))
            edit->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        else
            edit->setFrameStyle(QFrame::NoFrame);
        return edit;
    }
    QLineEdit* edit = makeEdit(c.editClass, root);
    // A read-only edit takes no typing, so it goes without the code page restriction.
    if (!c.has(ControlStyle::ReadOnly)) keepToCodePage(*edit);
    edit->setText(qtext(c.text));
    edit->setReadOnly(c.has(ControlStyle::ReadOnly));
    edit->setFrame(c.has(ControlStyle::Border) || c.has(ControlStyle::StaticEdge));
    edit->setAlignment((c.has(ControlStyle::RightAligned) ? Qt::AlignRight : Qt::AlignLeft) |
                       Qt::AlignVCenter);
    return edit;
}

QWidget* makeCheckBox(const ControlTemplate& c, QWidget& root)
{
    QAbstractButton* button = nullptr;
    if (c.has(ControlStyle::PushLike)) {
        auto* push = makeChild<QPushButton>(&root, qtext(c.text));
        push->setCheckable(true);
        // An auto-default button in a dialog becomes the default one when it gets the focus, and
        // Enter would then toggle this check box.
        push->setAutoDefault(false);
        button = push;
    } else {
        button = makeChild<QCheckBox>(&root, qtext(c.text));
    }
    clickAtOnceOnMnemonic(*button);
    return button;
}

QWidget* makeRadioButton(const ControlTemplate& c, QWidget& root)
{
    auto* radio = makeChild<QRadioButton>(&root, qtext(c.text));
    clickAtOnceOnMnemonic(*radio);
    return radio;
}

QWidget* makeWidget(const ControlTemplate& c, QWidget& root)
{
    switch (c.kind) {
    case ControlKind::Static: {
        auto* label = makeChild<QLabel>(&root, qtext(c.text));
        // Keeps QLabel from showing a caption that looks like markup as rich text.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case ControlKind::GroupBox:
        return makeChild<QGroupBox>(&root, qtext(c.text));
    case ControlKind::PushButton:
        return makeChild<QPushButton>(&root, qtext(c.text));
    case ControlKind::CheckBox:
        return makeCheckBox(c, root);
    case ControlKind::RadioButton:
        return makeRadioButton(c, root);
    case ControlKind::Edit:
        return makeTemplateEdit(c, root);
    case ControlKind::ComboBox: {
        auto* combo = makeChild<QComboBox>(&root);
        combo->setEditable(!c.has(ControlStyle::DropDownList));
        // A drop-down list is not editable and has no line edit, hence the null check.
        if (combo->lineEdit() != nullptr) keepToCodePage(*combo->lineEdit());
        return combo;
    }
    case ControlKind::UpDown:
        return makeChild<UpDownControl>(&root);
    case ControlKind::Grid: {
        auto* placeholder = makeChild<QWidget>(&root);
        // Lets the placeholder take the focus by Tab or click, so that a static's mnemonic can
        // lead to it.
        placeholder->setFocusPolicy(Qt::StrongFocus);
        return placeholder;
    }
    }
    // Reached only by a value outside the enum, since the listed kinds return above. A plain
    // widget keeps the list of made widgets in step with the template.
    return makeChild<QWidget>(&root);
}

void placeCombo(QComboBox& combo, const QRect& dropped)
{
    // The template height is the dropped-down height; the closed field takes the font's height.
    const int field = combo.sizeHint().height();
    combo.setGeometry(dropped.x(), dropped.y(), dropped.width(), field);
    // The geometry now holds only the closed height, so the dropped-down height is kept as a
    // property.
    combo.setProperty(kDroppedHeightProperty, dropped.height());
    // With a dropped height of 100, a field of 22 and items of 18 pixels, the list shows (100 -
    // 22) / 18 = 4 items. A template height no greater than the field still gives one.
    const int item = std::max(1, combo.fontMetrics().height() + 2);
    combo.setMaxVisibleItems(std::max(1, (dropped.height() - field) / item));
}

void bindUpDown(UpDownControl& spin, const ControlTemplate& c, QWidget* previous)
{
    // Only a single-line edit made directly before the up-down can be its buddy; after a
    // multi-line edit or a combo box the cast gives null and the up-down stays alone.
    auto* buddy = c.has(ControlStyle::AutoBuddy) ? qobject_cast<QLineEdit*>(previous) : nullptr;
    spin.setWritesBuddy(c.has(ControlStyle::SetBuddyInt));
    spin.setBuddy(buddy, c.has(ControlStyle::ArrowKeys));
    if (buddy == nullptr || !c.has(ControlStyle::AlignRight)) return;
    // Sits inside the right end of its buddy, which gives up the room.
    const QRect b = buddy->geometry();
    // The up-down is never wider than its buddy, so the buddy's width cannot go negative. A buddy
    // at x 10, 60 wide, with an up-down of 12 shrinks to 48, and the up-down starts at 10 + 60 -
    // 12 = 58.
    const int w = std::min(spin.width(), b.width());
    buddy->setGeometry(b.x(), b.y(), b.width() - w, b.height());
    spin.setGeometry(b.x() + b.width() - w, b.y(), w, b.height());
}

bool takesMnemonicFocus(ControlKind kind)
{
    return kind == ControlKind::Edit || kind == ControlKind::ComboBox || kind == ControlKind::Grid;
}

void applyWindowFrame(const DialogTemplate& tmpl, QWidget& root, const QSize& client)
{
    root.setWindowTitle(qtext(tmpl.caption));
    Qt::WindowFlags flags = root.windowFlags();
    flags &= ~Qt::WindowContextHelpButtonHint;
    if (tmpl.has(DialogStyle::Caption)) flags |= Qt::WindowTitleHint;
    if (tmpl.has(DialogStyle::SysMenu)) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    // Changing the flags hides a window that is already showing, so the root has to be shown after
    // it is built.
    root.setWindowFlags(flags);
    if (!tmpl.has(DialogStyle::Sizable)) root.setFixedSize(client);
    if (auto* dialog = qobject_cast<QDialog*>(&root)) scrollWhenTallerThanScreen(*dialog);
}

} // namespace

DialogUnits buildFromTemplate(const DialogTemplate& tmpl, QWidget& root)
{
    // The list of widgets is dropped here, but the widgets live on as children of root.
    return buildControls(tmpl, root).units;
}

BuiltControls buildControls(const DialogTemplate& tmpl, QWidget& root)
{
    root.setFont(dialogFont(qtext(tmpl.fontFamily), tmpl.fontPoints));
    const DialogUnits units = DialogUnits::of(root);

    std::vector<QWidget*> made;
    made.reserve(tmpl.controls.size());
    QButtonGroup* radios = nullptr;
    std::vector<QButtonGroup*> groups;
    bool hasDefault = false;
    for (const ControlTemplate& c : tmpl.controls) {
        QWidget* w = makeWidget(c, root);
        tagControl(*w, c.id);
        const QRect r = units.rect(c.rect);
        if (auto* combo = qobject_cast<QComboBox*>(w))
            placeCombo(*combo, r);
        else
            w->setGeometry(r);
        // Comes after setGeometry because bindUpDown reads the up-down's width; the buddy got its
        // place in an earlier round.
        if (c.kind == ControlKind::UpDown)
            bindUpDown(*static_cast<UpDownControl*>(w), c, made.empty() ? nullptr : made.back());
        if (c.kind == ControlKind::RadioButton) {
            // Only radio buttons are looked at, so a Group style on another kind does not end a
            // radio group. Radio buttons A (Group), B, C (Group), D give the groups A, B and C, D;
            // the first one opens a group even without the style.
            if (radios == nullptr || c.has(ControlStyle::Group)) {
                radios = makeChild<QButtonGroup>(&root);
                groups.push_back(radios);
            }
            radios->addButton(static_cast<QRadioButton*>(w));
        }
        // The cast goes by widget class, so a push-like check box marked Default counts too.
        if (auto* button = qobject_cast<QPushButton*>(w); button && c.has(ControlStyle::Default)) {
            button->setDefault(true);
            hasDefault = true;
        }
        // An explicit hide lasts: showing the root later does not bring the control up.
        if (c.has(ControlStyle::Hidden)) w->setVisible(false);
        if (c.anchor) {
            Anchor anchor;
            // Distances from the right edge scale with the character width, those from the bottom
            // with its height. An edge the template leaves out keeps the default of Anchor.
            if (c.anchor->right) anchor.right = units.x(*c.anchor->right);
            if (c.anchor->bottom) anchor.bottom = units.y(*c.anchor->bottom);
            anchor.move = c.anchor->move;
            AnchorLayout::of(root).follow(*w, anchor);
        }
        made.push_back(w);
    }

    // Runs after the loop, when each group holds all its buttons.
    for (QButtonGroup* group : groups) keepTabStopOnChecked(*group);

    // A static's mnemonic moves the focus to the next control that takes typing.
    for (std::size_t i = 0; i < made.size(); ++i) {
        auto* label = qobject_cast<QLabel*>(made[i]);
        if (label == nullptr || tmpl.controls[i].text.find('&') == std::string::npos) continue;
        for (std::size_t j = i + 1; j < made.size(); ++j) {
            // Other kinds in between are skipped, further statics included, so two statics in a
            // row can lead to the same field.
            if (!takesMnemonicFocus(tmpl.controls[j].kind)) continue;
            label->setBuddy(made[j]);
            break;
        }
    }
    nameControls(tmpl, made);
    // Enter presses OK when no button is marked as the default one.
    if (!hasDefault)
        for (QWidget* w : made)
            if (auto* ok = qobject_cast<QPushButton*>(w); ok && controlIdOf(*ok) == 1) {
                // The button is found by its tag, wherever it stands in the template. Without a
                // push button numbered 1 no default is set here.
                ok->setDefault(true);
                break;
            }

    const QSize client = units.size(tmpl.width, tmpl.height);
    root.resize(client);
    // Once root has its size: the room of a button may reach root's edge.
    widenCutButtons(root);
    widenCutLabels(root);
    // A page or panel inside a parent is no window and keeps its own title and flags.
    if (root.isWindow()) applyWindowFrame(tmpl, root, client);
    if (AnchorLayout* anchors = AnchorLayout::find(root)) anchors->apply();
    return {units, std::move(made)};
}

bool buildFromTemplate(int templateId, QWidget& root)
{
    const DialogTemplate* tmpl = findDialogTemplate(templateId);
    // An unknown number leaves root untouched.
    if (tmpl == nullptr) return false;
    buildFromTemplate(*tmpl, root);
    return true;
}

} // namespace wexftp::ui
