#include "ui/kit/fixes/instant_mnemonic.h"

#include "ui/kit/templates/make_child.h"

#include <QAbstractButton>
#include <QShortcutEvent>

namespace wexftp::ui {

void clickAtOnceOnMnemonic(QAbstractButton& button) { makeChild<InstantMnemonic>(&button); }

InstantMnemonic::InstantMnemonic(QAbstractButton* button) : QObject(button)
{
    button->installEventFilter(this);
}

bool InstantMnemonic::eventFilter(QObject* watched, QEvent* event)
{
    // A button grabs no shortcut but its mnemonic, so every shortcut event it gets is that one.
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (button == nullptr || event->type() != QEvent::Shortcut ||
        static_cast<QShortcutEvent*>(event)->isAmbiguous() || !button->isEnabled())
        return QObject::eventFilter(watched, event);
    button->click();
    // The focus goes where the mnemonic led, so a reader says what it chose: also
    // to a radio button that was no Tab stop until the click checked it, and
    // away from a field that the click may have hidden.
    if (button->focusPolicy() != Qt::NoFocus && button->isVisible())
        button->setFocus(Qt::ShortcutFocusReason);
    return true;
}

} // namespace wexftp::ui
