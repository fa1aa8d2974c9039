// Rows that fit the grid's height: a grid whose template height holds all
// its rows shows them without a scroll bar, the rows giving up spacing
// (never below the text's height) rather than hide an entry.
#pragma once

namespace wexftp::ui {

class CVSFlexGrid;

void fitRowsToGrid(CVSFlexGrid& grid);

} // namespace wexftp::ui
