// The platform seams a window, page or dialog of the settings editor uses.
// Passed down from the sheet; tests pass their scripted implementations.
#pragma once

#include "text/clock.h"
#include "ui/kit/file_dialogs.h"
#include "ui/kit/modal_runner.h"
#include "ui/kit/prompter.h"

namespace wexftp::ui {

struct UiSeams {
    Prompter& prompter;
    FileDialogs& fileDialogs;
    const Clock& clock;
    ModalRunner& modal;
};

} // namespace wexftp::ui
