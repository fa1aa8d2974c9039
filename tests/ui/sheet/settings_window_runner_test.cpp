// The runner the exports call: the real sheet, pages and seams on the
// application's session, run modally.
#include "host/application.h"
#include "host/window_runner.h"
#include "sheet_fixture.h"

#include <QApplication>
#include <QTimer>

namespace wexftp::ui::test {
namespace {

// Tests runSettingsWindow from end to end. Each test queues an action with whenShown, then makes
// the blocking call, and afterwards checks the returned number and what was noted from the window
// while it was open. The order matters: the runner returns only once the window is closed, so the
// action has to be queued first. The units live in the session of application(), which outlasts a
// test, so TearDown clears it.
class SettingsWindowRunnerTest : public wexftp::test::WidgetTest {
protected:
    void SetUp() override { fillSession(application().session, 3); }
    void TearDown() override { application().session.clear(); }

    // Acts on the window once it runs modally; a window left open is closed.
    void whenShown(std::function<void(CSheetFtpMain&)> act)
    {
        // The timer fires when events are next processed, here inside the modal loop of the
        // window. Called directly, the action would find no window yet.
        QTimer::singleShot(0, [this, act = std::move(act)] {
            auto* sheet = qobject_cast<CSheetFtpMain*>(QApplication::activeModalWidget());
            if (!sheet) {
                ADD_FAILURE() << "the settings window is not the modal window";
                // Without this close the blocking runner would not return and the test would hang
                // instead of failing.
                if (QWidget* other = QApplication::activeModalWidget()) other->close();
                return;
            }
            shownTitle = sheet->windowTitle();
            // Taken before act runs, because act ends the window.
            shownUnit = sheet->findChild<QComboBox*>(QStringLiteral("c21059"))->currentIndex();
            shownReadOnly = sheet->readOnly();
            act(*sheet);
            if (sheet->isVisible()) sheet->done(QDialog::Rejected);
        });
    }

    QString shownTitle;
    int shownUnit = -1;
    bool shownReadOnly = false;
};

TEST_F(SettingsWindowRunnerTest, OkGivesOne)
{
    whenShown([](CSheetFtpMain& s) { s.accept(); });
    // The units are numbered 1, 3 and 5, so number 5 is entry 2 of the selector.
    EXPECT_EQ(runSettingsWindow(false, 5), 1);
    EXPECT_EQ(shownTitle, QStringLiteral("FTP客户端设定工具"));
    EXPECT_EQ(shownUnit, 2);
    EXPECT_FALSE(shownReadOnly);
}

TEST_F(SettingsWindowRunnerTest, CancelGivesTwoAndReadOnlyReachesTheWindow)
{
    whenShown([](CSheetFtpMain& s) { s.reject(); });
    // No unit has the number 77, so the window opens on entry 0.
    EXPECT_EQ(runSettingsWindow(true, 77), 2);
    EXPECT_EQ(shownUnit, 0);
    EXPECT_TRUE(shownReadOnly);
}

} // namespace
} // namespace wexftp::ui::test
