/*
 * Recomputes the focus policy of the group's buttons at the start and after every toggle, so that
 * Tab stops at the checked button, or at any button while none is checked.
 */
#include "ui/kit/fixes/radio_tab_stop.h"

#include <QAbstractButton>
#include <QButtonGroup>

namespace wexftp::ui {

namespace {

void placeTabStop(const QButtonGroup& group)
{
    const QAbstractButton* checked = group.checkedButton();
    for (QAbstractButton* button : group.buttons()) {
        const bool stop = checked == nullptr || button == checked;
        button->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

} // namespace

void keepTabStopOnChecked(QButtonGroup& group)
{
    placeTabStop(group);
    QObject::connect(&group, &QButtonGroup::buttonToggled, &group, [&group] { placeTabStop(group); });
}

} // namespace wexftp::ui
