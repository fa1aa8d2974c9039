#include "ui/kit/fixes/code_page_input.h"

#include "res/ids.h"
#include "ui/kit/qt_text.h"
#include "ui/kit/templates/make_child.h"

#include <QEvent>
#include <QLineEdit>
#include <QToolTip>

namespace wexftp::ui {
namespace {

// The UTF-16 units of the character at i: two for a surrogate pair.
int characterLength(const QString& text, int i)
{
    return text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
}

} // namespace

QString codePageCharactersOnly(const QString& text, int cursor, int& removedBeforeCursor, QString* dropped)
{
    removedBeforeCursor = 0;
    if (!text.contains(QChar(0)) && toQString(toCodePage(text)) == text) return text;
    // Slow path, one character at a time: only for text that holds something
    // the code page cannot express.
    QString kept;
    kept.reserve(text.size());
    for (int i = 0; i < text.size();) {
        const int len = characterLength(text, i);
        const QString ch = text.mid(i, len);
        const bool fits = ch != QChar(0) && toQString(toCodePage(ch)) == ch;
        if (fits)
            kept += ch;
        else if (i < cursor)
            removedBeforeCursor += len;
        if (!fits && dropped != nullptr && ch != QChar(0)) *dropped += ch;
        i += len;
    }
    return kept;
}

QString droppedCharactersNotice(const QString& dropped)
{
    QString notice = loadQString(sid::kDroppedCharacters);
    return notice.replace(QStringLiteral("%s"), dropped);
}

CodePageInput::CodePageInput(QLineEdit* edit) : QValidator(edit), edit_(*edit)
{
    edit->installEventFilter(this);
    edit->setValidator(this);
    // The line edit forgets that the user changed the text when a validator
    // repairs it; a typed key stays a change (a password cell keeps its old
    // password only when nothing was typed).
    connect(edit, &QLineEdit::textEdited, this, [this] {
        if (!repaired_) return;
        repaired_ = false;
        edit_.setModified(true);
    });
}

QValidator::State CodePageInput::validate(QString& input, int& pos) const
{
    int removed = 0;
    QString dropped;
    const QString kept = codePageCharactersOnly(input, pos, removed, &dropped);
    if (kept.size() != input.size()) {
        input = kept;
        pos -= removed;
        repaired_ = true;
    }
    if (!dropped.isEmpty()) noteDropped(dropped);
    return Acceptable;
}

void CodePageInput::noteDropped(const QString& dropped) const
{
    // One key at a time removes one character at a time: the tip names all of
    // them since the focus came, not just the last.
    for (int i = 0; i < dropped.size();) {
        const int len = characterLength(dropped, i);
        const QString ch = dropped.mid(i, len);
        if (!dropped_.contains(ch)) dropped_ += ch;
        i += len;
    }
    // A tip by the field, as for a balloon: the text stays usable, no box to close.
    QToolTip::showText(edit_.mapToGlobal(QPoint(0, edit_.height())), droppedCharactersNotice(dropped_),
                       &edit_, QRect(), kNoticeMs);
    emit charactersDropped(dropped_);
}

bool CodePageInput::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &edit_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        dropped_.clear();
    return QValidator::eventFilter(watched, event);
}

CodePageInput& keepToCodePage(QLineEdit& edit)
{
    if (auto* input = qobject_cast<CodePageInput*>(const_cast<QValidator*>(edit.validator()))) return *input;
    return *makeChild<CodePageInput>(&edit);
}

} // namespace wexftp::ui
