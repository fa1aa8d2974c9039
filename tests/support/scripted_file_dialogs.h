// Save and open dialogs answered from a script: a path or a cancel per dialog.
// A dialog the script did not expect, or a scripted one that never came, fails
// the test.
#pragma once

#include "ui/kit/seams/file_dialogs.h"

#include <deque>
#include <vector>

namespace wexftp::test {

struct RecordedFileDialog {
    ui::FileDialogKind kind = ui::FileDialogKind::Save;
    ui::FileDialogRequest request;
    std::optional<std::filesystem::path> answer;
};

class ScriptedFileDialogs final : public ui::FileDialogs {
public:
    ScriptedFileDialogs() = default;
    ScriptedFileDialogs(const ScriptedFileDialogs&) = delete;
    ScriptedFileDialogs& operator=(const ScriptedFileDialogs&) = delete;
    ~ScriptedFileDialogs() override;

    // The next dialog returns path; when kind is given, it must be that kind.
    ScriptedFileDialogs& choose(std::filesystem::path path,
                                std::optional<ui::FileDialogKind> kind = std::nullopt);
    // The next dialog is cancelled.
    ScriptedFileDialogs& cancel(std::optional<ui::FileDialogKind> kind = std::nullopt);

    std::optional<std::filesystem::path> saveFileName(QWidget* parent,
                                                      const ui::FileDialogRequest& request) override;
    std::optional<std::filesystem::path> openFileName(QWidget* parent,
                                                      const ui::FileDialogRequest& request) override;

    const std::vector<RecordedFileDialog>& dialogs() const { return dialogs_; }
    std::size_t pending() const { return script_.size(); }

private:
    struct Step {
        std::optional<std::filesystem::path> path;
        std::optional<ui::FileDialogKind> kind;
    };
    std::optional<std::filesystem::path> answer(ui::FileDialogKind kind,
                                                const ui::FileDialogRequest& request);

    std::deque<Step> script_;
    std::vector<RecordedFileDialog> dialogs_;
};

} // namespace wexftp::test
