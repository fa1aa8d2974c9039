/*
 * Plans a check of the record, runs it in a progress dialog and hands the outcome to a result
 * dialog. The button's state and the click both go through offeredPlan, so they follow the same
 * rule.
 */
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
    // Disabled until the page first calls refresh with true.
    refresh(false);
}

void TransferCheckButton::refresh(bool offered)
{
    offered_ = offered;
    offeredPlan();
}

std::optional<net::UnitCheckPlan> TransferCheckButton::offeredPlan()
{
    std::optional<net::UnitCheckPlan> plan;
    if (offered_) plan = net::planUnitCheck(session_.selectedRecord(), hooks_.scope);
    if (plan && plan->entries.empty()) plan.reset();
    button_.setEnabled(plan.has_value());
    return plan;
}

void TransferCheckButton::onClicked()
{
    // Planned once a click, on the record as it is now; the plan copies what
    // it needs, the record is only read.
    std::optional<net::UnitCheckPlan> plan = offeredPlan();
    // The record may have lost its last configured entry since the previous refresh; offeredPlan
    // has then disabled the button as well.
    if (!plan) return;
    CDlgTransferCheckProgress progress(std::move(*plan), page_);
    seams_.modal.run(progress);
    if (!progress.results()) return;
    // The local plan was moved into progress, so it is read back from there.
    CDlgTransferCheckResult result(progress.plan(), *progress.results(), hooks_.openEntry, page_);
    seams_.modal.run(result);
}

} // namespace wexftp::ui
