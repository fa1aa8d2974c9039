// Progress of a transfer check: entry n of m (n counts the entries begun on
// every server, as the servers are checked at the same time), the entry
// begun last, and Cancel. The check starts when the dialog is first shown and runs on a
// worker thread; the dialog closes itself, accepted, when the check ends, by
// itself or after Cancel (the entries not reached are then cancelled).
#pragma once

#include "net/transfer_check.h"
#include "res/forms/transfer_check_progress.h"
#include "ui/kit/worker/worker_progress_dialog.h"

#include <optional>
#include <vector>

namespace wexftp::ui {

class TransferCheckRun;

class CDlgTransferCheckProgress : public WorkerProgressDialog {
    Q_OBJECT
public:
    explicit CDlgTransferCheckProgress(net::UnitCheckPlan plan, QWidget* parent = nullptr);
    ~CDlgTransferCheckProgress() override;

    // One result per plan entry once the check has ended; nothing before.
    const std::optional<std::vector<net::EntryResult>>& results() const { return results_; }
    const net::UnitCheckPlan& plan() const { return plan_; }
    bool checkRunning() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showEntry(std::size_t index, std::size_t begun);
    void onFinished(const std::vector<net::EntryResult>& results);

    net::UnitCheckPlan plan_;
    std::optional<std::vector<net::EntryResult>> results_;
    TransferCheckProgressForm form_;
    TransferCheckRun* run_ = nullptr;
    std::size_t begun_ = 0;
};

} // namespace wexftp::ui
