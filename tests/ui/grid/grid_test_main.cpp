// The application object of the grid tests lives in main's scope: a static
// one is destroyed by the exit handlers after Qt's own globals, and crashes.
#include "support/widget_test.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    wexftp::test::testApplication(); // the library's set-up of an existing application
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
