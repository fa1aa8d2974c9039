#include "ui/sheet/ftp_property_page.h"

#include "ui/kit/templates/template_library.h"

namespace wexftp::ui {

CFtpPropertyPage::CFtpPropertyPage(int templateId, QWidget* parent) : QWidget(parent), templateId_(templateId)
{
}

CFtpPropertyPage::~CFtpPropertyPage() = default;

QString CFtpPropertyPage::caption() const
{
    const DialogTemplate* tmpl = findDialogTemplate(templateId_);
    return tmpl ? QString::fromStdString(tmpl->caption) : QString();
}

void CFtpPropertyPage::SetFunctionEnabled(const bool* enabled, bool isActive)
{
    // A null pointer counts as disabled.
    if (created_) onSetFunctionEnabled(enabled != nullptr && *enabled, isActive);
}

void CFtpPropertyPage::LoadFromUnit()
{
    if (created_) onLoadFromUnit();
}

void CFtpPropertyPage::SaveToUnit()
{
    if (created_) onSaveToUnit();
}

bool CFtpPropertyPage::CheckInput() { return !created_ || readOnly_ || onCheckInput(); }

void CFtpPropertyPage::ApplyReadOnly()
{
    if (created_ && readOnly_) onApplyReadOnly();
}

bool CFtpPropertyPage::ensureCreated()
{
    if (created_) return true;
    // Set before OnInitDialog because the page loads its unit from there, and LoadFromUnit does
    // nothing while this is false. A failure resets it, so a later call tries again.
    created_ = true;
    if (!OnInitDialog()) {
        created_ = false;
        return false;
    }
    return true;
}

} // namespace wexftp::ui
