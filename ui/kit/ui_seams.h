// The platform seams a window, page or dialog of the settings editor uses,
// and what it knows of the host.
// Passed down from the sheet; tests pass their scripted implementations.
#pragma once

#include "text/clock.h"
#include "ui/kit/file_dialogs.h"
#include "ui/kit/host_side.h"
#include "ui/kit/modal_runner.h"
#include "ui/kit/prompter.h"

namespace wexftp::ui {

struct UiSeams {
    Prompter& prompter;
    FileDialogs& fileDialogs;
    const Clock& clock;
    ModalRunner& modal;
    HostSide host;
};

} // namespace wexftp::ui
