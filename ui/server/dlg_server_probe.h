// Progress of the connection test of one server: which server, the stage the
// test is in, and Cancel. The test starts when the dialog is first shown and
// runs on a worker thread; the dialog closes itself when the test ends,
// accepted with its result, or rejected when it was cancelled.
#pragma once

#include "net/server_probe.h"
#include "res/forms/server_probe_dialog.h"
#include "res/ids.h"
#include "ui/kit/worker/worker_progress_dialog.h"

#include <optional>

namespace wexftp::ui {

class ServerProbeRun;

class CDlgServerProbe : public WorkerProgressDialog {
    Q_OBJECT
public:
    // serverNumber: shown with the address and port of settings.
    CDlgServerProbe(int serverNumber, net::ServerSettings settings, QWidget* parent = nullptr);
    ~CDlgServerProbe() override;

    // The test's result once it ended by itself; nothing when it was
    // cancelled or never ran.
    const std::optional<net::ProbeResult>& result() const { return result_; }
    bool testRunning() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showStage(net::ProbeStage stage);
    void onFinished(const net::ProbeResult& result);

    net::ServerSettings settings_;
    std::optional<net::ProbeResult> result_;
    ServerProbeDialogForm form_;
    ServerProbeRun* run_ = nullptr;
};

} // namespace wexftp::ui
