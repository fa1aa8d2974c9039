// Drives the modal dialogs that the code under test runs. The test says what
// to do with each dialog before the action that opens it; the runner runs the
// dialog for real and calls that action once the dialog is up. A dialog the
// action left open is closed (rejected) so that exec() cannot hang, a dialog
// nobody expected fails the test, and so does an expectation whose dialog
// never appeared (checked when its handle goes away).
#pragma once

#include "ui/kit/seams/modal_runner.h"

#include <QDialog>
#include <QString>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

namespace wexftp::test {

struct ExpectedDialogState {
    std::function<void(QDialog&)> action;
    std::string what; // for failure messages
    bool appeared = false;
    bool leftOpen = false;
    int result = -1;
    QString title;
};

// Returned by ScriptedModalRunner::expect(). Destroying it before its dialog
// appeared fails the test.
class [[nodiscard]] DialogHandle {
public:
    explicit DialogHandle(std::shared_ptr<ExpectedDialogState> state) : state_(std::move(state)) {}
    DialogHandle(DialogHandle&&) = default;
    DialogHandle& operator=(DialogHandle&&) = delete;
    DialogHandle(const DialogHandle&) = delete;
    DialogHandle& operator=(const DialogHandle&) = delete;
    ~DialogHandle();

    bool appeared() const { return state_->appeared; }
    // QDialog::Accepted or Rejected once the dialog ran; -1 before.
    int result() const { return state_->result; }
    bool accepted() const { return state_->result == QDialog::Accepted; }
    // The runner had to close the dialog because the action left it open.
    bool leftOpen() const { return state_->leftOpen; }
    QString title() const { return state_->title; }

private:
    std::shared_ptr<ExpectedDialogState> state_;
};

class ScriptedModalRunner final : public ui::ModalRunner {
public:
    ScriptedModalRunner() = default;
    ScriptedModalRunner(const ScriptedModalRunner&) = delete;
    ScriptedModalRunner& operator=(const ScriptedModalRunner&) = delete;
    ~ScriptedModalRunner() override = default;

    // The next dialog that runs gets action, while it is shown.
    DialogHandle expect(std::function<void(QDialog&)> action);
    // The same for a dialog that must be of class D.
    template <class D> DialogHandle expectDialog(std::function<void(D&)> action)
    {
        return expectAs(typeid(D).name(), [action = std::move(action)](QDialog& dialog) {
            auto* typed = dynamic_cast<D*>(&dialog);
            if (typed == nullptr) {
                ADD_FAILURE() << "modal dialog is a " << typeid(dialog).name() << ", wanted "
                              << typeid(D).name();
                return;
            }
            action(*typed);
        });
    }

    int run(QDialog& dialog) override;

    // Titles of every dialog that ran, in order.
    const std::vector<QString>& ran() const { return ran_; }
    std::size_t pending() const { return script_.size(); }
    // A dialog still running this long is closed and fails the test.
    void setWatchdog(std::chrono::milliseconds limit) { watchdog_ = limit; }

private:
    DialogHandle expectAs(std::string what, std::function<void(QDialog&)> action);

    std::deque<std::shared_ptr<ExpectedDialogState>> script_;
    std::vector<QString> ran_;
    std::chrono::milliseconds watchdog_{20000};
};

} // namespace wexftp::test
