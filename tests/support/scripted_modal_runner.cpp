/*
 * Runs each dialog for real while a queued expectation drives it. The handle given to the test and
 * the queue share one state object, which run() fills in with title, outcome and whether the
 * dialog was left open. Two timers work inside exec(): one starts the action, the other ends a
 * dialog that runs too long.
 */
#include "support/scripted_modal_runner.h"

#include <QApplication>
#include <QTimer>

namespace wexftp::test {

DialogHandle::~DialogHandle()
{
    // A moved-from handle holds no state, so only the last holder reports.
    if (state_ && !state_->appeared)
        ADD_FAILURE() << "expected modal dialog never appeared: " << state_->what;
}

DialogHandle ScriptedModalRunner::expect(std::function<void(QDialog&)> action)
{
    return expectAs("any dialog", std::move(action));
}

DialogHandle ScriptedModalRunner::expectAs(std::string what, std::function<void(QDialog&)> action)
{
    auto state = std::make_shared<ExpectedDialogState>();
    state->action = std::move(action);
    state->what = std::move(what);
    script_.push_back(state);
    return DialogHandle(state);
}

int ScriptedModalRunner::run(QDialog& dialog)
{
    ran_.push_back(dialog.windowTitle());
    if (script_.empty()) {
        ADD_FAILURE() << "unexpected modal dialog: \"" << dialog.windowTitle().toStdString() << "\" ("
                      << typeid(dialog).name() << ")";
        return QDialog::Rejected;
    }
    const std::shared_ptr<ExpectedDialogState> state = script_.front();
    // Removed before the dialog runs, so a dialog opened from within the action meets the next
    // expectation.
    script_.pop_front();
    state->appeared = true;
    state->title = dialog.windowTitle();

    // Also ends windows that bypass the seams (a real message box inside the
    // action), so that a faulty test fails instead of hanging.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, &dialog, [&dialog, state] {
        ADD_FAILURE() << "modal dialog still running after the watchdog time: " << state->what;
        state->leftOpen = true;
        // Closes windows stacked above this dialog first, at most 16 tries in case one refuses to
        // close.
        for (int guard = 0; guard < 16; ++guard) {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || modal == &dialog) break;
            if (auto* other = qobject_cast<QDialog*>(modal))
                other->done(QDialog::Rejected);
            else
                modal->close();
        }
        dialog.done(QDialog::Rejected);
    });
    watchdog.start(watchdog_);
    // Queued before exec() blocks; it fires from the dialog's own event loop.
    QTimer::singleShot(0, &dialog, [&dialog, state] {
        if (state->action) state->action(dialog);
        // A dialog the action already finished is hidden, and its result must stay as it is.
        if (dialog.isVisible()) {
            state->leftOpen = true;
            dialog.done(QDialog::Rejected);
        }
    });
    state->result = dialog.exec();
    return state->result;
}

} // namespace wexftp::test
