#include "ui/kit/seams/qt_application.h"

#include "ui/kit/seams/file_type_words.h"
#include "ui/kit/templates/dialog_font.h"
#include "ui/kit/templates/make_child.h"

#include <QApplication>
#include <QInputDevice>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointingDevice>
#include <QTranslator>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace wexftp::res {
std::string_view qtbase_zh_CN();
}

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

void destroyOwnApplication() { ownApplication().reset(); }

// Qt's own dialogs and buttons (file dialogs, their overwrite question) speak the
// window's language. Only on an application the library made: a host's
// application keeps the translators the host chose.
void installQtTranslations(QApplication& app)
{
    auto* translator = makeChild<QTranslator>(&app);
    // Qt's own file where it has one; else the copy built in (a static Qt
    // has no translations folder).
    const std::string_view builtIn = res::qtbase_zh_CN();
    if (translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        (!builtIn.empty() &&
         translator->load(reinterpret_cast<const uchar*>(builtIn.data()), static_cast<int>(builtIn.size()))))
        QCoreApplication::installTranslator(translator);
    QCoreApplication::installTranslator(makeChild<FileTypeWords>(&app));
}

// Statics and exit handlers run in reverse order of their registration, and
// Qt makes many of its globals lazily. Registering the destruction again after
// each use puts it before every global made so far; the first of the
// registered calls to run destroys the application, the others find nothing.
void scheduleDestruction()
{
    static int registered = 0;
    if (ownApplication() == nullptr || registered >= 4096) return;
    if (std::atexit(destroyOwnApplication) == 0) ++registered;
}

} // namespace

QApplication* ensureApplication()
{
    if (QCoreApplication::instance() == nullptr) {
        // Qt as a guest in the host's program: it leaves the process's DPI
        // awareness, a process-wide setting, to the host.
        QCoreApplication::setAttribute(Qt::AA_PluginApplication);
        ownApplication() = std::make_unique<QApplication>(appArgc, appArgv);
        // Globals every window needs, made now so that the destruction scheduled next comes before them.
        QInputDevice::primaryKeyboard();
        QPointingDevice::primaryPointingDevice();
        // No main loop of ours runs; the host's process does not end with our windows.
        ownApplication()->setQuitOnLastWindowClosed(false);
        installQtTranslations(*ownApplication());
        // A window run makes globals of its own; once it is over, come before them too.
        QObject::connect(ownApplication().get(), &QGuiApplication::lastWindowClosed,
                         [] { scheduleDestruction(); });
    }
    scheduleDestruction();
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

ApplicationUse::ApplicationUse() : app_(ensureApplication()) {}

ApplicationUse::~ApplicationUse() { scheduleDestruction(); }

} // namespace wexftp::ui
