// One transfer check on a worker thread of its own (WorkerRun): the index of
// each plan entry as it begins and the results reach the object's thread
// through queued calls.
#pragma once

#include "net/transfer_check.h"
#include "ui/kit/worker/worker_run.h"

#include <cstddef>
#include <vector>

namespace wexftp::ui {

class TransferCheckRun final : public WorkerRun<std::size_t, std::vector<net::EntryResult>> {
public:
    using WorkerRun::WorkerRun;

    // Starts the check of plan; false when one is already running or has
    // run. Cancel ends it with the entries not yet checked cancelled. The
    // window lists only: no test file is written to a server.
    bool start(net::UnitCheckPlan plan);
};

} // namespace wexftp::ui
