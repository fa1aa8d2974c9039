/*
 * Gives entry dialogs their common frame and turns a dialog into a view that can only be
 * cancelled.
 */
#include "ui/entry/entry_dialog.h"

#include "ui/kit/control_lookup.h"
#include "ui/kit/title_fit.h"
#include "ui/sheet/sheet_icon.h"

#include <QDialog>
#include <QPushButton>

namespace wexftp::ui {

namespace {

// Cancel is control 2 in every dialog.
constexpr int kCancelId = 2;

} // namespace

void setUpEntryDialogFrame(QDialog& dialog)
{
    dialog.setWindowIcon(sheetIcon());
    widenForTitle(dialog);
    // Taken after widening, so the user cannot shrink the window below the width its title needs.
    dialog.setMinimumSize(dialog.size());
}

void lockForViewing(QDialog& dialog)
{
    // Direct children are enough, because disabling a widget disables everything inside it.
    for (QWidget* child : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (controlIdOf(*child) != kCancelId) child->setEnabled(false);
    if (auto* cancel = control<QPushButton>(&dialog, kCancelId)) {
        cancel->setDefault(true);
        cancel->setFocus(Qt::OtherFocusReason);
    }
}

} // namespace wexftp::ui
