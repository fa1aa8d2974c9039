// Edit for folder, file and name texts that keeps its text within a limit
// counted in bytes of the code page, however the text arrives (typing,
// pasting, an input method, a program). Input that does not fit is cut at a
// character boundary; characters the code page cannot hold are dropped, so
// the bytes always say what the user sees, and a tip by the field names them
// (ui/kit/fixes/code_page_input.h, the rule of every text input).
#pragma once

#include "ui/controls/code_page_edit.h"
#include "ui/kit/templates/edit_classes.h"
#include "ui/kit/templates/make_child.h"

namespace wexftp::ui {

class CWexEdit : public CodePageEdit {
    Q_OBJECT
public:
    explicit CWexEdit(QWidget* parent = nullptr);

    // The limit in code-page bytes is the edit's maximum length, so
    // setMaxLength() sets it too. A longer text is cut to the new limit.
    void setByteLimit(int bytes) { setMaxLength(bytes); }
    int byteLimit() const { return maxLength(); }

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

signals:
    // Characters the code page cannot hold were taken out of a change;
    // dropped names all of them since the field took the focus.
    void charactersDropped(const QString& dropped);

protected:
    void judgeChange(const QString& text) override;
    // Called when a change has made the text longer than the limit, before the repair.
    virtual void onTextOverLimit() {}
};

// Templates naming "CWexEdit" get one: registered wherever this header is included
// (the forms of such templates include it).
inline const bool kWexEditRegistered = registerEditClass(
    EditClass::WexEdit, [](QWidget& parent) -> QLineEdit* { return makeChild<CWexEdit>(&parent); });

} // namespace wexftp::ui
