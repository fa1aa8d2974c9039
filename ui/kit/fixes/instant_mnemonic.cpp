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
    if (button->focusPolicy() & Qt::TabFocus) button->setFocus(Qt::ShortcutFocusReason);
    button->click();
    return true;
}

} // namespace wexftp::ui
