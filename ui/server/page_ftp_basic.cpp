#include "ui/server/page_ftp_basic.h"

namespace wexftp::ui {

CPageFtpBasic::CPageFtpBasic(FtpClientSession&, const UiSeams&, QWidget* parent)
    : CFtpPropertyPage(kTemplateId, parent)
{
}

QString CPageFtpBasic::caption() const { return QStringLiteral("基本"); }
void CPageFtpBasic::SetFunctionEnabled(const bool*, bool) {}
void CPageFtpBasic::LoadFromUnit() {}
void CPageFtpBasic::SaveToUnit() {}
void CPageFtpBasic::ApplyReadOnly() {}

bool CPageFtpBasic::OnInitDialog()
{
    LoadFromUnit();
    return true;
}

} // namespace wexftp::ui
