// TEMPORARY: scripted seams until the shared test support lands.
#pragma once

#include "text/clock.h"
#include "ui/kit/ui_seams.h"

#include <QApplication>
#include <QDialog>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace wexftp::ui::test {

// The application lives for the whole test run and goes before exit, while
// Qt's own globals still exist.
class QtAppEnvironment final : public ::testing::Environment {
public:
    void SetUp() override
    {
        // Makes no second application if one exists; app_ then stays empty and TearDown destroys
        // nothing.
        if (!QApplication::instance()) app_ = std::make_unique<QApplication>(argc_, argv_);
    }
    void TearDown() override { app_.reset(); }

private:
    // QApplication keeps a reference to argc and uses argv for its whole life, so these are
    // members, declared before app_ to be destroyed after it.
    int argc_ = 1;
    char name_[16] = "ui_sheet_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
};
// Being inline, it is registered once however many test files include this header. gtest owns and
// deletes the object.
inline ::testing::Environment* const qtAppEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtAppEnvironment);

// Does nothing, as the environment above has made the application before any test runs.
inline void ensureApp() {}

class ScriptedPrompter final : public Prompter {
public:
    struct Shown {
        MessageBoxRequest request;
    };
    void expect(MsgAnswer a) { answers.push_back(a); }
    // Records the request first, so even an unexpected box can be inspected. Answers are used up
    // in order; with none left the test fails and the caller gets Cancel.
    MsgAnswer show(QWidget*, const MessageBoxRequest& r) override
    {
        shown.push_back({r});
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected message box";
            return MsgAnswer::Cancel;
        }
        const MsgAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
    std::deque<MsgAnswer> answers;
    std::vector<Shown> shown;
};

class ScriptedFileDialogs final : public FileDialogs {
public:
    std::deque<std::optional<std::filesystem::path>> answers;
    std::vector<FileDialogRequest> requests;
    std::optional<std::filesystem::path> saveFileName(QWidget*, const FileDialogRequest& r) override
    {
        return next(r);
    }
    std::optional<std::filesystem::path> openFileName(QWidget*, const FileDialogRequest& r) override
    {
        return next(r);
    }

private:
    // Save and open dialogs share one queue, so answers must be scripted in the order the dialogs
    // appear. A scripted nullopt is a cancelled dialog and no failure.
    std::optional<std::filesystem::path> next(const FileDialogRequest& r)
    {
        requests.push_back(r);
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected file dialog";
            return std::nullopt;
        }
        auto a = answers.front();
        answers.pop_front();
        return a;
    }
};

class ScriptedModal final : public ModalRunner {
public:
    std::function<void(QDialog&)> onRun;
    // Shows the dialog without an event loop of its own, so onRun must finish the work before it
    // returns. A dialog still visible then is rejected, which keeps a script that forgets to close
    // it from hanging.
    int run(QDialog& d) override
    {
        d.show();
        if (onRun) onRun(d);
        if (d.isVisible()) d.reject();
        return d.result();
    }
};

struct TestSeams {
    ScriptedPrompter prompter;
    ScriptedFileDialogs fileDialogs;
    FixedClock clock{std::nullopt};
    ScriptedModal modal;
    // The result refers to the members, so this object must outlive whatever uses it.
    UiSeams seams() { return {prompter, fileDialogs, clock, modal}; }
};

} // namespace wexftp::ui::test
