// One transfer check on a worker thread of its own. The worker only runs the
// check; what it reports reaches the object's thread through queued calls, so
// that the callbacks run there and may touch widgets.
#pragma once

#include "net/transfer_check.h"

#include <QObject>
#include <functional>
#include <thread>

namespace wexftp::ui {

class TransferCheckRun final : public QObject {
public:
    struct Callbacks {
        std::function<void(std::size_t index)> entry; // an entry of the plan begins
        std::function<void(const std::vector<net::EntryResult>&)> finished;
    };

    explicit TransferCheckRun(Callbacks callbacks, QObject* parent = nullptr);
    TransferCheckRun(const TransferCheckRun&) = delete;
    TransferCheckRun& operator=(const TransferCheckRun&) = delete;
    // Stops the check and waits for the worker, which ends within about a
    // tenth of a second; nothing it reported is delivered afterwards.
    ~TransferCheckRun() override;

    // Starts the check of plan (kept until the object goes); false when one
    // is already running or has run.
    bool start(net::UnitCheckPlan plan, bool write = false);
    // Asks the check to stop; finished still comes, the entries not yet
    // checked cancelled.
    void cancel();
    bool running() const { return started_ && !done_; }

private:
    Callbacks callbacks_;
    net::UnitCheckPlan plan_;
    bool started_ = false;
    bool done_ = false;
    std::jthread worker_; // last: joined before the rest goes
};

} // namespace wexftp::ui
