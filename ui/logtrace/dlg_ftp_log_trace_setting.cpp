#include "ui/logtrace/dlg_ftp_log_trace_setting.h"

#include "host/session.h"
#include "model/unit_param.h"
#include "rules/limits.h"
#include "rules/path_sequences.h"
#include "text/string_table.h"
#include "ui/controls/wex_edit.h"
#include "ui/entry/entry_dialog.h"
#include "ui/entry/path_field.h"
#include "ui/entry/server_combo.h"
#include "ui/kit/fixes/field_focus.h"
#include "ui/kit/flag_boxes.h"
#include "ui/kit/qt_text.h"
#include "ui/kit/seams/rule_message_box.h"
#include "ui/kit/templates/make_child.h"
#include "ui/kit/templates/template_builder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace wexftp::ui {

namespace {

// Guards the index given to logTrace(). A number outside the range makes the dialog read-only, and
// that in turn keeps accept() from reaching store().
bool isLogId(int n) { return n >= 0 && n < kLogTraceCount; }

// The entry's flags that a check box shows.
constexpr std::array kFlagBoxes{
    FlagBox<LogTraceDialogForm>{kLogDeleteFile, &LogTraceDialogForm::deleteAfterTransfer},
};

} // namespace

CDlgFtpLogTraceSetting::CDlgFtpLogTraceSetting(FtpClientSession& session, const UiSeams& seams, int logId,
                                               bool readOnly, QWidget* parent)
    : QDialog(parent), session_(session), seams_(seams), logId_(logId),
      readOnly_(readOnly || !isLogId(logId)), form_(buildForm<LogTraceDialogForm>(*this))
{
    createControls();
    setUpEntryDialogFrame(*this, sid::kLogTraceDialogCaption, session_.selectedUnitNumber(), logId_);
    loadEntry();
    finishEntryDialogOpening(*this, readOnly_, *form_.cancel);
}

CDlgFtpLogTraceSetting::~CDlgFtpLogTraceSetting() = default;

void CDlgFtpLogTraceSetting::createControls()
{
    form_.destinationFolder->setByteLimit(static_cast<int>(rules::kPathLimit));
    folder_ = makeChild<PathField>(this, *form_.destinationFolder, *form_.destinationPath);
    connect(form_.ok, &QPushButton::clicked, this, &CDlgFtpLogTraceSetting::accept);
    connect(form_.cancel, &QPushButton::clicked, this, &CDlgFtpLogTraceSetting::reject);
    connect(form_.serverCombo, &QComboBox::currentIndexChanged, this, [this] { applyServer(); });
}

void CDlgFtpLogTraceSetting::loadEntry()
{
    const FtpClientUnitParam& rec = session_.selectedRecord();
    const FtpLogTraceSetting entry = isLogId(logId_) ? logTrace(rec, logId_) : defaultLogTrace();
    {
        // The root follows the selection once the entry is loaded.
        const QSignalBlocker quiet(form_.serverCombo);
        fillServerCombo(*form_.serverCombo, rec.serverBlock, serverNumber(entry));
    }
    applyServer();
    folder_->load(destinationPath(entry));
    loadFlagBoxes(form_, kFlagBoxes, entry);
    const bool control = transferControl(entry);
    form_.controlEnabled->setChecked(control);
    form_.controlDisabled->setChecked(!control);
}

void CDlgFtpLogTraceSetting::applyServer()
{
    folder_->setRoot(selectedServerRoot(*form_.serverCombo, session_.selectedRecord().serverBlock), true);
}

void CDlgFtpLogTraceSetting::accept()
{
    if (!entryDialogMayStore(*this, readOnly_, *form_.serverCombo)) return;
    const rules::FieldOutcome outcome =
        rules::checkDestinationFolder(folder_->root(), folder_->typed(), rules::DestinationRule::LogTrace);
    folder_->setTyped(outcome.text);
    if (outcome.report) showRuleMessage(seams_.prompter, this, *outcome.report);
    if (outcome.refusal) {
        showRuleMessage(seams_.prompter, this, outcome.refusal->message);
        // The folder is the only field the sequence refuses.
        folder_->focusEdit();
        return;
    }
    store();
    QDialog::accept();
}

void CDlgFtpLogTraceSetting::store()
{
    FtpLogTraceSetting& entry = logTrace(session_.selectedRecord(), logId_);
    clearFlags(entry);
    setServerNumber(entry, selectedServer(*form_.serverCombo));
    storeFlagBoxes(form_, kFlagBoxes, entry);
    setTransferControl(entry, form_.controlEnabled->isChecked());
    setDestinationPath(entry, folder_->fullPath());
    entry.enableFlag = 1;
}

} // namespace wexftp::ui
