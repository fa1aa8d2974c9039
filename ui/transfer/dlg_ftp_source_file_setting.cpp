#include "ui/transfer/dlg_ftp_source_file_setting.h"

#include "model/unit_param.h"
#include "rules/limits.h"
#include "rules/path_sequences.h"
#include "rules/path_text.h"
#include "ui/controls/wex_edit.h"
#include "ui/entry/path_field.h"
#include "ui/kit/control_lookup.h"
#include "ui/kit/field_focus.h"
#include "ui/kit/make_child.h"
#include "ui/kit/rule_message_box.h"
#include "ui/kit/template_builder.h"

#include <QCheckBox>
#include <QLineEdit>

namespace wexftp::ui {

CDlgFtpSourceFileSetting::CDlgFtpSourceFileSetting(QWidget* parent) : QWidget(parent)
{
    if (!buildFromTemplate(kTemplateId, *this)) return;
    hide();
    edit_ = control<CWexEdit>(this, cid::source_file_panel::kSourceFile);
    auto* display = control<QLineEdit>(this, cid::source_file_panel::kSourcePath);
    deleteSource_ = control<QCheckBox>(this, cid::source_file_panel::kDeleteSource);
    if (edit_ == nullptr || display == nullptr || deleteSource_ == nullptr) return;
    edit_->setByteLimit(static_cast<int>(rules::kPathLimit));
    path_ = makeChild<PathField>(this, *edit_, *display);
}

CDlgFtpSourceFileSetting::~CDlgFtpSourceFileSetting() = default;

void CDlgFtpSourceFileSetting::load(const FtpFileTransSetting& entry, std::string_view root)
{
    if (!isBuilt()) return;
    edit_->setByteLimit(static_cast<int>(rules::kPathLimit));
    path_->setRoot(root, serverSide_);
    path_->load(sourcePath(entry));
    deleteSource_->setChecked(deletesSource(entry));
}

void CDlgFtpSourceFileSetting::setRoot(std::string_view root, bool serverSide)
{
    serverSide_ = serverSide;
    if (isBuilt()) path_->setRoot(root, serverSide);
}

std::string CDlgFtpSourceFileSetting::fullSourcePath() const
{
    return isBuilt() ? path_->fullPath() : std::string();
}

std::string CDlgFtpSourceFileSetting::fileNamePart() const
{
    return std::string(rules::fileNamePart(fullSourcePath()));
}

bool CDlgFtpSourceFileSetting::validate(Prompter& prompter, bool get)
{
    if (!isBuilt()) return false;
    const rules::FieldOutcome outcome = rules::checkSourceFile(path_->root(), path_->typed(), get);
    path_->setTyped(outcome.text);
    if (outcome.report) showRuleMessage(prompter, window(), *outcome.report);
    if (outcome.refusal) {
        showRuleMessage(prompter, window(), outcome.refusal->message);
        focusField(*edit_);
        return false;
    }
    return true;
}

void CDlgFtpSourceFileSetting::store(FtpFileTransSetting& entry) const
{
    if (!isBuilt()) return;
    setSourcePath(entry, path_->fullPath());
    if (deleteSource_->isChecked()) entry.transferFlags |= FTP_TRANS_DELETE_SOURCE;
}

void CDlgFtpSourceFileSetting::setControlsEnabled(bool enabled)
{
    for (const int id : {cid::source_file_panel::kSourceFile, cid::source_file_panel::kSourcePath,
                         cid::source_file_panel::kSourceLabel, cid::source_file_panel::kDeleteSource,
                         cid::source_file_panel::kWildcardNote})
        if (QWidget* w = findControl(this, id)) w->setEnabled(enabled);
}

} // namespace wexftp::ui
