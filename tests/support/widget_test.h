// Base of widget tests: the application object exists (headless unless the
// environment chooses a platform) before any widget is made.
#pragma once

#include "ui/kit/seams/qt_application.h"

#include <gtest/gtest.h>

class QApplication;

namespace wexftp::test {

// The application object the library itself would use.
QApplication& testApplication();

class WidgetTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testApplication(); }

private:
    // Made before and ended after the widgets of the test fixture.
    ui::ApplicationUse use_;
};

} // namespace wexftp::test
