// The sheet's own controls, their first placement and the layout on resize.
#include "host/session.h"
#include "text/code_page.h"
#include "ui/kit/make_child.h"
#include "ui/sheet/ftp_property_page.h"
#include "ui/sheet/sheet_ftp_main.h"
#include "ui/sheet/sheet_interim.h"
#include "ui/sheet/unit_labels.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QTabWidget>

#include <algorithm>

namespace wexftp::ui {

namespace {

// Layout template 21011, dialog units.
constexpr QRect kUnitLabelRect{4, 6, 47, 8};
constexpr QRect kUnitSelectorRect{54, 4, 136, 460};
constexpr QRect kFunctionCheckRect{4, 20, 116, 10};
constexpr QRect kSaveButtonRect{4, 182, 54, 14};
constexpr QRect kReadButtonRect{61, 182, 54, 14};
// A property sheet's own OK and Cancel.
constexpr QRect kSheetButtonRect{0, 0, 50, 14};

struct PageSize {
    int templateId;
    QSize size;
};
constexpr PageSize kPageSizes[] = {{21000, {325, 225}}, {21001, {329, 225}}, {21002, {329, 225}}};

QSize pageTemplateSize(int templateId)
{
    for (const PageSize& p : kPageSizes)
        if (p.templateId == templateId) return p.size;
    return {};
}

// A template rectangle in pixels, grown where the widget's text needs more room
// than the template font gave it.
QRect fitted(QRect pixels, const QWidget& widget)
{
    const QSize hint = widget.sizeHint();
    return {pixels.topLeft(), pixels.size().expandedTo(hint)};
}

QString utf8(const std::string& codePageText)
{
    return QString::fromStdString(activeCodePage().toUtf8(codePageText));
}

} // namespace

void CSheetFtpMain::createControls()
{
    unitLabel_ = makeChild<QLabel>(this, QStringLiteral("选择单元(&U)"));
    unitSelector_ = makeChild<QComboBox>(this);
    functionCheck_ = makeChild<QCheckBox>(this, QStringLiteral("使用 FTP 客户端功能(&F)"));
    tabs_ = makeChild<QTabWidget>(this);
    saveButton_ = makeChild<QPushButton>(this, QStringLiteral("保存设定(&S)"));
    readButton_ = makeChild<QPushButton>(this, QStringLiteral("读取设定(&O)"));
    okButton_ = makeChild<QPushButton>(this, QStringLiteral("OK"));
    cancelButton_ = makeChild<QPushButton>(this, QStringLiteral("取消"));

    tagControl(unitLabel_, kUnitLabelId);
    tagControl(unitSelector_, kUnitSelectorId);
    tagControl(functionCheck_, kFunctionCheckId);
    tagControl(saveButton_, kSaveButtonId);
    tagControl(readButton_, kReadButtonId);
    tagControl(okButton_, kOkId);
    tagControl(cancelButton_, kCancelId);

    unitLabel_->setBuddy(unitSelector_);
    unitSelector_->setEditable(false);
    unitSelector_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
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
    const QRect margin = duToPixels(*this, {0, 0, 4, 4});
    const int mx = margin.width();
    const int my = margin.height();

    unitLabel_->setGeometry(duToPixels(*this, kUnitLabelRect));
    const QRect selector = duToPixels(*this, kUnitSelectorRect);
    unitSelector_->setGeometry(selector.x(), selector.y(), selector.width(),
                               unitSelector_->sizeHint().height());
    const int itemHeight = std::max(1, unitSelector_->fontMetrics().height() + 2);
    unitSelector_->setMaxVisibleItems(std::max(1, selector.height() / itemHeight));
    functionCheck_->setGeometry(fitted(duToPixels(*this, kFunctionCheckRect), *functionCheck_));

    // The tab control holds the largest page.
    for (CFtpPropertyPage* page : pages_)
        page->setMinimumSize(duToPixels(*this, {{0, 0}, pageTemplateSize(page->templateId())}).size());
    const QSize tabSize = tabs_->minimumSizeHint();
    const int tabTop = functionCheck_->geometry().bottom() + 1 + my;
    tabs_->setGeometry(mx, tabTop, tabSize.width(), tabSize.height());

    const QSize fileButton = fitted(duToPixels(*this, kSaveButtonRect), *saveButton_).size();
    const QSize readButton = fitted(duToPixels(*this, kReadButtonRect), *readButton_).size();
    const QSize sheetButton = duToPixels(*this, kSheetButtonRect).size();
    const int buttonTop = tabTop + tabSize.height() + my;
    saveButton_->setGeometry(mx, buttonTop, fileButton.width(), fileButton.height());
    readButton_->setGeometry(mx + fileButton.width() + mx, buttonTop, readButton.width(),
                             readButton.height());
    const int tabRight = mx + tabSize.width();
    cancelButton_->setGeometry(tabRight - sheetButton.width(), buttonTop, sheetButton.width(),
                               sheetButton.height());
    okButton_->setGeometry(cancelButton_->x() - mx - sheetButton.width(), buttonTop, sheetButton.width(),
                           sheetButton.height());

    fillUnitSelector();

    initialSize_ = QSize(tabRight + mx, buttonTop + std::max(fileButton.height(), sheetButton.height()) + my);
    setMinimumSize(initialSize_);
    resize(initialSize_);
    layoutControls();
}

void CSheetFtpMain::fillUnitSelector()
{
    const QSignalBlocker block(unitSelector_);
    unitSelector_->clear();
    for (const std::string& label : unitLabels(session_)) unitSelector_->addItem(utf8(label));
    unitSelector_->setCurrentIndex(static_cast<int>(session_.selectedUnit));
}

void CSheetFtpMain::orderTabs()
{
    QWidget::setTabOrder(unitSelector_, functionCheck_);
    QWidget::setTabOrder(functionCheck_, tabs_);
    // The pages made their controls after the buttons existed; the buttons go
    // behind them, at the end of the chain.
    QWidget* last = previousInFocusChain();
    for (QWidget* button : {saveButton_, readButton_, okButton_, cancelButton_}) {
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
    const QRect margin = duToPixels(*this, {0, 0, 4, 4});
    const int mx = margin.width();
    const int my = margin.height();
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
