#include "ui/entry/transfer_check_run.h"

#include <utility>

namespace wexftp::ui {

bool TransferCheckRun::start(net::UnitCheckPlan plan, bool write)
{
    return startWork([plan = std::move(plan), write](const auto& report, std::stop_token stop) {
        net::UnitCheckOptions options;
        options.write = write;
        options.onEntry = [&report](std::size_t index) { report(index); };
        return net::checkUnit(plan, options, std::move(stop));
    });
}

} // namespace wexftp::ui
