// Edit for folder, file and name texts that keeps its text within a limit
// counted in bytes of the code page, however the text arrives (typing,
// pasting, an input method, a program). Input that does not fit is cut at a
// character boundary; characters the code page cannot hold are dropped, so
// the bytes always say what the user sees.
#pragma once

#include "ui/controls/code_page_edit.h"
#include "ui/kit/edit_classes.h"
#include "ui/kit/make_child.h"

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

protected:
    void judgeChange(const QString& text) override;
    // Called when a change has made the text longer than the limit, before the repair.
    virtual void onTextOverLimit() {}
};

// text without the characters that the active code page cannot hold and
// without NUL characters; removedBeforeCursor counts those before cursor.
QString codePageCharactersOnly(const QString& text, int cursor, int& removedBeforeCursor);

// Templates naming "CWexEdit" get one: registered wherever this header is included
// (the forms of such templates include it).
inline const bool kWexEditRegistered = registerEditClass(
    EditClass::WexEdit, [](QWidget& parent) -> QLineEdit* { return makeChild<CWexEdit>(&parent); });

} // namespace wexftp::ui
