/*
 * Shows a transfer check while it runs and keeps its results. The constructor prepares the form
 * and the run but starts nothing; showEvent() hands over the plan, after which the run's callbacks
 * drive showEntry() and finally onFinished().
 */
#include "ui/entry/dlg_transfer_check_progress.h"

#include "net/transfer_check_rows.h"
#include "text/string_table.h"
#include "ui/entry/transfer_check_run.h"
#include "ui/kit/qt_text.h"
#include "ui/kit/sheet_icon.h"
#include "ui/kit/templates/make_child.h"
#include "ui/kit/templates/template_builder.h"

#include <QLabel>
#include <QPushButton>
#include <utility>

namespace wexftp::ui {

CDlgTransferCheckProgress::CDlgTransferCheckProgress(net::UnitCheckPlan plan, QWidget* parent)
    : WorkerProgressDialog(parent), plan_(std::move(plan)), form_(buildForm<TransferCheckProgressForm>(*this))
{
    setWindowIcon(sheetIcon());
    setWindowTitle(loadQString(sid::kCheckTransfersTitle));
    run_ = makeChild<TransferCheckRun>(
        this, TransferCheckRun::Callbacks{
                  [this](std::size_t index) { showEntry(index, ++begun_); },
                  [this](const std::vector<net::EntryResult>& results) { onFinished(results); }});
    bindCancel(
        *form_.progressText, *form_.cancel, [this] { return run_->running(); }, [this] { run_->cancel(); });
    // Fills the labels before the check starts. begun_ stays 0, so the first entry really begun is
    // shown as number 1 too.
    if (!plan_.entries.empty()) showEntry(0, 1);
}

CDlgTransferCheckProgress::~CDlgTransferCheckProgress() = default;

bool CDlgTransferCheckProgress::checkRunning() const { return run_->running(); }

void CDlgTransferCheckProgress::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    run_->start(plan_);
}

// index picks the entry's line, begun only the count: if the entry at index 3 of 5 is the second
// to begin, the numbers shown are 2 and 5.
void CDlgTransferCheckProgress::showEntry(std::size_t index, std::size_t begun)
{
    if (cancelling() || index >= plan_.entries.size()) return;
    const auto n = static_cast<std::int64_t>(begun);
    const auto m = static_cast<std::int64_t>(plan_.entries.size());
    form_.progressText->setText(toQString(formatString(sid::kCheckingEntry, {n, m})));
    const QString line = toQString(net::entryLineText(plan_.entries[index]));
    // A long path must not push the rest out of sight.
    form_.entryText->setText(
        form_.entryText->fontMetrics().elidedText(line, Qt::ElideMiddle, form_.entryText->width()));
    form_.entryText->setToolTip(line);
}

void CDlgTransferCheckProgress::onFinished(const std::vector<net::EntryResult>& results)
{
    // Stored before accept(), so that whoever is waiting for the dialog to close finds results()
    // filled.
    results_ = results;
    accept();
}

} // namespace wexftp::ui
