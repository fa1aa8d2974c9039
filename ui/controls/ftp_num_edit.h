// Edit that takes the digits 0 to 9 only. Other typed characters are dropped;
// a change that leaves any other byte in the text (a paste, an input method,
// a program) is undone as a whole and the dialog does not hear of it.
#pragma once

#include "ui/controls/code_page_edit.h"
#include "ui/kit/templates/edit_classes.h"
#include "ui/kit/templates/make_child.h"

namespace wexftp::ui {

class CFtpNumEdit : public CodePageEdit {
    Q_OBJECT
public:
    explicit CFtpNumEdit(QWidget* parent = nullptr);

protected:
    void judgeChange(const QString& text) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
};

// True when text holds nothing but the ASCII digits 0 to 9 (also when empty).
bool isDigitsOnly(std::string_view text);

// Templates naming "CFtpNumEdit" get one: registered wherever this header is included
// (the forms of such templates include it).
inline const bool kFtpNumEditRegistered = registerEditClass(
    EditClass::NumEdit, [](QWidget& parent) -> QLineEdit* { return makeChild<CFtpNumEdit>(&parent); });

} // namespace wexftp::ui
