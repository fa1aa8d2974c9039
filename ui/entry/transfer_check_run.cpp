/*
 * Moves the plan into a worker job that runs the check, reports each entry's index as it begins
 * and returns the results.
 */
#include "ui/entry/transfer_check_run.h"

#include <utility>

namespace wexftp::ui {

bool TransferCheckRun::start(net::UnitCheckPlan plan)
{
    return startWork([plan = std::move(plan)](const auto& report, std::stop_token stop) {
        net::UnitCheckOptions options;
        options.onEntry = [&report](std::size_t index) { report(index); };
        return net::checkUnit(plan, options, std::move(stop));
    });
}

} // namespace wexftp::ui
