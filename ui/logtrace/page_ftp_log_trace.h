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
    static constexpr int kTemplateId = tid::kLogTracePage;
    // Control numbers of the page's template.
    static constexpr int kDescriptionId = cid::log_trace_page::kIntro;
    static constexpr int kGridId = cid::log_trace_page::kGrid;
    static constexpr int kSetButtonId = cid::log_trace_page::kSetButton;
    static constexpr int kDeleteButtonId = cid::log_trace_page::kDeleteButton;
    static constexpr int kDetailTitleId = cid::log_trace_page::kDetailTitle;
    static constexpr int kDetailTextId = cid::log_trace_page::kDetailText;
    static constexpr int kCheckButtonId = cid::log_trace_page::kCheckTransfers;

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
