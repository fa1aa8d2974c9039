// Log/trace table page (page 2 of the settings sheet): the ten log/trace
// transfer entries of the selected unit, their dialog, and the detail text of
// the entry in the current row.
#pragma once

#include "res/ids.h"
#include "ui/entry/entry_table_page.h"

namespace wexftp::ui {

class CPageFtpLogTrace : public CEntryTablePage {
    Q_OBJECT
public:
    CPageFtpLogTrace(FtpClientSession& session, const UiSeams& seams, QWidget* parent = nullptr);

protected:
    bool isConfigured(const FtpClientUnitParam& rec, int entry) const override;
    int serverNumber(const FtpClientUnitParam& rec, int entry) const override;
    std::uint8_t enableFlag(const FtpClientUnitParam& rec, int entry) const override;
    void setEnableFlag(FtpClientUnitParam& rec, int entry, std::uint8_t flag) const override;
    std::string detailText(const FtpClientUnitParam& rec, int entry) const override;
    void resetEntry(FtpClientUnitParam& rec, int entry) const override;
    void runEntryDialog(int entry) override;
};

} // namespace wexftp::ui
