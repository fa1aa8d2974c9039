/*
 * Links combo items to server numbers through the item data, since an item's index differs from
 * its server's number when unconfigured servers are left out.
 */
#include "ui/entry/server_combo.h"

#include "model/unit_param.h"
#include "text/server_label.h"
#include "ui/kit/qt_text.h"

#include <QComboBox>

namespace wexftp::ui {

void fillServerCombo(QComboBox& combo, const FtpServerBlock& block, int entryServer)
{
    combo.clear();
    for (const int s : configuredServers(block)) combo.addItem(toQString(serverLabel(block, s)), s);
    const int index = combo.findData(entryServer);
    // With servers 2 and 5 listed and entryServer 7, findData() gives -1 and server 2 is selected.
    combo.setCurrentIndex(index >= 0 ? index : 0);
}

int selectedServer(const QComboBox& combo)
{
    return combo.currentIndex() >= 0 ? combo.currentData().toInt() : -1;
}

std::string_view selectedServerRoot(const QComboBox& combo, const FtpServerBlock& block)
{
    const FtpServerSetting* s = serverFor(block, selectedServer(combo));
    return s != nullptr ? rootDirectory(*s) : std::string_view{};
}

} // namespace wexftp::ui
