// The grid as screen readers and UI automation see it: a table of the data
// rows and the shown columns (a hidden column is not there), whose column
// headers are the texts of row 0. A check cell is a checkable cell named
// after its row and column; a cell button is the cell's press action. The
// grid's accessible name is the widget's.
#pragma once

namespace wexftp::ui {

class CVSFlexGrid;

// Lets Qt's accessibility give every grid this interface; any number of calls.
void installGridAccessibility();

// Child index of cell (row, column) in the grid's interface; -1 when the cell
// is not exposed (a hidden column, out of range).
int gridAccessibleChild(const CVSFlexGrid& grid, int row, int column);

// Notices for assistive technology, in the interface's numbering: the cursor
// cell has the focus, the selection changed, a check box changed.
void notifyGridFocus(CVSFlexGrid& grid, int row, int column);
void notifyGridSelection(CVSFlexGrid& grid, int row, int column, bool added);
void notifyGridCheckChanged(CVSFlexGrid& grid, int row, int column);

} // namespace wexftp::ui
