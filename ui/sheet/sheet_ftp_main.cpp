#include "ui/sheet/sheet_ftp_main.h"

#include "file/settings_file.h"
#include "host/host_name_notice.h"
#include "host/session.h"
#include "model/unit_param.h"
#include "res/ids.h"
#include "text/string_table.h"
#include "ui/grid/cvs_flex_grid.h"
#include "ui/kit/qt_text.h"
#include "ui/kit/sheet_icon.h"
#include "ui/kit/templates/control_lookup.h"
#include "ui/sheet/ftp_property_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>

namespace wexftp::ui {

namespace {

FileDialogRequest dialogRequest(const SettingsFileDialog& d)
{
    return {d.filterDescription, d.filterPattern, d.defaultExtension, d.confirmOverwrite};
}
} // namespace

CSheetFtpMain::CSheetFtpMain(FtpClientSession& session, const UiSeams& seams, const SheetPageFactory& pages,
                             QWidget* parent)
    : QDialog(parent), session_(session), seams_(seams)
{
    setWindowTitle(loadQString(sid::kAppName));
    setWindowFlags((windowFlags() | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) &
                   ~Qt::WindowContextHelpButtonHint);
    setSizeGripEnabled(false);
    createControls();
    for (int i = 0; i < kSheetPageCount; ++i) {
        CFtpPropertyPage* page = pages ? pages(i, session_, seams_, tabs_) : nullptr;
        pages_[static_cast<std::size_t>(i)] = page;
        if (!page) continue;
        page->setNavigator(this);
        tabs_->addTab(page, page->caption());
    }
    connect(tabs_, &QTabWidget::currentChanged, this, &CSheetFtpMain::onTabChanged);
}

CSheetFtpMain::~CSheetFtpMain() = default;

int CSheetFtpMain::Run(bool readOnly, std::int32_t unitNumber)
{
    // The unit comes first because initialize() fills the selector from it and loads its record.
    session_.selectUnitByNumber(unitNumber);
    setReadOnly(readOnly);
    // A window whose pages are not all there would store half-loaded pages on OK.
    if (!initialize()) return kResultOther;
    return seams_.modal.run(*this) == QDialog::Accepted ? kResultOk : kResultOther;
}

void CSheetFtpMain::setReadOnly(bool readOnly)
{
    readOnly_ = readOnly;
    for (CFtpPropertyPage* page : pages_)
        if (page) page->setReadOnly(readOnly);
}

bool CSheetFtpMain::initialize()
{
    if (initialized_) return true;
    for (const CFtpPropertyPage* page : pages_)
        if (!page) return false;
    // Every page window is made up front so that every page can be loaded and
    // stored; the buttons are made after the pages' controls, so that the tab
    // order (the order of creation) reaches them last.
    for (int i = 0; i < kSheetPageCount; ++i)
        if (!activatePage(i)) return false;
    createButtons();
    firstLayout();
    // The loop above left the last page current.
    activatePage(kServerPageIndex);
    // Set before the calls below, because applyReadOnly does nothing until it is true.
    initialized_ = true;
    enablePages();
    loadUnit();
    setWindowIcon(sheetIcon());
    activatePage(kServerPageIndex);
    return true;
}

CFtpPropertyPage* CSheetFtpMain::page(int index) const
{
    if (index < 0 || index >= kSheetPageCount) return nullptr;
    return pages_[static_cast<std::size_t>(index)];
}

int CSheetFtpMain::activePageIndex() const { return tabs_->currentIndex(); }

bool CSheetFtpMain::activatePage(int index)
{
    CFtpPropertyPage* target = page(index);
    if (!target || !target->ensureCreated()) return false;
    if (tabs_->currentIndex() != index) {
        tabs_->setCurrentIndex(index); // onTabChanged runs the page hooks
        // onTabChanged may have put the old tab back, so the index is read again to see whether
        // the switch held.
        return tabs_->currentIndex() == index;
    }
    // Qt sends no signal for a tab that is already current. At start-up the widget shows tab 0
    // while currentTab_ is -1, so the hook is called here.
    if (currentTab_ != index) {
        currentTab_ = index;
        target->OnSetActive();
    }
    return true;
}

void CSheetFtpMain::onTabChanged(int index)
{
    CFtpPropertyPage* leaving = page(currentTab_);
    CFtpPropertyPage* target = page(index);
    const bool mayLeave = !leaving || leaving == target || leaving->OnKillActive();
    if (!mayLeave || !target || !target->ensureCreated()) {
        // The tab widget has already moved when the signal arrives, so a refusal must move it
        // back. The blocker keeps that from entering this method again.
        const QSignalBlocker block(tabs_);
        tabs_->setCurrentIndex(currentTab_);
        return;
    }
    currentTab_ = index;
    target->OnSetActive();
}

void CSheetFtpMain::requestPageSwitch(int pageIndex, int controlId)
{
    if (!activatePage(pageIndex)) return;
    if (const QWidget* target = page(pageIndex)) focusControl(*target, controlId);
}

void CSheetFtpMain::showServerPage()
{
    if (!activatePage(kServerPageIndex)) return;
    // The server page's one grid.
    const QWidget* serverPage = page(kServerPageIndex);
    auto* grid = serverPage ? serverPage->findChild<CVSFlexGrid*>() : nullptr;
    if (!grid) return;
    grid->setFocus(Qt::OtherFocusReason);
    grid->SelectCell(grid->HeaderRowCount(), grid->HeaderColumnCount());
}

void CSheetFtpMain::loadUnit()
{
    layout_.functionCheck->setChecked(session_.selectedRecord().functionSwitch == 1);
    for (CFtpPropertyPage* page : pages_) page->LoadFromUnit();
    enablePages();
    applyReadOnly();
}

void CSheetFtpMain::enablePages()
{
    if (!readOnly_) {
        const bool enabled = layout_.functionCheck->isChecked();
        const int active = activePageIndex();
        for (int i = 0; i < kSheetPageCount; ++i) page(i)->SetFunctionEnabled(&enabled, i == active);
    }
    applyReadOnly();
}

void CSheetFtpMain::applyReadOnly()
{
    if (!initialized_ || !readOnly_) return;
    layout_.functionCheck->setEnabled(false);
    layout_.saveButton->setEnabled(false);
    layout_.readButton->setEnabled(false);
    okButton_->setEnabled(false);
    for (CFtpPropertyPage* page : pages_) page->ApplyReadOnly();
}

void CSheetFtpMain::storeUnit()
{
    // A read-only window leaves the switch as the host gave it: the user
    // cannot change it there, so writing it back could only alter the record.
    if (!readOnly_) session_.selectedRecord().functionSwitch = layout_.functionCheck->isChecked() ? 1 : 0;
    for (CFtpPropertyPage* page : pages_) page->SaveToUnit();
}

bool CSheetFtpMain::checkPages()
{
    if (readOnly_) return true;
    for (CFtpPropertyPage* page : pages_)
        if (!page->CheckInput()) return false;
    return true;
}

void CSheetFtpMain::onUnitActivated(int index)
{
    const auto current = static_cast<int>(session_.selectedUnit());
    if (index < 0 || index == current) return;
    if (!checkPages()) {
        const QSignalBlocker block(layout_.unitSelector);
        layout_.unitSelector->setCurrentIndex(current);
        return;
    }
    storeUnit();
    session_.selectUnit(static_cast<std::uint32_t>(index));
    loadUnit();
}

void CSheetFtpMain::accept()
{
    if (readOnly_ || !initialized_) return;
    runOk();
}

void CSheetFtpMain::runOk()
{
    if (!checkPages()) return;
    storeUnit();
    if (const auto notice = hostNameNotice(session_)) {
        seams_.prompter.show(
            this, {*notice, loadString(sid::kAppName), MsgIcon::Information, MsgButtons::Ok, MsgAnswer::Ok});
    }
    QDialog::done(QDialog::Accepted);
}

void CSheetFtpMain::reject()
{
    if (!initialized_) {
        QDialog::reject();
        return;
    }
    for (CFtpPropertyPage* page : pages_)
        if (!page->OnQueryCancel()) return;
    storeUnit();
    if (session_.isUnchanged()) {
        QDialog::reject();
        return;
    }
    switch (message(sid::kChangedQuestion, MsgIcon::Question, MsgButtons::YesNoCancel, MsgAnswer::Yes)) {
    case MsgAnswer::Yes:
        runOk();
        break;
    case MsgAnswer::No:
        QDialog::reject();
        break;
    default:
        break;
    }
}

void CSheetFtpMain::onSaveSettings()
{
    if (!checkPages()) return;
    storeUnit();
    const FtpClientUnitParam record = session_.selectedRecord();
    const auto path = seams_.fileDialogs.saveFileName(this, dialogRequest(settingsFileSaveDialog()));
    if (!path) return;
    const int result = writeSettingsFile(*path, record);
    if (result != kFileOk && result != kFileCancelled)
        message(sid::kSaveFailed, MsgIcon::Warning, MsgButtons::Ok, MsgAnswer::Ok);
}

void CSheetFtpMain::onReadSettings()
{
    FtpClientUnitParam buffer = defaultRecord();
    const auto path = seams_.fileDialogs.openFileName(this, dialogRequest(settingsFileOpenDialog()));
    if (!path) return;
    const int result = readSettingsFile(*path, buffer);
    if (result == kFileCancelled) return;
    if (result != kFileOk) {
        message(sid::kReadFailed, MsgIcon::Warning, MsgButtons::Ok, MsgAnswer::Ok);
        return;
    }
    session_.replaceSelectedRecord(buffer);
    loadUnit();
}

MsgAnswer CSheetFtpMain::message(int stringId, MsgIcon icon, MsgButtons buttons, MsgAnswer defaultButton)
{
    return seams_.prompter.show(
        this, {loadString(stringId), loadString(sid::kAppName), icon, buttons, defaultButton});
}

} // namespace wexftp::ui
