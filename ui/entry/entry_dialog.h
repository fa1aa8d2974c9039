// What the entry dialogs (file transfer, log/trace) share around their
// fields: the small window icon, the smallest size, and the read-only look
// (which the server detail dialog shares too).
// How their controls follow the window's size is in their templates.
#pragma once

class QDialog;
class QPushButton;

namespace wexftp::ui {

// The window icon, a width that fits the title (so set the title first), and
// the dialog's present size as its smallest.
void setUpEntryDialogFrame(QDialog& dialog);

// Every control but Cancel disabled; Cancel the default button with the focus.
void lockForViewing(QDialog& dialog, QPushButton& cancel);

} // namespace wexftp::ui
