// What the entry dialogs (file transfer, log/trace) share around their
// fields: the small window icon, the smallest size, and the read-only look
// (which the server detail dialog shares too).
// How their controls follow the window's size is in their templates.
#pragma once

class QComboBox;
class QDialog;
class QPushButton;

namespace wexftp::ui {

// The caption (the string captionFormatId with the unit and entry numbers),
// the window icon, a width that fits the caption, and the dialog's present
// size as its smallest.
void setUpEntryDialogFrame(QDialog& dialog, int captionFormatId, int unit, int entry);

// The end of opening, once the entry is loaded: read-only, the look of
// lockForViewing; else the focus in the first field.
void finishEntryDialogOpening(QDialog& dialog, bool readOnly, QPushButton& cancel);

// OK's first step: false, and the dialog rejected, when it is read-only or
// no server is chosen, so that nothing is checked or stored.
bool entryDialogMayStore(QDialog& dialog, bool readOnly, const QComboBox& serverCombo);

// Every control but Cancel disabled; Cancel the default button with the focus.
void lockForViewing(QDialog& dialog, QPushButton& cancel);

} // namespace wexftp::ui
