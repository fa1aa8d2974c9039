#include "support/widget_test.h"

#include "ui/kit/seams/qt_application.h"

#include <QApplication>
#include <cstdlib>

namespace wexftp::test {

QApplication& testApplication()
{
    // A test binary started by hand runs headless like it does under ctest.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication* app = ui::ensureApplication();
    if (app == nullptr) {
        ADD_FAILURE() << "no widgets application object";
        std::abort();
    }
    return *app;
}

} // namespace wexftp::test
