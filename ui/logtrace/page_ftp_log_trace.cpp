#include "ui/logtrace/page_ftp_log_trace.h"

#include "model/unit_param.h"
#include "res/forms/log_trace_page.h"
#include "text/log_trace_text.h"
#include "ui/logtrace/dlg_ftp_log_trace_setting.h"

namespace wexftp::ui {

namespace {

const EntryTableIds kIds{
    LogTracePageForm::kTemplateId,
    &buildEntryTable<LogTracePageForm>,
    {sid::kLogEnableHeader, sid::kLogIdHeader, sid::kLogServerHeader},
    sid::kLogTraceDetailTitle,
    {.fileTransfers = false, .logTraces = true},
};

} // namespace

CPageFtpLogTrace::CPageFtpLogTrace(FtpClientSession& session, const UiSeams& seams, QWidget* parent)
    : CEntryTablePage(kIds, session, seams, parent)
{
}

bool CPageFtpLogTrace::isConfigured(const FtpClientUnitParam& rec, int entry) const
{
    // The qualifier is needed: inside this method the plain name finds the member and hides the
    // free function.
    return wexftp::isConfigured(logTrace(rec, entry));
}

int CPageFtpLogTrace::serverNumber(const FtpClientUnitParam& rec, int entry) const
{
    return wexftp::serverNumber(logTrace(rec, entry));
}

std::uint8_t CPageFtpLogTrace::enableFlag(const FtpClientUnitParam& rec, int entry) const
{
    return logTrace(rec, entry).enableFlag;
}

void CPageFtpLogTrace::setEnableFlag(FtpClientUnitParam& rec, int entry, std::uint8_t flag) const
{
    logTrace(rec, entry).enableFlag = flag;
}

std::string CPageFtpLogTrace::detailText(const FtpClientUnitParam& rec, int entry) const
{
    return logTraceDetailText(logTrace(rec, entry), rec.serverBlock);
}

void CPageFtpLogTrace::resetEntry(FtpClientUnitParam& rec, int entry) const
{
    // Replaces the whole entry, enable flag included.
    logTrace(rec, entry) = defaultLogTrace();
}

void CPageFtpLogTrace::runEntryDialog(int entry)
{
    CDlgFtpLogTraceSetting dialog(session(), seams(), entry, readOnly(), this);
    seams().modal.run(dialog);
}

} // namespace wexftp::ui
