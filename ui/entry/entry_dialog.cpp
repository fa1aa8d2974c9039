#include "ui/entry/entry_dialog.h"

#include "ui/kit/control_lookup.h"
#include "ui/kit/dialog_units.h"
#include "ui/sheet/sheet_icon.h"

#include <QDialog>
#include <QPushButton>

#include <algorithm>

namespace wexftp::ui {

void setUpEntryDialogFrame(QDialog& dialog)
{
    dialog.setWindowIcon(sheetIcon());
    dialog.setMinimumSize(dialog.size());
}

void relayoutEntryDialog(QDialog& dialog)
{
    QWidget* ok = findControl(&dialog, kEntryOkId);
    QWidget* cancel = findControl(&dialog, kEntryCancelId);
    if (ok == nullptr || cancel == nullptr) return;
    const DialogUnits units = DialogUnits::of(dialog);
    const int h = units.x(4);
    const int v = units.y(4);
    cancel->move(dialog.width() - h - cancel->width(), dialog.height() - v - cancel->height());
    ok->move(cancel->x() - h - ok->width(), cancel->y());
    const int cancelRight = cancel->x() + cancel->width();
    // Right edges as the template means them: one past the last pixel.
    const auto endAt = [](QWidget* w, int right) {
        if (w != nullptr) w->resize(std::max(0, right - w->x()), w->height());
    };
    QWidget* group = findControl(&dialog, kEntryDestinationGroupId);
    if (group == nullptr) return;
    endAt(group, cancelRight);
    QWidget* folder = findControl(&dialog, kEntryFolderEditId);
    endAt(folder, group->x() + group->width() - h);
    if (folder != nullptr) endAt(findControl(&dialog, kEntryFolderDisplayId), folder->x() + folder->width());
}

void lockEntryDialog(QDialog& dialog)
{
    for (QWidget* child : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (controlIdOf(*child) != kEntryCancelId) child->setEnabled(false);
    if (auto* cancel = control<QPushButton>(&dialog, kEntryCancelId)) {
        cancel->setDefault(true);
        cancel->setFocus(Qt::OtherFocusReason);
    }
}

} // namespace wexftp::ui
