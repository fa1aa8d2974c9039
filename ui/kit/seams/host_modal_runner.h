// Runs the settings window modally to the host's window, as a native dialog
// runs: owned by the window that was active when it opened, that window
// disabled while it is open, enabled and active again once it closes.
// Dialogs the settings window opens run as QtModalRunner runs them: the
// settings window is their parent.
#pragma once

#include "ui/kit/seams/modal_runner.h"

namespace wexftp::ui {

class HostModalRunner final : public ModalRunner {
public:
    int run(QDialog& dialog) override;

private:
    int depth_ = 0;
};

} // namespace wexftp::ui
