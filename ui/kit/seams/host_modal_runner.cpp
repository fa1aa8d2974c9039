#include "ui/kit/seams/host_modal_runner.h"

#include "ui/kit/seams/host_window.h"

#include <QDialog>
#include <QEvent>
#include <QTimer>

#include <cstdint>
#include <optional>

namespace wexftp::ui {

namespace {

// Qt sets a window's owner from its transient parent each time it shows the
// window, and the host's window is none of Qt's: the owner is set once the
// window is shown, from the event loop the dialog runs.
class OwnerOnShow final : public QObject {
public:
    OwnerOnShow(QDialog& dialog, std::uintptr_t owner) : QObject(&dialog), dialog_(dialog), owner_(owner)
    {
        dialog.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &dialog_ && event->type() == QEvent::Show)
            QTimer::singleShot(0, this, [this] {
                host_window::setOwner(static_cast<std::uintptr_t>(dialog_.winId()), owner_);
            });
        return false;
    }

private:
    QDialog& dialog_;
    std::uintptr_t owner_;
};

// The host's window disabled while the dialog runs, enabled as it was and
// active again after, however the run ends.
class HostDisabled {
public:
    explicit HostDisabled(std::uintptr_t host)
        : host_(host), wasEnabled_(host != 0 && host_window::enable(host, false))
    {
    }
    ~HostDisabled()
    {
        if (host_ == 0) return;
        host_window::enable(host_, wasEnabled_);
        host_window::activate(host_);
    }
    HostDisabled(const HostDisabled&) = delete;
    HostDisabled& operator=(const HostDisabled&) = delete;

private:
    std::uintptr_t host_;
    bool wasEnabled_;
};

} // namespace

int HostModalRunner::run(QDialog& dialog)
{
    // Nested dialogs are owned by the settings window, not by the host's.
    const std::uintptr_t owner = depth_ == 0 ? host_window::activeWindow() : 0;
    const HostDisabled hostDisabled(owner);
    std::optional<OwnerOnShow> ownerOnShow;
    if (owner != 0) ownerOnShow.emplace(dialog, owner);
    ++depth_;
    const int result = dialog.exec();
    --depth_;
    return result;
}

} // namespace wexftp::ui
