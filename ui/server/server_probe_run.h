// One connection test on a worker thread of its own (WorkerRun): its stages
// and result reach the object's thread through queued calls.
#pragma once

#include "net/server_probe.h"
#include "ui/kit/worker/worker_run.h"

namespace wexftp::ui {

class ServerProbeRun final : public WorkerRun<net::ProbeStage, net::ProbeResult> {
public:
    using WorkerRun::WorkerRun;

    // Starts the test; false when one is already running or has run. Cancel
    // ends it with the outcome cancelled unless it ended first. No test
    // file is written to the server.
    bool start(net::ServerSettings settings);
};

} // namespace wexftp::ui
