// Runs dialogs modally on the screen.
#pragma once

#include "ui/kit/seams/modal_runner.h"

namespace wexftp::ui {

class QtModalRunner final : public ModalRunner {
public:
    int run(QDialog& dialog) override;
};

} // namespace wexftp::ui
