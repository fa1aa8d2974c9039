// Message boxes. Every box of the window goes through a Prompter so that tests
// can answer it; the real one shows a QMessageBox.
#pragma once

#include <string>

class QWidget;

namespace wexftp::ui {

enum class MsgIcon { None, Information, Warning, Question };
enum class MsgButtons { Ok, YesNo, YesNoCancel };
enum class MsgAnswer { Ok, Yes, No, Cancel };

struct MessageBoxRequest {
    std::string text;  // in the active code page, as the string table gives it
    std::string title; // in the active code page; the application name when empty
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::Ok;
    MsgAnswer defaultButton = MsgAnswer::Ok;
};

// The answer of a box closed without a button (Escape, window close).
constexpr MsgAnswer closedAnswer(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::YesNo:
        return MsgAnswer::No;
    case MsgButtons::YesNoCancel:
        return MsgAnswer::Cancel;
    case MsgButtons::Ok:
        break;
    }
    return MsgAnswer::Ok;
}

// True when a box with buttons can give answer.
constexpr bool offers(MsgButtons buttons, MsgAnswer answer)
{
    switch (buttons) {
    case MsgButtons::Ok:
        return answer == MsgAnswer::Ok;
    case MsgButtons::YesNo:
        return answer == MsgAnswer::Yes || answer == MsgAnswer::No;
    case MsgButtons::YesNoCancel:
        return answer != MsgAnswer::Ok;
    }
    return false;
}

class Prompter {
public:
    virtual ~Prompter() = default;
    virtual MsgAnswer show(QWidget* parent, const MessageBoxRequest& request) = 0;
};

} // namespace wexftp::ui
