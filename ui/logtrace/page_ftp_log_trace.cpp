#include "ui/logtrace/page_ftp_log_trace.h"

namespace wexftp::ui {

CPageFtpLogTrace::CPageFtpLogTrace(FtpClientSession&, const UiSeams&, QWidget* parent)
    : CFtpPropertyPage(kTemplateId, parent)
{
}

void CPageFtpLogTrace::SetFunctionEnabled(const bool*, bool) {}
void CPageFtpLogTrace::LoadFromUnit() {}
void CPageFtpLogTrace::SaveToUnit() {}
void CPageFtpLogTrace::ApplyReadOnly() {}

bool CPageFtpLogTrace::OnInitDialog()
{
    LoadFromUnit();
    return true;
}

} // namespace wexftp::ui
