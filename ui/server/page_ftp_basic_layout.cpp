// The controls of the server page from its template (which also gives how
// they follow the page's size).
#include "ui/grid/ftp_server_grid.h"
#include "ui/grid/grid_row_fit.h"
#include "ui/kit/control_lookup.h"
#include "ui/kit/make_child.h"
#include "ui/kit/template_builder.h"
#include "ui/server/page_ftp_basic.h"
#include "ui/server/server_cell_editors.h"
#include "ui/server/server_probe_button.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace wexftp::ui {

bool CPageFtpBasic::createControls()
{
    if (!buildFromTemplate(kTemplateId, *this)) return false;
    auto* grid = makeChild<CFtpServerGrid>(this, cid::server_page::kGrid);
    if (!replaceControl(this, cid::server_page::kGrid, *grid)) return false;
    grid_ = grid;
    rows_.emplace(*grid_, kServerCount);
    group_ = control<QGroupBox>(this, cid::server_page::kGroup);
    requiredNote_ = control<QLabel>(this, cid::server_page::kRequiredNote);
    detailTitle_ = control<QLabel>(this, cid::server_page::kDetailTitle);
    detailText_ = control<QPlainTextEdit>(this, cid::server_page::kDetailText);
    auto* testButton = control<QPushButton>(this, cid::server_page::kTestConnection);
    if (testButton == nullptr) return false;
    testButton_ =
        makeChild<ServerProbeButton>(this, *testButton, session_, seams_,
                                     ServerProbeButton::PageHooks{[this] { return rows_->currentEntry(); },
                                                                  [this] { return endOpenEdit(); }});
    // Made after the grid, so that it outlives the grid's editors.
    passwordStyle_ = makeAsteriskPasswordStyle(this);
    // Four servers are few enough to show all at once.
    fitRowsToGrid(*grid_);
    return group_ != nullptr && requiredNote_ != nullptr && detailTitle_ != nullptr && detailText_ != nullptr;
}

} // namespace wexftp::ui
