// The layouts the three grids start with, stored by control number as the
// dialog templates hold them. The pages rely on these shapes.
#pragma once

#include <optional>
#include <vector>

namespace wexftp::ui {

inline constexpr int kServerGridId = 21067;
inline constexpr int kFileTransGridId = 21008;
inline constexpr int kLogTraceGridId = 21012;

struct GridLayout {
    int rows = 2; // header rows included
    int headerRows = 1;
    int columns = 2; // header columns included
    int headerColumns = 0;
    // One width per column in twips (1440 per inch); 0 hides the column.
    // Empty: the grid's default widths, the last column taking the rest.
    std::vector<int> columnWidthsTwips;
    int editMode = 0; // 2: cells may be edited, 0: not
};

// The stored layout of grid control controlId; nothing for an unknown number.
std::optional<GridLayout> storedGridLayout(int controlId);

} // namespace wexftp::ui
