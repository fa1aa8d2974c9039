/*
 * Passes a rule's message to the Prompter as a one-button request; show()'s answer is dropped,
 * since OK is the only button offered.
 */
#include "ui/kit/seams/rule_message_box.h"

namespace wexftp::ui {

MsgIcon iconOf(rules::BoxKind kind)
{
    switch (kind) {
    case rules::BoxKind::Warning:
        return MsgIcon::Warning;
    case rules::BoxKind::Information:
        return MsgIcon::Information;
    case rules::BoxKind::NoIcon:
        break;
    }
    return MsgIcon::None;
}

void showRuleMessage(Prompter& prompter, QWidget* parent, const rules::Message& message)
{
    prompter.show(parent, {message.text, {}, iconOf(message.kind), MsgButtons::Ok, MsgAnswer::Ok});
}

} // namespace wexftp::ui
