#include "ui/transfer/dlg_ftp_file_trans_setting.h"

#include "host/session.h"
#include "model/unit_param.h"
#include "rules/limits.h"
#include "rules/path_sequences.h"
#include "rules/transfer_checks.h"
#include "text/string_table.h"
#include "ui/controls/wex_edit.h"
#include "ui/entry/entry_dialog.h"
#include "ui/entry/path_field.h"
#include "ui/entry/server_combo.h"
#include "ui/kit/fixes/field_focus.h"
#include "ui/kit/qt_text.h"
#include "ui/kit/seams/rule_message_box.h"
#include "ui/kit/templates/anchor_layout.h"
#include "ui/kit/templates/control_lookup.h"
#include "ui/kit/templates/dialog_units.h"
#include "ui/kit/templates/make_child.h"
#include "ui/kit/templates/template_builder.h"
#include "ui/transfer/dlg_ftp_device_setting.h"
#include "ui/transfer/dlg_ftp_source_file_setting.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <initializer_list>

namespace wexftp::ui {

namespace {

bool isTransId(int n) { return n >= 0 && n < kFileTransCount; }

} // namespace

CDlgFtpFileTransSetting::CDlgFtpFileTransSetting(FtpClientSession& session, const UiSeams& seams, int transId,
                                                 bool readOnly, QWidget* parent)
    : QDialog(parent), session_(session), seams_(seams), transId_(transId),
      readOnly_(readOnly || !isTransId(transId)), form_(buildForm<FileTransferDialogForm>(*this))
{
    createControls();
    setUpEntryDialogFrame(*this, sid::kFileTransDialogCaption, session_.selectedUnitNumber(), transId_);
    loadEntry();
    connectControls();
    // No server to connect to: nothing sound can be stored.
    if (form_.serverCombo->count() == 0) readOnly_ = true;
    finishEntryDialogOpening(*this, readOnly_, *form_.cancel);
}

CDlgFtpFileTransSetting::~CDlgFtpFileTransSetting() = default;

void CDlgFtpFileTransSetting::createControls()
{
    form_.destinationFolder->setByteLimit(static_cast<int>(rules::kPathLimit));
    folder_ = makeChild<PathField>(this, *form_.destinationFolder, *form_.destinationPath);

    source_ = makeChild<CDlgFtpSourceFileSetting>(this);
    device_ = makeChild<CDlgFtpDeviceSetting>(this, seams_);
    for (QWidget* panel : {static_cast<QWidget*>(source_), static_cast<QWidget*>(device_)}) {
        panel->hide();
        panel->move(form_.panelPlace->pos());
    }
    AnchorLayout::of(*this).follow(*source_, {0, std::nullopt, false});
    // Both panels come right after the destination display in the tab order:
    // the buttons, made before them, go behind them.
    moveToEnd(*form_.ok);
    moveToEnd(*form_.cancel);
    connect(form_.ok, &QPushButton::clicked, this, &CDlgFtpFileTransSetting::accept);
    connect(form_.cancel, &QPushButton::clicked, this, &CDlgFtpFileTransSetting::reject);
}

void CDlgFtpFileTransSetting::connectControls()
{
    connect(form_.serverCombo, &QComboBox::currentIndexChanged, this, [this] { updatePathDisplays(); });
    for (QRadioButton* direction : {form_.directionPut, form_.directionGet})
        connect(direction, &QRadioButton::clicked, this, [this] {
            switchPanels();
            updatePathDisplays();
        });
    for (QRadioButton* object : {form_.objectFile, form_.objectDevice})
        connect(object, &QRadioButton::clicked, this, [this] { switchPanels(); });
}

void CDlgFtpFileTransSetting::loadEntry()
{
    const FtpClientUnitParam& rec = session_.selectedRecord();
    const FtpFileTransSetting entry = isTransId(transId_) ? fileTrans(rec, transId_) : defaultFileTrans();
    fillServerCombo(*form_.serverCombo, rec.serverBlock, serverNumber(entry));
    form_.directionGet->setChecked(wexftp::isGet(entry));
    form_.directionPut->setChecked(!wexftp::isGet(entry));
    form_.objectDevice->setChecked(wexftp::isDevice(entry));
    form_.objectFile->setChecked(!wexftp::isDevice(entry));

    folder_->setRoot(destinationRoot(), !isGet());
    folder_->load(destinationPath(entry));
    source_->setRoot(sourceRoot(), isGet());
    // Both panels, so that switching the object keeps what the entry holds.
    for (TransferPanel* panel : {static_cast<TransferPanel*>(source_), static_cast<TransferPanel*>(device_)})
        panel->loadEntry(entry);
    updatePathDisplays();
    switchPanels();
}

bool CDlgFtpFileTransSetting::isGet() const { return form_.directionGet->isChecked(); }
bool CDlgFtpFileTransSetting::isDevice() const { return form_.objectDevice->isChecked(); }

std::string CDlgFtpFileTransSetting::serverRoot() const
{
    return std::string(selectedServerRoot(*form_.serverCombo, session_.selectedRecord().serverBlock));
}

std::string CDlgFtpFileTransSetting::destinationRoot() const
{
    return isGet() ? loadString(sid::kCardRoot) : serverRoot();
}

std::string CDlgFtpFileTransSetting::sourceRoot() const
{
    return isGet() ? serverRoot() : loadString(sid::kCardRoot);
}

// The second argument says whether that path lies on the server, so the two calls get opposite
// values: for PUT, true for the folder and false for the source.
void CDlgFtpFileTransSetting::updatePathDisplays()
{
    folder_->setRoot(destinationRoot(), !isGet());
    source_->setRoot(sourceRoot(), isGet());
}

void CDlgFtpFileTransSetting::switchPanels()
{
    const bool getOfDevices = isDevice() && isGet();
    const Panel panel = isDevice() && !isGet() ? Panel::Device : Panel::Source;
    const QPoint pos = getOfDevices ? form_.destinationGroup->pos() : form_.panelPlace->pos();
    if (panelPos_ == pos && panel_ == panel) return;

    // The destination group's controls are hidden for a GET of devices.
    for (QWidget* w : std::initializer_list<QWidget*>{form_.destinationGroup, form_.destinationLabel,
                                                      form_.destinationFolder, form_.destinationPath})
        w->setVisible(!getOfDevices);
    QWidget& shown = panel == Panel::Source ? static_cast<QWidget&>(*source_) : *device_;
    QWidget& hidden = panel == Panel::Source ? static_cast<QWidget&>(*device_) : *source_;
    if (panel == Panel::Source) source_->move(pos);
    shown.show();
    hidden.hide();
    panel_ = panel;
    inUse_ = panel == Panel::Source ? static_cast<TransferPanel*>(source_) : device_;
    panelPos_ = pos;
    fitHeightTo(shown);
}

void CDlgFtpFileTransSetting::fitHeightTo(const QWidget& panel)
{
    const int v = DialogUnits::of(*this).y(4);
    const int height = panel.geometry().bottom() + 1 + 3 * v + form_.cancel->height();
    if (!minimumWidth_) minimumWidth_ = width();
    setMinimumSize(*minimumWidth_, height);
    resize(width(), height);
}

void CDlgFtpFileTransSetting::accept()
{
    if (!entryDialogMayStore(*this, readOnly_, *form_.serverCombo)) return;
    if (!checkEntry()) return;
    store();
    QDialog::accept();
}

bool CDlgFtpFileTransSetting::checkEntry()
{
    const bool get = isGet();
    const bool device = isDevice();
    if (!(device && get)) {
        const rules::FieldOutcome outcome = rules::checkDestinationFolder(
            folder_->root(), folder_->typed(),
            device ? rules::DestinationRule::DeviceTransfer : rules::DestinationRule::FileTransfer);
        folder_->setTyped(outcome.text);
        if (outcome.report) showRuleMessage(seams_.prompter, this, *outcome.report);
        if (outcome.refusal) {
            refuse(*outcome.refusal);
            return false;
        }
    }
    const std::string destination = folder_->fullPath();
    if (auto refusal = inUse_->checkEntry({seams_.prompter, destination, get, device})) {
        refuse(*refusal);
        return false;
    }
    return true;
}

void CDlgFtpFileTransSetting::refuse(const rules::Refusal& refusal)
{
    showRuleMessage(seams_.prompter, this, refusal.message);
    // A field without a control still gets its message; only the focus step is left out.
    if (QWidget* field = controlOf(refusal.focus)) focusField(*field);
}

QWidget* CDlgFtpFileTransSetting::controlOf(rules::Field field) const
{
    return field == rules::Field::DestinationFolder ? form_.destinationFolder : inUse_->fieldControl(field);
}

void CDlgFtpFileTransSetting::store()
{
    FtpFileTransSetting entry = defaultFileTrans();
    clearFlags(entry);
    setServerNumber(entry, selectedServer(*form_.serverCombo));
    setGet(entry, isGet());
    setDevice(entry, isDevice());
    if (!(isDevice() && isGet())) setDestinationPath(entry, folder_->fullPath());
    inUse_->storeEntry(entry);
    entry.enableFlag = 1;
    fileTrans(session_.selectedRecord(), transId_) = entry;
}

} // namespace wexftp::ui
