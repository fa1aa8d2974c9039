#include "ui/transfer/page_ftp_file_trans.h"

#include "host/host_services.h"
#include "model/unit_param.h"
#include "res/forms/file_transfer_page.h"
#include "text/transfer_text.h"
#include "ui/transfer/dlg_ftp_file_trans_setting.h"

namespace wexftp::ui {

namespace {

const EntryTableIds kIds{
    FileTransferPageForm::kTemplateId,
    &buildEntryTable<FileTransferPageForm>,
    {sid::kTransferEnableHeader, sid::kTransferIdHeader, sid::kTransferServerHeader},
    sid::kTransferDetailTitle,
    {.fileTransfers = true, .logTraces = false},
};

} // namespace

CPageFtpFileTrans::CPageFtpFileTrans(FtpClientSession& session, const UiSeams& seams, QWidget* parent)
    : CEntryTablePage(kIds, session, seams, parent)
{
}

bool CPageFtpFileTrans::isConfigured(const FtpClientUnitParam& rec, int entry) const
{
    // The qualification is needed: the member of the same name would otherwise hide the free
    // function.
    return wexftp::isConfigured(fileTrans(rec, entry));
}

int CPageFtpFileTrans::serverNumber(const FtpClientUnitParam& rec, int entry) const
{
    return wexftp::serverNumber(fileTrans(rec, entry));
}

std::uint8_t CPageFtpFileTrans::enableFlag(const FtpClientUnitParam& rec, int entry) const
{
    return fileTrans(rec, entry).enableFlag;
}

void CPageFtpFileTrans::setEnableFlag(FtpClientUnitParam& rec, int entry, std::uint8_t flag) const
{
    fileTrans(rec, entry).enableFlag = flag;
}

std::string CPageFtpFileTrans::detailText(const FtpClientUnitParam& rec, int entry) const
{
    const TransferTextEnv env{seams().host.services, seams().host.context, seams().clock};
    return transferDetailText(fileTrans(rec, entry), rec.serverBlock, env);
}

void CPageFtpFileTrans::resetEntry(FtpClientUnitParam& rec, int entry) const
{
    // Replaces the whole entry, its enable flag included.
    fileTrans(rec, entry) = defaultFileTrans();
}

void CPageFtpFileTrans::runEntryDialog(int entry)
{
    // The dialog works on the session and the entry number, not on a record passed in, and is
    // destroyed on return.
    CDlgFtpFileTransSetting dialog(session(), seams(), entry, readOnly(), this);
    seams().modal.run(dialog);
}

} // namespace wexftp::ui
