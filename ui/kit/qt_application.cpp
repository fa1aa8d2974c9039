#include "ui/kit/qt_application.h"

#include "ui/kit/dialog_font.h"

#include <QApplication>
#include <QInputDevice>
#include <QPointingDevice>
#include <memory>

namespace wexftp::ui {

namespace {

// Qt keeps argc and argv for the life of the application object.
int appArgc = 1;
char appName[] = "WexFTPClient";
char* appArgv[] = {appName, nullptr};

bool owned = false;

// The holder is registered for destruction only after the application object
// and the input devices exist: statics are destroyed in reverse order, and the
// application's destructor still needs the Qt globals that these made.
QApplication* makeOwnApplication()
{
    static const std::unique_ptr<QApplication> app = [] {
        auto made = std::make_unique<QApplication>(appArgc, appArgv);
        QInputDevice::primaryKeyboard();
        QPointingDevice::primaryPointingDevice();
        return made;
    }();
    owned = true;
    return app.get();
}

} // namespace

QApplication* ensureApplication()
{
    if (QCoreApplication::instance() == nullptr) makeOwnApplication();
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (app == nullptr) return nullptr;
    static const bool fallbackInstalled = [] {
        installCjkFontFallback();
        return true;
    }();
    (void)fallbackInstalled;
    return app;
}

bool ownsApplication() { return owned; }

} // namespace wexftp::ui
