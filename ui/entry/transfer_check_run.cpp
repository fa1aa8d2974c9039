#include "ui/entry/transfer_check_run.h"

#include <utility>

namespace wexftp::ui {

TransferCheckRun::TransferCheckRun(Callbacks callbacks, QObject* parent)
    : QObject(parent), callbacks_(std::move(callbacks))
{
}

TransferCheckRun::~TransferCheckRun()
{
    // Joined here, while this object still exists: a call the worker queues
    // for it is then either posted before it goes (and dropped with it) or
    // never made.
    worker_.request_stop();
    if (worker_.joinable()) worker_.join();
}

bool TransferCheckRun::start(net::UnitCheckPlan plan, bool write)
{
    if (started_) return false;
    started_ = true;
    plan_ = std::move(plan);
    worker_ = std::jthread([this, write](std::stop_token stop) {
        net::UnitCheckOptions options;
        options.write = write;
        options.onEntry = [this](std::size_t index) {
            QMetaObject::invokeMethod(
                this,
                [this, index] {
                    if (!done_ && callbacks_.entry) callbacks_.entry(index);
                },
                Qt::QueuedConnection);
        };
        std::vector<net::EntryResult> results = net::checkUnit(plan_, options, stop);
        QMetaObject::invokeMethod(
            this,
            [this, results = std::move(results)] {
                done_ = true;
                if (callbacks_.finished) callbacks_.finished(results);
            },
            Qt::QueuedConnection);
    });
    return true;
}

void TransferCheckRun::cancel() { worker_.request_stop(); }

} // namespace wexftp::ui
