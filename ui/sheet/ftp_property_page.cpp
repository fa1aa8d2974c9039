#include "ui/sheet/ftp_property_page.h"

namespace wexftp::ui {

CFtpPropertyPage::CFtpPropertyPage(int templateId, QWidget* parent) : QWidget(parent), templateId_(templateId)
{
}

CFtpPropertyPage::~CFtpPropertyPage() = default;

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
