/*
 * Derives one common row height from the space inside the grid's frame.
 */
#include "ui/grid/grid_row_fit.h"

#include "ui/grid/cvs_flex_grid.h"

#include <QHeaderView>

#include <algorithm>

namespace wexftp::ui {

void fitRowsToGrid(CVSFlexGrid& grid)
{
    QHeaderView& rows = *grid.verticalHeader();
    const int inner = grid.height() - 2 * grid.frameWidth();
    const int fit = inner / std::max(1, grid.RowCount());
    const int least = grid.fontMetrics().height() + 2;
    // With default 24 and least 17, a fit of 20 is used, but a fit of 10 gives 17.
    const int height = std::max(least, std::min(rows.defaultSectionSize(), fit));
    if (height != rows.defaultSectionSize()) rows.setDefaultSectionSize(height);
}

} // namespace wexftp::ui
