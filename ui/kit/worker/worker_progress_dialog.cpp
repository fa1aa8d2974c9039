#include "ui/kit/worker/worker_progress_dialog.h"

#include "res/ids.h"
#include "ui/kit/qt_text.h"

#include <QLabel>
#include <QPushButton>
#include <utility>

namespace wexftp::ui {

WorkerProgressDialog::WorkerProgressDialog(QWidget* parent) : QDialog(parent) {}

void WorkerProgressDialog::bindCancel(QLabel& status, QPushButton& cancel, std::function<bool()> running,
                                      std::function<void()> stop)
{
    status_ = &status;
    cancel_ = &cancel;
    running_ = std::move(running);
    stop_ = std::move(stop);
    connect(cancel_, &QPushButton::clicked, this, &WorkerProgressDialog::reject);
}

void WorkerProgressDialog::reject()
{
    if (!running_ || !running_()) {
        QDialog::reject();
        return;
    }
    if (cancelling_) return;
    cancelling_ = true;
    stop_();
    status_->setText(loadQString(sid::kTestCancelling));
    cancel_->setEnabled(false);
}

} // namespace wexftp::ui
