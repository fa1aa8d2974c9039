// What the entry dialogs (file transfer, log/trace) share around their
// fields: the small window icon, the smallest size, the caption, and the
// relayout of the destination group when the window is resized.
#pragma once

class QDialog;

namespace wexftp::ui {

// Control numbers both entry dialogs give the same controls.
inline constexpr int kEntryServerComboId = 21016;
inline constexpr int kEntryDestinationGroupId = 21079;
inline constexpr int kEntryFolderEditId = 21021;
inline constexpr int kEntryFolderDisplayId = 21022;
inline constexpr int kEntryOkId = 1;
inline constexpr int kEntryCancelId = 2;

// The window icon, and the dialog's present size as its smallest.
void setUpEntryDialogFrame(QDialog& dialog);

// Cancel at the bottom right, 4 dialog units from the edges; OK 4 units left
// of it; the destination group reaching Cancel's right edge, its folder edit
// and display ending 4 units inside the group.
void relayoutEntryDialog(QDialog& dialog);

// Every control but Cancel disabled; Cancel the default button with the focus.
void lockEntryDialog(QDialog& dialog);

} // namespace wexftp::ui
