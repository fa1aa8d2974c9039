/*
 * Gives a field the focus, selecting a line edit's text, and finds a dialog's first usable Tab
 * stop by walking the circular focus chain until it returns to the dialog.
 */
#include "ui/kit/fixes/field_focus.h"

#include <QLineEdit>
#include <QWidget>

namespace wexftp::ui {

void focusField(QWidget& field, Qt::FocusReason reason)
{
    field.setFocus(reason);
    if (auto* edit = qobject_cast<QLineEdit*>(&field)) edit->selectAll();
}

void focusFirstField(QWidget& dialog)
{
    for (QWidget* w = dialog.nextInFocusChain(); w != nullptr && w != &dialog; w = w->nextInFocusChain()) {
        if (!w->isEnabled() || (w->focusPolicy() & Qt::TabFocus) == 0 || !dialog.isAncestorOf(w)) continue;
        // isHidden() rather than !isVisible(): before the dialog is shown none of its children is
        // visible.
        if (w->isHidden()) continue;
        focusField(*w, Qt::TabFocusReason);
        return;
    }
}

} // namespace wexftp::ui
