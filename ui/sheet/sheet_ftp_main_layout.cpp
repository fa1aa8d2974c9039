// The sheet's own controls and their first placement; from then on they
// follow the window's size through its anchor layout.
#include "host/session.h"
#include "host/unit_labels.h"
#include "res/ids.h"
#include "ui/kit/qt_text.h"
#include "ui/kit/templates/anchor_layout.h"
#include "ui/kit/templates/control_lookup.h"
#include "ui/kit/templates/dialog_units.h"
#include "ui/kit/templates/make_child.h"
#include "ui/kit/templates/template_builder.h"
#include "ui/kit/templates/template_library.h"
#include "ui/sheet/ftp_property_page.h"
#include "ui/sheet/sheet_ftp_main.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>
#include <array>

namespace wexftp::ui {

namespace {

// A property sheet's own OK and Cancel, dialog units.
constexpr int kSheetButtonWidth = 50;
constexpr int kSheetButtonHeight = 14;
// Margin between the sheet's controls and its edges, dialog units.
constexpr int kMargin = 4;

// A rectangle grown where the widget's text needs more room than the template
// gave it (a fallback font can be wider than the template's).
QRect fitted(const QWidget& widget)
{
    const QRect r = widget.geometry();
    return {r.topLeft(), r.size().expandedTo(widget.sizeHint())};
}

QSize pageSize(const CFtpPropertyPage& page, const DialogUnits& units)
{
    const DialogTemplate* tmpl = findDialogTemplate(page.templateId());
    return tmpl ? units.size(tmpl->width, tmpl->height) : QSize();
}

} // namespace

void CSheetFtpMain::createControls()
{
    // The layout template only lends its font and its controls: they are made
    // in a hidden widget and move to the sheet at their template positions.
    layoutTemplate_ = std::make_unique<QWidget>();
    layout_ = buildForm<SheetLayoutForm>(*layoutTemplate_);
    setFont(layoutTemplate_->font());
    takeControl(*layout_.unitLabel);
    takeControl(*layout_.unitSelector);
    takeControl(*layout_.functionCheck);
    tabs_ = makeChild<QTabWidget>(this);
    layout_.unitLabel->setBuddy(layout_.unitSelector);
    connect(layout_.unitSelector, &QComboBox::activated, this, &CSheetFtpMain::onUnitActivated);
    connect(layout_.functionCheck, &QCheckBox::clicked, this, [this] { enablePages(); });
}

void CSheetFtpMain::createButtons()
{
    takeControl(*layout_.saveButton);
    takeControl(*layout_.readButton);
    layoutTemplate_.reset();
    okButton_ = makeChild<QPushButton>(this, QStringLiteral("OK"));
    cancelButton_ = makeChild<QPushButton>(this, QStringLiteral("取消"));
    tagControl(*okButton_, kOkId);
    tagControl(*cancelButton_, kCancelId);

    okButton_->setDefault(true);
    for (QPushButton* b : {layout_.saveButton, layout_.readButton, cancelButton_}) b->setAutoDefault(false);

    connect(layout_.saveButton, &QPushButton::clicked, this, &CSheetFtpMain::onSaveSettings);
    connect(layout_.readButton, &QPushButton::clicked, this, &CSheetFtpMain::onReadSettings);
    connect(okButton_, &QPushButton::clicked, this, &CSheetFtpMain::accept);
    connect(cancelButton_, &QPushButton::clicked, this, &CSheetFtpMain::reject);
}

void CSheetFtpMain::takeControl(QWidget& control) { control.setParent(this); }

void CSheetFtpMain::firstLayout()
{
    const DialogUnits units = DialogUnits::of(*this);
    const int mx = units.x(kMargin);
    const int my = units.y(kMargin);

    // The label's text may be wider than its template room; the selector
    // then moves right rather than covering it.
    const QRect label = fitted(*layout_.unitLabel);
    QRect selector = layout_.unitSelector->geometry();
    selector.moveLeft(std::max(selector.left(), label.right() + 1 + mx / 2));
    layout_.unitSelector->setGeometry(selector);
    layout_.unitLabel->setGeometry(label.x(), selector.y(), label.width(), selector.height());
    layout_.functionCheck->setGeometry(fitted(*layout_.functionCheck));

    // The tab control holds the largest page.
    for (CFtpPropertyPage* page : pages_) page->setMinimumSize(pageSize(*page, units));
    const QSize tabSize = tabs_->minimumSizeHint();
    const int tabTop = layout_.functionCheck->geometry().bottom() + 1 + my;
    tabs_->setGeometry(mx, tabTop, tabSize.width(), tabSize.height());

    const QSize saveSize = fitted(*layout_.saveButton).size();
    const QSize readSize = fitted(*layout_.readButton).size();
    const QSize sheetButton = units.size(kSheetButtonWidth, kSheetButtonHeight)
                                  .expandedTo(okButton_->sizeHint())
                                  .expandedTo(cancelButton_->sizeHint());
    const int buttonTop = tabTop + tabSize.height() + my;
    layout_.saveButton->setGeometry(mx, buttonTop, saveSize.width(), saveSize.height());
    layout_.readButton->setGeometry(mx + saveSize.width() + mx, buttonTop, readSize.width(),
                                    readSize.height());
    const int tabRight = mx + tabSize.width();
    cancelButton_->setGeometry(tabRight - sheetButton.width(), buttonTop, sheetButton.width(),
                               sheetButton.height());
    okButton_->setGeometry(cancelButton_->x() - mx - sheetButton.width(), buttonTop, sheetButton.width(),
                           sheetButton.height());

    fillUnitSelector();

    // The buttons share one top: the save button's bottom edge is my above the
    // window's.
    const int buttonHeight = std::max({saveSize.height(), readSize.height(), sheetButton.height()});
    const int rowTop = buttonTop + buttonHeight - saveSize.height();
    for (QPushButton* b : {layout_.saveButton, layout_.readButton, okButton_, cancelButton_})
        b->move(b->x(), rowTop);
    tabs_->resize(tabs_->width(), rowTop - my - tabTop);
    initialSize_ = QSize(tabRight + mx, buttonTop + buttonHeight + my);
    setMinimumSize(initialSize_);
    resize(initialSize_);

    // From here on the buttons keep to the bottom (OK and Cancel to the
    // bottom right) and the tab control takes the room that is left.
    AnchorLayout& anchors = AnchorLayout::of(*this);
    anchors.followAsPlaced(*tabs_, true, true, false);
    for (QPushButton* b : {layout_.saveButton, layout_.readButton})
        anchors.followAsPlaced(*b, false, true, true);
    for (QPushButton* b : {okButton_, cancelButton_}) anchors.followAsPlaced(*b, true, true, true);
}

void CSheetFtpMain::fillUnitSelector()
{
    const QSignalBlocker block(layout_.unitSelector);
    layout_.unitSelector->clear();
    for (const std::string& label : unitLabels(session_)) layout_.unitSelector->addItem(toQString(label));
    layout_.unitSelector->setCurrentIndex(static_cast<int>(session_.selectedUnit()));
}

} // namespace wexftp::ui
