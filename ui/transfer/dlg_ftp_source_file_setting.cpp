#include "ui/transfer/dlg_ftp_source_file_setting.h"

#include "model/unit_param.h"
#include "rules/limits.h"
#include "rules/path_sequences.h"
#include "rules/path_text.h"
#include "rules/transfer_checks.h"
#include "ui/controls/wex_edit.h"
#include "ui/entry/path_field.h"
#include "ui/kit/fixes/field_focus.h"
#include "ui/kit/flag_boxes.h"
#include "ui/kit/seams/rule_message_box.h"
#include "ui/kit/templates/make_child.h"
#include "ui/kit/templates/template_builder.h"

#include <QCheckBox>
#include <QLineEdit>

#include <initializer_list>

namespace wexftp::ui {

namespace {

// The entry's flags that a check box shows.
constexpr std::array kFlagBoxes{
    FlagBox<SourceFilePanelForm>{kTransDeleteSource, &SourceFilePanelForm::deleteSource},
};

} // namespace

CDlgFtpSourceFileSetting::CDlgFtpSourceFileSetting(QWidget* parent)
    : QWidget(parent), form_(buildForm<SourceFilePanelForm>(*this))
{
    hide();
    form_.sourceFile->setByteLimit(static_cast<int>(rules::kPathLimit));
    path_ = makeChild<PathField>(this, *form_.sourceFile, *form_.sourcePath);
}

CDlgFtpSourceFileSetting::~CDlgFtpSourceFileSetting() = default;

void CDlgFtpSourceFileSetting::load(const FtpFileTransSetting& entry, std::string_view root)
{
    path_->setRoot(root, serverSide_);
    loadEntry(entry);
}

void CDlgFtpSourceFileSetting::loadEntry(const FtpFileTransSetting& entry)
{
    form_.sourceFile->setByteLimit(static_cast<int>(rules::kPathLimit));
    path_->load(sourcePath(entry));
    loadFlagBoxes(form_, kFlagBoxes, entry);
}

void CDlgFtpSourceFileSetting::setRoot(std::string_view root, bool serverSide)
{
    serverSide_ = serverSide;
    path_->setRoot(root, serverSide);
}

std::string CDlgFtpSourceFileSetting::fullSourcePath() const { return path_->fullPath(); }

std::string CDlgFtpSourceFileSetting::fileNamePart() const
{
    // The copy is made while the temporary full path still exists; a view into it would dangle
    // after the return.
    return std::string(rules::fileNamePart(fullSourcePath()));
}

bool CDlgFtpSourceFileSetting::validate(Prompter& prompter, bool get)
{
    const auto refusal = checkSourceFile(prompter, get);
    if (!refusal) return true;
    showRuleMessage(prompter, window(), refusal->message);
    focusField(*form_.sourceFile);
    return false;
}

std::optional<rules::Refusal> CDlgFtpSourceFileSetting::checkSourceFile(Prompter& prompter, bool get)
{
    const rules::FieldOutcome outcome = rules::checkSourceFile(path_->root(), path_->typed(), get);
    path_->setTyped(outcome.text);
    if (outcome.report) showRuleMessage(prompter, window(), *outcome.report);
    return outcome.refusal;
}

std::optional<rules::Refusal> CDlgFtpSourceFileSetting::checkEntry(const TransferCheck& check)
{
    if (auto refusal = checkSourceFile(check.prompter, check.get)) return refusal;
    if (check.device) return std::nullopt;
    const std::string sourcePath = fullSourcePath();
    if (auto refusal = rules::checkDestinationFilePath(check.get, check.destinationFullPath, sourcePath))
        return refusal;
    return rules::checkMemoryCardCharacters(check.get, check.destinationFullPath, sourcePath);
}

QWidget* CDlgFtpSourceFileSetting::fieldControl(rules::Field field) const
{
    return field == rules::Field::SourceFile ? form_.sourceFile : nullptr;
}

void CDlgFtpSourceFileSetting::store(FtpFileTransSetting& entry) const
{
    setSourcePath(entry, path_->fullPath());
    storeFlagBoxes(form_, kFlagBoxes, entry);
}

void CDlgFtpSourceFileSetting::setControlsEnabled(bool enabled)
{
    for (QWidget* w : std::initializer_list<QWidget*>{form_.sourceFile, form_.sourcePath, form_.sourceLabel,
                                                      form_.deleteSource, form_.wildcardNote})
        w->setEnabled(enabled);
}

} // namespace wexftp::ui
