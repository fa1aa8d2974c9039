// The sheet's own controls, their first placement and the layout on resize.
#include "host/session.h"
#include "res/ids.h"
#include "ui/kit/control_lookup.h"
#include "ui/kit/dialog_units.h"
#include "ui/kit/make_child.h"
#include "ui/kit/qt_text.h"
#include "ui/kit/template_builder.h"
#include "ui/kit/template_library.h"
#include "ui/sheet/ftp_property_page.h"
#include "ui/sheet/sheet_ftp_main.h"
#include "ui/sheet/unit_labels.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QTabWidget>

#include <algorithm>
#include <array>

namespace wexftp::ui {

namespace {

constexpr int kLayoutTemplateId = tid::kSheetLayout;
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
    {
        QWidget hidden;
        if (buildFromTemplate(kLayoutTemplateId, hidden)) setFont(hidden.font());
        const auto take = [&]<class T>(T*& member, int id) {
            member = control<T>(&hidden, id);
            if (!member) {
                // A missing template control still gets its widget, so the sheet works.
                member = makeChild<T>(&hidden);
                tagControl(*member, id);
            }
            member->setParent(this);
        };
        take(unitLabel_, kUnitLabelId);
        take(unitSelector_, kUnitSelectorId);
        take(functionCheck_, kFunctionCheckId);
        tabs_ = makeChild<QTabWidget>(this);
        take(saveButton_, kSaveButtonId);
        take(readButton_, kReadButtonId);
    }
    okButton_ = makeChild<QPushButton>(this, QStringLiteral("OK"));
    cancelButton_ = makeChild<QPushButton>(this, QStringLiteral("取消"));
    tagControl(*okButton_, kOkId);
    tagControl(*cancelButton_, kCancelId);

    unitLabel_->setBuddy(unitSelector_);
    okButton_->setDefault(true);
    for (QPushButton* b : {saveButton_, readButton_, cancelButton_}) b->setAutoDefault(false);

    connect(unitSelector_, &QComboBox::activated, this, &CSheetFtpMain::onUnitActivated);
    connect(functionCheck_, &QCheckBox::clicked, this, [this] { enablePages(); });
    connect(saveButton_, &QPushButton::clicked, this, &CSheetFtpMain::onSaveSettings);
    connect(readButton_, &QPushButton::clicked, this, &CSheetFtpMain::onReadSettings);
    connect(okButton_, &QPushButton::clicked, this, &CSheetFtpMain::accept);
    connect(cancelButton_, &QPushButton::clicked, this, &CSheetFtpMain::reject);
}

void CSheetFtpMain::firstLayout()
{
    const DialogUnits units = DialogUnits::of(*this);
    const int mx = units.x(kMargin);
    const int my = units.y(kMargin);

    // The label's text may be wider than its template room; the selector
    // then moves right rather than covering it.
    const QRect label = fitted(*unitLabel_);
    QRect selector = unitSelector_->geometry();
    selector.moveLeft(std::max(selector.left(), label.right() + 1 + mx / 2));
    unitSelector_->setGeometry(selector);
    unitLabel_->setGeometry(label.x(), selector.y(), label.width(), selector.height());
    functionCheck_->setGeometry(fitted(*functionCheck_));

    // The tab control holds the largest page.
    for (CFtpPropertyPage* page : pages_) page->setMinimumSize(pageSize(*page, units));
    const QSize tabSize = tabs_->minimumSizeHint();
    const int tabTop = functionCheck_->geometry().bottom() + 1 + my;
    tabs_->setGeometry(mx, tabTop, tabSize.width(), tabSize.height());

    const QSize saveSize = fitted(*saveButton_).size();
    const QSize readSize = fitted(*readButton_).size();
    const QSize sheetButton = units.size(kSheetButtonWidth, kSheetButtonHeight)
                                  .expandedTo(okButton_->sizeHint())
                                  .expandedTo(cancelButton_->sizeHint());
    const int buttonTop = tabTop + tabSize.height() + my;
    saveButton_->setGeometry(mx, buttonTop, saveSize.width(), saveSize.height());
    readButton_->setGeometry(mx + saveSize.width() + mx, buttonTop, readSize.width(), readSize.height());
    const int tabRight = mx + tabSize.width();
    cancelButton_->setGeometry(tabRight - sheetButton.width(), buttonTop, sheetButton.width(),
                               sheetButton.height());
    okButton_->setGeometry(cancelButton_->x() - mx - sheetButton.width(), buttonTop, sheetButton.width(),
                           sheetButton.height());

    fillUnitSelector();

    const int buttonHeight = std::max({saveSize.height(), readSize.height(), sheetButton.height()});
    initialSize_ = QSize(tabRight + mx, buttonTop + buttonHeight + my);
    setMinimumSize(initialSize_);
    resize(initialSize_);
    layoutControls();
}

void CSheetFtpMain::fillUnitSelector()
{
    const QSignalBlocker block(unitSelector_);
    unitSelector_->clear();
    for (const std::string& label : unitLabels(session_)) unitSelector_->addItem(toQString(label));
    unitSelector_->setCurrentIndex(static_cast<int>(session_.selectedUnit()));
}

void CSheetFtpMain::orderTabs()
{
    QWidget::setTabOrder(unitSelector_, functionCheck_);
    QWidget::setTabOrder(functionCheck_, tabs_);
    // The pages made their controls after the buttons existed; the buttons go
    // behind them, at the end of the chain. Tab order cannot be set after a
    // widget that takes no focus (a scroll bar of the last page control), so
    // the buttons follow the last widget that does.
    const std::array buttons{saveButton_, readButton_, okButton_, cancelButton_};
    QWidget* last = previousInFocusChain();
    while (last != this && (last->focusPolicy() == Qt::NoFocus ||
                            std::find(buttons.begin(), buttons.end(), last) != buttons.end()))
        last = last->previousInFocusChain();
    for (QWidget* button : buttons) {
        if (button != last) QWidget::setTabOrder(last, button);
        last = button;
    }
}

void CSheetFtpMain::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (initialSize_.isValid()) layoutControls();
}

void CSheetFtpMain::layoutControls()
{
    const DialogUnits units = DialogUnits::of(*this);
    const int mx = units.x(kMargin);
    const int my = units.y(kMargin);
    const int w = width();
    const int h = height();

    QRect save = saveButton_->geometry();
    save.moveBottom(h - my - 1);
    saveButton_->setGeometry(save);
    QRect read = readButton_->geometry();
    read.moveTop(save.top());
    readButton_->setGeometry(read);
    QRect cancel = cancelButton_->geometry();
    cancel.moveRight(w - mx - 1);
    cancel.moveTop(save.top());
    cancelButton_->setGeometry(cancel);
    QRect ok = okButton_->geometry();
    ok.moveRight(cancel.left() - mx - 1);
    ok.moveTop(save.top());
    okButton_->setGeometry(ok);
    QRect tab = tabs_->geometry();
    tab.setRight(cancel.right());
    tab.setBottom(cancel.top() - my - 1);
    tabs_->setGeometry(tab);
}

} // namespace wexftp::ui
