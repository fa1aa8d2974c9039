#include "ui/kit/qt_application.h"

#include "ui/kit/dialog_font.h"

#include <QApplication>
#include <memory>

namespace wexftp::ui {

namespace {

// Qt keeps argc and argv for the life of the application object.
int appArgc = 1;
char appName[] = "WexFTPClient";
char* appArgv[] = {appName, nullptr};

std::unique_ptr<QApplication>& ownApplication()
{
    static std::unique_ptr<QApplication> app;
    return app;
}

} // namespace

QApplication* ensureApplication()
{
    if (QCoreApplication::instance() == nullptr)
        ownApplication() = std::make_unique<QApplication>(appArgc, appArgv);
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (app == nullptr) return nullptr;
    static const bool fallbackInstalled = [] {
        installCjkFontFallback();
        return true;
    }();
    (void)fallbackInstalled;
    return app;
}

bool ownsApplication() { return ownApplication() != nullptr; }

} // namespace wexftp::ui
