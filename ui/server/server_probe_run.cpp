#include "ui/server/server_probe_run.h"

#include <utility>

namespace wexftp::ui {

bool ServerProbeRun::start(net::ServerSettings settings)
{
    return startWork([settings = std::move(settings)](const auto& report, std::stop_token stop) {
        net::ProbeOptions options;
        options.onStage = [&report](net::ProbeStage stage) { report(stage); };
        return net::probeServer(settings, options, std::move(stop));
    });
}

} // namespace wexftp::ui
