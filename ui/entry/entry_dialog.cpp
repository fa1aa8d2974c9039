/*
 * Carries out the steps entry dialogs share at opening and at OK; it holds no state, and each
 * function works on the dialog passed in.
 */
#include "ui/entry/entry_dialog.h"

#include "text/string_table.h"
#include "ui/entry/server_combo.h"
#include "ui/kit/fixes/field_focus.h"
#include "ui/kit/fixes/title_fit.h"
#include "ui/kit/qt_text.h"
#include "ui/kit/sheet_icon.h"

#include <QDialog>
#include <QPushButton>

namespace wexftp::ui {

void setUpEntryDialogFrame(QDialog& dialog, int captionFormatId, int unit, int entry)
{
    dialog.setWindowTitle(toQString(formatString(captionFormatId, {unit, entry})));
    dialog.setWindowIcon(sheetIcon());
    widenForTitle(dialog);
    // Taken after the widening, so the user cannot shrink the window below the width its caption
    // got.
    dialog.setMinimumSize(dialog.size());
}

void finishEntryDialogOpening(QDialog& dialog, bool readOnly, QPushButton& cancel)
{
    if (readOnly)
        lockForViewing(dialog, cancel);
    else
        focusFirstField(dialog);
}

bool entryDialogMayStore(QDialog& dialog, bool readOnly, const QComboBox& serverCombo)
{
    if (!readOnly && selectedServer(serverCombo) >= 0) return true;
    dialog.reject();
    return false;
}

void lockForViewing(QDialog& dialog, QPushButton& cancel)
{
    // Direct children are enough, since Qt disables a widget's descendants along with it.
    for (QWidget* child : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child != &cancel) child->setEnabled(false);
    cancel.setDefault(true);
    cancel.setFocus(Qt::OtherFocusReason);
}

} // namespace wexftp::ui
