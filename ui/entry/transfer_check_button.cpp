#include "ui/entry/transfer_check_button.h"

#include "host/session.h"
#include "ui/entry/dlg_transfer_check_progress.h"
#include "ui/entry/dlg_transfer_check_result.h"

#include <QPushButton>

namespace wexftp::ui {

TransferCheckButton::TransferCheckButton(QPushButton& button, FtpClientSession& session, const UiSeams& seams,
                                         PageHooks hooks, QWidget* page)
    : QObject(page), button_(button), session_(session), seams_(seams), hooks_(std::move(hooks)), page_(page)
{
    connect(&button_, &QPushButton::clicked, this, &TransferCheckButton::onClicked);
    refresh(false);
}

void TransferCheckButton::refresh(bool offered)
{
    offered_ = offered;
    button_.setEnabled(offered_ &&
                       !net::planUnitCheck(session_.selectedRecord(), hooks_.scope).entries.empty());
}

void TransferCheckButton::onClicked()
{
    refresh(offered_);
    if (!button_.isEnabled()) return;
    // The plan copies what it needs: the record is only read.
    CDlgTransferCheckProgress progress(net::planUnitCheck(session_.selectedRecord(), hooks_.scope), page_);
    seams_.modal.run(progress);
    if (!progress.results()) return;
    CDlgTransferCheckResult result(progress.plan(), *progress.results(), hooks_.openEntry, page_);
    seams_.modal.run(result);
}

} // namespace wexftp::ui
