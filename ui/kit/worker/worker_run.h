// One piece of work on a worker thread of its own. The worker only runs the
// work; what it reports reaches the object's thread through queued calls, so
// that the callbacks run there and may touch widgets.
#pragma once

#include <QObject>
#include <functional>
#include <stop_token>
#include <thread>
#include <utility>

namespace wexftp::ui {

template <class Progress, class Result> class WorkerRun : public QObject {
public:
    struct Callbacks {
        std::function<void(const Progress&)> progress;
        std::function<void(const Result&)> finished;
    };
    // Runs on the worker: report() as it goes, the result at the end.
    using Work = std::function<Result(const std::function<void(Progress)>& report, std::stop_token stop)>;

    explicit WorkerRun(Callbacks callbacks, QObject* parent = nullptr)
        : QObject(parent), callbacks_(std::move(callbacks))
    {
    }
    WorkerRun(const WorkerRun&) = delete;
    WorkerRun& operator=(const WorkerRun&) = delete;
    // Stops the work and waits for the worker, which ends within about a
    // tenth of a second; nothing it reported is delivered afterwards.
    ~WorkerRun() override
    {
        // Joined here, while this object still exists: a call the worker
        // queues for it is then either posted before it goes (and dropped
        // with it) or never made.
        worker_.request_stop();
        if (worker_.joinable()) worker_.join();
    }

    // Starts the work; false when it is already running or has run.
    bool startWork(Work work)
    {
        if (started_) return false;
        started_ = true;
        worker_ = std::jthread([this, work = std::move(work)](std::stop_token stop) {
            const auto report = [this](Progress p) {
                QMetaObject::invokeMethod(
                    this,
                    [this, p = std::move(p)] {
                        if (!done_ && callbacks_.progress) callbacks_.progress(p);
                    },
                    Qt::QueuedConnection);
            };
            Result result = work(report, stop);
            QMetaObject::invokeMethod(
                this,
                [this, result = std::move(result)] {
                    done_ = true;
                    if (callbacks_.finished) callbacks_.finished(result);
                },
                Qt::QueuedConnection);
        });
        return true;
    }
    // Asks the work to stop; finished still comes, with what the work makes of it.
    void cancel() { worker_.request_stop(); }
    bool running() const { return started_ && !done_; }

private:
    Callbacks callbacks_;
    bool started_ = false;
    bool done_ = false;
    std::jthread worker_; // last: joined before the rest goes
};

} // namespace wexftp::ui
