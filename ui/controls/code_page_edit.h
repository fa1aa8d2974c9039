// Base of the project's edit controls: a QLineEdit whose every change of text
// the control judges before the dialog hears of it. Dialogs listen to
// textAccepted() instead of textChanged() and read the text as code-page bytes.
#pragma once

#include <QLineEdit>
#include <string>
#include <string_view>

namespace wexftp::ui {

class CodePageEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CodePageEdit(QWidget* parent = nullptr);
    ~CodePageEdit() override;

    // The text in the active code page. While the edit still shows what
    // setBytes() put there, the bytes given to it: a stored byte the code page
    // cannot show survives an edit the user did not touch.
    std::string bytes() const;
    // Sets the text from code-page bytes; the change is judged like any other.
    void setBytes(std::string_view bytes);
    // The text of the last accepted change, in the code page.
    const std::string& lastAccepted() const { return lastAccepted_; }

signals:
    // The text changed and the control let the change through.
    void textAccepted(const QString& text);

protected:
    // Judges a change of the text; not called for the control's own repairs.
    virtual void judgeChange(const QString& text) = 0;
    // Puts text back without judging it or passing it on, with the caret at
    // cursor (a QString index) and nothing selected.
    void repairText(const QString& text, int cursor);
    // The current text becomes the last accepted one and the dialog hears of it.
    void acceptChange(std::string bytes);
    // Caret position when the text last held the accepted text.
    int acceptedCursor() const { return acceptedCursor_; }

private:
    bool repairing_ = false;
    // What setBytes() was given, and the text it showed for them.
    std::string setBytes_;
    QString setText_;
    bool hasSetBytes_ = false;
    std::string lastAccepted_;
    int acceptedCursor_ = 0;
};

} // namespace wexftp::ui
