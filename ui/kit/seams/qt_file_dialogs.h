// Save and open dialogs for settings files on the screen.
#pragma once

#include "ui/kit/seams/file_dialogs.h"

class QFileDialog;

namespace wexftp::ui {

class QtFileDialogs final : public FileDialogs {
public:
    std::optional<std::filesystem::path> saveFileName(QWidget* parent,
                                                      const FileDialogRequest& request) override;
    std::optional<std::filesystem::path> openFileName(QWidget* parent,
                                                      const FileDialogRequest& request) override;
};

// Sets filter, default extension and options of dialog for request; exposed so
// that tests can check the set-up without showing the dialog.
void configureFileDialog(QFileDialog& dialog, const FileDialogRequest& request, FileDialogKind kind);

} // namespace wexftp::ui
