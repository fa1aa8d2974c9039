// The controls of the server page from its template (which also gives how
// they follow the page's size).
#include "ui/grid/ftp_server_grid.h"
#include "ui/grid/grid_row_fit.h"
#include "ui/kit/templates/control_lookup.h"
#include "ui/kit/templates/make_child.h"
#include "ui/kit/templates/template_builder.h"
#include "ui/server/page_ftp_basic.h"
#include "ui/server/server_cell_editors.h"
#include "ui/server/server_probe_button.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace wexftp::ui {

void CPageFtpBasic::createControls()
{
    form_ = buildForm<ServerPageForm>(*this);
    grid_ = makeChild<CFtpServerGrid>(this, cid::server_page::kGrid);
    replacePlaceholder(form_.grid, *grid_);
    rows_.emplace(*grid_, kServerCount);
    testButton_ =
        makeChild<ServerProbeButton>(this, *form_.testConnection, session_, seams_,
                                     ServerProbeButton::PageHooks{[this] { return rows_->currentEntry(); },
                                                                  [this] { return endOpenEdit(); }});
    // Made after the grid, so that it outlives the grid's editors.
    passwordStyle_ = makeAsteriskPasswordStyle(this);
    // Four servers are few enough to show all at once.
    fitRowsToGrid(*grid_);
}

} // namespace wexftp::ui
