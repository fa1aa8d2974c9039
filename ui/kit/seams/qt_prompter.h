// Message boxes on the screen.
#pragma once

#include "ui/kit/seams/prompter.h"

namespace wexftp::ui {

class QtPrompter final : public Prompter {
public:
    MsgAnswer show(QWidget* parent, const MessageBoxRequest& request) override;
};

} // namespace wexftp::ui
