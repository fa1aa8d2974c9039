/*
 * Tests a settings file against the real servers: one server is probed here, while --entries hands
 * over to runEntriesCheck(). For a single server it loads the file, prints the connection
 * settings, runs the probe and prints its stage, outcome and details. The exit status tells
 * whether the server was reached.
 */
#include "tools/commands.h"
#include "tools/settings_image.h"
#include "tools/terminal_text.h"
#include "tools/tool_error.h"

#include "model/unit_param.h"
#include "net/server_probe.h"

namespace wexftp::tools {

int runTest(const CommandArgs& args, Streams io)
{
    if (args.files.size() != 1) throw UsageError("test takes one settings file");
    // The option checks come before the file is loaded, so a wrong command line is reported as
    // such even when the file is unreadable too.
    if (args.server && args.entries) throw UsageError("--server N and --entries exclude each other");
    if (args.json && !args.entries) throw UsageError("--json goes with --entries");
    if (args.entries) return runEntriesCheck(args, io);
    if (!args.server) throw UsageError("test needs --server N or --entries");
    const std::string& file = args.files[0];
    const SettingsImage image = loadSettings(file);
    const FtpServerSetting& stored = server(image.record, *args.server);
    if (!isConfigured(stored))
        fail(file, "server " + std::to_string(*args.server) +
                       " is not configured (its address or user ID is empty)");

    const net::ServerSettings settings = net::serverSettings(stored);
    io.out << "server " << *args.server << ": " << terminalText(settings.address) << " port " << settings.port
           << ", " << (settings.passive ? "passive" : "active") << ", user " << terminalText(settings.userId)
           << ", time-out " << std::chrono::duration_cast<std::chrono::seconds>(settings.timeout).count()
           << " s\n";
    // Shows the settings before the probe starts, which may have to wait for the network.
    io.out.flush();
    const net::ProbeResult r = net::probeServer(settings, {.write = args.write, .onStage = {}});
    io.out << "stage: " << net::stageName(r.stage) << "\n"
           << "outcome: " << net::outcomeName(r.outcome) << "\n";
    // Text from the server goes through terminalText() before it is printed, as do the stored
    // address and user ID above.
    if (!r.lastReply.empty()) io.out << "reply: " << terminalText(r.lastReply) << "\n";
    if (!r.detail.empty()) io.out << "detail: " << terminalText(r.detail) << "\n";
    if (!r.leftoverFile.empty()) io.out << "left on the server: " << terminalText(r.leftoverFile) << "\n";
    io.out << "time: " << r.elapsed.count() << " ms\n";
    return r.outcome == net::ProbeOutcome::Reached ? kExitOk : kExitFindings;
}

} // namespace wexftp::tools
