// Shows what a rule asks for (rules/message.h) in a message box through the
// Prompter seam: one OK button, the icon of the rule's box kind, the
// application name as title.
#pragma once

#include "rules/message.h"
#include "ui/kit/seams/prompter.h"

namespace wexftp::ui {

MsgIcon iconOf(rules::BoxKind kind);
void showRuleMessage(Prompter& prompter, QWidget* parent, const rules::Message& message);

} // namespace wexftp::ui
