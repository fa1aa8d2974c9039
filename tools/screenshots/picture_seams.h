// Seams for taking pictures of the settings window without a user: a dialog
// that a page opens is shown, saved as a picture and cancelled; a message box
// or a file dialog is not expected and is counted as a fault.
#pragma once

#include "text/clock.h"
#include "ui/kit/seams/ui_seams.h"

#include <filesystem>
#include <functional>

namespace wexftp::screenshots {

// Saves widget as a PNG file; false (with a message) when it cannot be written.
bool savePicture(QWidget& widget, const std::filesystem::path& file);

class PicturePrompter final : public ui::Prompter {
public:
    ui::MsgAnswer show(QWidget* parent, const ui::MessageBoxRequest& request) override;
    int boxes = 0;
};

class NoFileDialogs final : public ui::FileDialogs {
public:
    std::optional<std::filesystem::path> saveFileName(QWidget*, const ui::FileDialogRequest&) override;
    std::optional<std::filesystem::path> openFileName(QWidget*, const ui::FileDialogRequest&) override;
    int dialogs = 0;
};

// Runs each dialog by showing it, saving it to the file set beforehand and
// rejecting it. A dialog that comes without a file set is a fault.
class PictureModalRunner final : public ui::ModalRunner {
public:
    int run(QDialog& dialog) override;
    std::filesystem::path nextFile;
    int saved = 0;
    int faults = 0;
};

struct PictureSeams {
    PicturePrompter prompter;
    NoFileDialogs fileDialogs;
    FixedClock clock;
    PictureModalRunner modal;
    ui::UiSeams seams;

    PictureSeams(const std::tm& now, const ui::HostSide& host)
        : clock(now), seams{prompter, fileDialogs, clock, modal, host}
    {
    }
    int faults() const { return prompter.boxes + fileDialogs.dialogs + modal.faults; }
};

} // namespace wexftp::screenshots
