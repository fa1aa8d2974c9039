// The one rule for text the active code page cannot hold, for every text
// input of the window (edits, grid cell editors, editable lists): such
// characters are removed as they arrive, however they arrive (typing,
// pasting, an input method, a program), and a tip by the field names every
// character removed since the field took the focus. Stored as bytes they would
// turn into "?" the user never typed.
#pragma once

#include <QString>
#include <QValidator>

class QLineEdit;

namespace wexftp::ui {

class CodePageInput : public QValidator {
    Q_OBJECT
public:
    // Installs itself as edit's validator; edit owns it.
    explicit CodePageInput(QLineEdit* edit);

    State validate(QString& input, int& pos) const override;

    // What was removed since the field took the focus, each character once.
    const QString& droppedSinceFocus() const { return dropped_; }

    // How long the tip stays.
    static constexpr int kNoticeMs = 5000;

signals:
    // Characters were removed; sinceFocus names all of them since the focus came.
    void charactersDropped(const QString& sinceFocus) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void noteDropped(const QString& dropped) const;

    QLineEdit& edit_;
    mutable QString dropped_;
    mutable bool repaired_ = false;
};

// Puts the rule on edit (a no-op when it has it already) and returns it.
CodePageInput& keepToCodePage(QLineEdit& edit);

// The tip's text: the characters named after the string table's words.
QString droppedCharactersNotice(const QString& dropped);

// text without the characters that the active code page cannot hold and
// without NUL characters; removedBeforeCursor counts those before cursor, and
// dropped (when given) receives the removed characters but NUL.
QString codePageCharactersOnly(const QString& text, int cursor, int& removedBeforeCursor,
                               QString* dropped = nullptr);

} // namespace wexftp::ui
