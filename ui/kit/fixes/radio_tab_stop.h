// A radio group is one Tab stop, and the stop is its checked button (the
// dialog convention of the platform the window follows). Its other buttons
// take the focus by click, mnemonic or arrow key only; the arrow keys move
// and tick as Qt's exclusive groups do. With none checked, Tab reaches the
// group's first button.
#pragma once

class QButtonGroup;

namespace wexftp::ui {

// Keeps group's Tab stop on its checked button from now on, whoever checks it.
void keepTabStopOnChecked(QButtonGroup& group);

} // namespace wexftp::ui
