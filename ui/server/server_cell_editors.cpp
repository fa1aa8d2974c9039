#include "ui/server/server_cell_editors.h"

#include "ui/kit/templates/make_child.h"

#include <QLineEdit>
#include <QProxyStyle>

namespace wexftp::ui {

namespace {

class AsteriskPasswordStyle final : public QProxyStyle {
public:
    explicit AsteriskPasswordStyle(QObject* owner) { setParent(owner); }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter) return '*';
        // Some platforms show the last typed character for a moment; a
        // password is never shown.
        if (hint == SH_LineEdit_PasswordMaskDelay) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

constexpr Qt::InputMethodHints kSensitiveHints =
    Qt::ImhSensitiveData | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase | Qt::ImhPreferLatin;

} // namespace

QStyle* makeAsteriskPasswordStyle(QObject* owner) { return makeChild<AsteriskPasswordStyle>(owner); }

void takeInputMethodAway(QWidget& widget)
{
    widget.setInputMethodHints(widget.inputMethodHints() | kSensitiveHints);
    widget.setAttribute(Qt::WA_InputMethodEnabled, false);
}

void giveInputMethodBack(QWidget& widget, bool enabled)
{
    widget.setInputMethodHints(widget.inputMethodHints() & ~kSensitiveHints);
    widget.setAttribute(Qt::WA_InputMethodEnabled, enabled);
}

void makePasswordEditor(QLineEdit& editor, QStyle& style)
{
    editor.setStyle(&style);
    // The echo mode sets the input method state itself, so it goes first.
    editor.setEchoMode(QLineEdit::Password);
    editor.setContextMenuPolicy(Qt::NoContextMenu);
    takeInputMethodAway(editor);
}

} // namespace wexftp::ui
