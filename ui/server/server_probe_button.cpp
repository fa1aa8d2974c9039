#include "ui/server/server_probe_button.h"

#include "host/session.h"
#include "model/unit_param.h"
#include "net/server_probe.h"
#include "ui/server/dlg_server_probe.h"
#include "ui/server/server_probe_text.h"

#include <QPushButton>

namespace wexftp::ui {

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
