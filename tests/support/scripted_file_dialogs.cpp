/*
 * Answers save and open requests from a queue filled beforehand, without showing a window. Both
 * request methods lead to one routine that takes the front step, checks its kind and records the
 * request with its answer. Steps still queued at destruction become test failures, so the object
 * has to go away while its test is running.
 */
#include "support/scripted_file_dialogs.h"

#include <gtest/gtest.h>

namespace wexftp::test {

namespace {
const char* nameOf(ui::FileDialogKind kind) { return kind == ui::FileDialogKind::Save ? "save" : "open"; }
} // namespace

ScriptedFileDialogs::~ScriptedFileDialogs()
{
    for (const Step& step : script_)
        ADD_FAILURE() << "scripted file dialog never shown (" << (step.path ? step.path->string() : "cancel")
                      << ")";
}

ScriptedFileDialogs& ScriptedFileDialogs::choose(std::filesystem::path path,
                                                 std::optional<ui::FileDialogKind> kind)
{
    script_.push_back({std::move(path), kind});
    return *this;
}

ScriptedFileDialogs& ScriptedFileDialogs::cancel(std::optional<ui::FileDialogKind> kind)
{
    // A step without a path is a cancel: the caller gets an empty optional.
    script_.push_back({std::nullopt, kind});
    return *this;
}

std::optional<std::filesystem::path> ScriptedFileDialogs::saveFileName(QWidget*,
                                                                       const ui::FileDialogRequest& request)
{
    return answer(ui::FileDialogKind::Save, request);
}

std::optional<std::filesystem::path> ScriptedFileDialogs::openFileName(QWidget*,
                                                                       const ui::FileDialogRequest& request)
{
    return answer(ui::FileDialogKind::Open, request);
}

std::optional<std::filesystem::path> ScriptedFileDialogs::answer(ui::FileDialogKind kind,
                                                                 const ui::FileDialogRequest& request)
{
    RecordedFileDialog dialog{kind, request, std::nullopt};
    if (script_.empty()) {
        ADD_FAILURE() << "unexpected " << nameOf(kind) << " dialog";
    } else {
        // Copied, because pop_front destroys the queued step.
        const Step step = script_.front();
        script_.pop_front();
        // A wrong kind still uses up the step and leaves the answer empty. A path scripted for
        // Save but met by an open dialog gives a failure and a cancel, and the next dialog gets
        // the following step.
        if (step.kind && *step.kind != kind)
            ADD_FAILURE() << "a " << nameOf(kind) << " dialog came where a " << nameOf(*step.kind)
                          << " dialog was scripted";
        else
            dialog.answer = step.path;
    }
    // Unexpected and mismatched dialogs are recorded too, with an empty answer.
    dialogs_.push_back(dialog);
    return dialog.answer;
}

} // namespace wexftp::test
