#include "ui/server/dlg_server_probe.h"

#include "net/probe_outcome_text.h"
#include "res/ids.h"
#include "text/string_table.h"
#include "ui/kit/qt_text.h"
#include "ui/kit/sheet_icon.h"
#include "ui/kit/templates/make_child.h"
#include "ui/kit/templates/template_builder.h"
#include "ui/server/server_probe_run.h"

#include <QLabel>
#include <QPushButton>
#include <utility>

namespace wexftp::ui {

CDlgServerProbe::CDlgServerProbe(int serverNumber, net::ServerSettings settings, QWidget* parent)
    : WorkerProgressDialog(parent), settings_(std::move(settings)),
      form_(buildForm<ServerProbeDialogForm>(*this))
{
    setWindowIcon(sheetIcon());
    setWindowTitle(loadQString(sid::kConnectionTestTitle));
    {
        const QString text = toQString(formatString(
            sid::kConnectionTestServer, {serverNumber, settings_.address, static_cast<int>(settings_.port)}));
        // A long host name must not push the port out of sight.
        form_.serverText->setText(
            form_.serverText->fontMetrics().elidedText(text, Qt::ElideMiddle, form_.serverText->width()));
        form_.serverText->setToolTip(text);
    }
    run_ = makeChild<ServerProbeRun>(
        this, ServerProbeRun::Callbacks{[this](net::ProbeStage stage) { showStage(stage); },
                                        [this](const net::ProbeResult& result) { onFinished(result); }});
    bindCancel(
        *form_.stageText, *form_.cancel, [this] { return run_->running(); }, [this] { run_->cancel(); });
    showStage(net::ProbeStage::Connect);
}

CDlgServerProbe::~CDlgServerProbe() = default;

bool CDlgServerProbe::testRunning() const { return run_->running(); }

void CDlgServerProbe::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    run_->start(settings_);
}

void CDlgServerProbe::showStage(net::ProbeStage stage)
{
    if (!cancelling()) form_.stageText->setText(loadQString(net::testingTextId(stage)));
}

void CDlgServerProbe::onFinished(const net::ProbeResult& result)
{
    if (cancelling() || result.outcome == net::ProbeOutcome::Cancelled) {
        QDialog::reject();
        return;
    }
    result_ = result;
    accept();
}

} // namespace wexftp::ui
