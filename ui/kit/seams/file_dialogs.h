// Save and open dialogs for settings files, behind a seam so that tests choose
// the file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

class QWidget;

namespace wexftp::ui {

enum class FileDialogKind { Save, Open };

struct FileDialogRequest {
    std::string filterDescription; // code page, e.g. sid::kSettingsFileDescription
    std::string filterPattern;     // e.g. "*.fcb"
    std::string defaultExtension;  // e.g. ".fcb"
    bool confirmOverwrite = false; // save dialog asks before replacing a file
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The chosen path, or nothing when the user cancelled.
    virtual std::optional<std::filesystem::path> saveFileName(QWidget* parent,
                                                              const FileDialogRequest& request) = 0;
    virtual std::optional<std::filesystem::path> openFileName(QWidget* parent,
                                                              const FileDialogRequest& request) = 0;
};

} // namespace wexftp::ui
