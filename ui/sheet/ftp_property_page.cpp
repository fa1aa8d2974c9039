#include "ui/sheet/ftp_property_page.h"

#include "ui/kit/template_library.h"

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

bool CFtpPropertyPage::ensureCreated()
{
    if (created_) return true;
    created_ = true;
    if (!OnInitDialog()) {
        created_ = false;
        return false;
    }
    return true;
}

} // namespace wexftp::ui
