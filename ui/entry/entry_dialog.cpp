#include "ui/entry/entry_dialog.h"

#include "ui/kit/title_fit.h"
#include "ui/sheet/sheet_icon.h"

#include <QDialog>
#include <QPushButton>

namespace wexftp::ui {

void setUpEntryDialogFrame(QDialog& dialog)
{
    dialog.setWindowIcon(sheetIcon());
    widenForTitle(dialog);
    dialog.setMinimumSize(dialog.size());
}

void lockForViewing(QDialog& dialog, QPushButton& cancel)
{
    for (QWidget* child : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child != &cancel) child->setEnabled(false);
    cancel.setDefault(true);
    cancel.setFocus(Qt::OtherFocusReason);
}

} // namespace wexftp::ui
