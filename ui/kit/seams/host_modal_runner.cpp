#include "ui/kit/seams/host_modal_runner.h"

#include "ui/kit/seams/host_window.h"

#include <QDialog>
#include <QEvent>
#include <QTimer>

#include <cstdint>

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

} // namespace

int HostModalRunner::run(QDialog& dialog)
{
    const std::uintptr_t owner = depth_ == 0 ? host_window::activeWindow() : 0;
    if (owner == 0) {
        ++depth_;
        const int result = dialog.exec();
        --depth_;
        return result;
    }
    OwnerOnShow ownerOnShow(dialog, owner);
    const bool wasEnabled = host_window::enable(owner, false);
    ++depth_;
    const int result = dialog.exec();
    --depth_;
    host_window::enable(owner, wasEnabled);
    host_window::activate(owner);
    return result;
}

} // namespace wexftp::ui
