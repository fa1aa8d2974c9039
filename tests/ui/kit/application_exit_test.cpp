// A process whose only application object is the library's must end cleanly
// after running windows, as a host that never unloads the library does. The
// test binary has no fixture of its own that ends the application: the exit
// itself is what is tested.
#include "ui/kit/seams/qt_application.h"
#include "ui/kit/templates/make_child.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace wexftp::ui {
namespace {

TEST(ApplicationExitTest, WindowsRunThenTheProcessEndsCleanly)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ASSERT_NE(nullptr, ensureApplication());
    ASSERT_TRUE(ownsApplication());
    for (int run = 0; run < 2; ++run) {
        QDialog dialog;
        auto* edit = makeChild<QLineEdit>(&dialog);
        auto* ok = makeChild<QPushButton>(&dialog, QStringLiteral("OK"));
        ok->move(0, 40);
        QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
        QTimer::singleShot(0, &dialog, [&] {
            QTest::keyClicks(edit, "21");
            QTest::mouseClick(ok, Qt::LeftButton);
        });
        EXPECT_EQ(QDialog::Accepted, dialog.exec());
        EXPECT_EQ(QStringLiteral("21"), edit->text());
        EXPECT_FALSE(dialog.grab().isNull());
    }
}

} // namespace
} // namespace wexftp::ui
