#include "ui/server/server_probe_run.h"

#include <utility>

namespace wexftp::ui {

ServerProbeRun::ServerProbeRun(Callbacks callbacks, QObject* parent)
    : QObject(parent), callbacks_(std::move(callbacks))
{
}

ServerProbeRun::~ServerProbeRun()
{
    // Joined here, while this object still exists: a call the worker queues
    // for it is then either posted before it goes (and dropped with it) or
    // never made.
    worker_.request_stop();
    if (worker_.joinable()) worker_.join();
}

bool ServerProbeRun::start(net::ServerSettings settings, bool write)
{
    if (started_) return false;
    started_ = true;
    worker_ = std::jthread([this, settings = std::move(settings), write](std::stop_token stop) {
        net::ProbeOptions options;
        options.write = write;
        options.onStage = [this](net::ProbeStage stage) {
            QMetaObject::invokeMethod(
                this,
                [this, stage] {
                    if (!done_ && callbacks_.stage) callbacks_.stage(stage);
                },
                Qt::QueuedConnection);
        };
        net::ProbeResult result = net::probeServer(settings, options, stop);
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

void ServerProbeRun::cancel() { worker_.request_stop(); }

} // namespace wexftp::ui
