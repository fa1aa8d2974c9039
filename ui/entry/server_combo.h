// The combo of an entry dialog that names the entry's server: one item per
// configured server of the record, in ascending number, showing the server
// label, with the server number as item data.
#pragma once

#include "WexFTPClient.h"

#include <string_view>

class QComboBox;

namespace wexftp::ui {

// Fills combo and selects the item of server entryServer; when that server is
// not configured (or names none), the first item.
void fillServerCombo(QComboBox& combo, const FtpServerBlock& block, int entryServer);
// Server number of the selected item; -1 when the combo is empty.
int selectedServer(const QComboBox& combo);
// Root directory of the selected server in block; empty when none is selected.
std::string_view selectedServerRoot(const QComboBox& combo, const FtpServerBlock& block);

} // namespace wexftp::ui
