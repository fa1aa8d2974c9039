#include "ui/transfer/page_ftp_file_trans.h"

namespace wexftp::ui {

CPageFtpFileTrans::CPageFtpFileTrans(FtpClientSession&, const UiSeams&, QWidget* parent)
    : CFtpPropertyPage(kTemplateId, parent)
{
}

void CPageFtpFileTrans::SetFunctionEnabled(const bool*, bool) {}
void CPageFtpFileTrans::LoadFromUnit() {}
void CPageFtpFileTrans::SaveToUnit() {}
void CPageFtpFileTrans::ApplyReadOnly() {}

bool CPageFtpFileTrans::OnInitDialog()
{
    LoadFromUnit();
    return true;
}

} // namespace wexftp::ui
