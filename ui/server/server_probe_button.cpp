#include "ui/server/server_probe_button.h"

#include "host/session.h"
#include "model/unit_param.h"
#include "net/probe_outcome_text.h"
#include "net/server_probe.h"
#include "ui/server/dlg_server_probe.h"

#include <QPushButton>

namespace wexftp::ui {

namespace {

// Information when the server was reached, a warning when not.
MessageBoxRequest testResultBox(int serverNumber, const net::ProbeResult& result)
{
    const bool reached = result.outcome == net::ProbeOutcome::Reached;
    return MessageBoxRequest{net::probeResultText(serverNumber, result),
                             {},
                             reached ? MsgIcon::Information : MsgIcon::Warning,
                             MsgButtons::Ok,
                             MsgAnswer::Ok};
}

} // namespace

ServerProbeButton::ServerProbeButton(QPushButton& button, FtpClientSession& session, const UiSeams& seams,
                                     PageHooks hooks, QWidget* page)
    : QObject(page), button_(button), session_(session), seams_(seams), hooks_(std::move(hooks)), page_(page)
{
    connect(&button_, &QPushButton::clicked, this, &ServerProbeButton::onClicked);
    refresh(false);
}

void ServerProbeButton::refresh(bool offered)
{
    offered_ = offered;
    const int s = hooks_.currentServer();
    button_.setEnabled(offered_ && s >= 0 && isConfigured(server(session_.selectedRecord(), s)));
}

void ServerProbeButton::onClicked()
{
    // What the user sees typed is what is tested.
    if (!hooks_.endEdit()) return;
    refresh(offered_);
    if (!button_.isEnabled()) return;
    const int s = hooks_.currentServer();
    CDlgServerProbe progress(s, net::serverSettings(server(session_.selectedRecord(), s)), page_);
    seams_.modal.run(progress);
    if (const auto& result = progress.result()) seams_.prompter.show(page_, testResultBox(s, *result));
}

} // namespace wexftp::ui
