// One connection test on a worker thread of its own. The worker only runs the
// test; what it reports reaches the object's thread through queued calls, so
// that the callbacks run there and may touch widgets.
#pragma once

#include "net/server_probe.h"

#include <QObject>
#include <functional>
#include <thread>

namespace wexftp::ui {

class ServerProbeRun final : public QObject {
public:
    struct Callbacks {
        std::function<void(net::ProbeStage)> stage;
        std::function<void(const net::ProbeResult&)> finished;
    };

    explicit ServerProbeRun(Callbacks callbacks, QObject* parent = nullptr);
    ServerProbeRun(const ServerProbeRun&) = delete;
    ServerProbeRun& operator=(const ServerProbeRun&) = delete;
    // Stops the test and waits for the worker, which ends within about a
    // tenth of a second; nothing it reported is delivered afterwards.
    ~ServerProbeRun() override;

    // Starts the test; false when one is already running or has run.
    bool start(net::ServerSettings settings, bool write = false);
    // Asks the test to stop; finished still comes, with the outcome cancelled
    // unless the test ended first.
    void cancel();
    bool running() const { return started_ && !done_; }

private:
    Callbacks callbacks_;
    bool started_ = false;
    bool done_ = false;
    std::jthread worker_; // last: joined before the rest goes
};

} // namespace wexftp::ui
