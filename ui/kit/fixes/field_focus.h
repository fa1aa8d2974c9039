// Moving the focus into an input field as a dialog does when it opens, after
// Tab, after a mnemonic or after a refused value: a text field then has its
// whole text selected, so that typing replaces it.
#pragma once

#include <Qt>

class QWidget;

namespace wexftp::ui {

void focusField(QWidget& field, Qt::FocusReason reason = Qt::OtherFocusReason);

// The first field of dialog's tab order gets the focus, as focusField gives it.
void focusFirstField(QWidget& dialog);

} // namespace wexftp::ui
