// The platform seams a window, page or dialog of the settings editor uses,
// and what it knows of the host.
// Passed down from the sheet; tests pass their scripted implementations.
#pragma once

#include "text/clock.h"
#include "ui/kit/seams/file_dialogs.h"
#include "ui/kit/seams/host_side.h"
#include "ui/kit/seams/modal_runner.h"
#include "ui/kit/seams/prompter.h"

namespace wexftp::ui {

struct UiSeams {
    Prompter& prompter;
    FileDialogs& fileDialogs;
    const Clock& clock;
    ModalRunner& modal;
    HostSide host;
};

} // namespace wexftp::ui
