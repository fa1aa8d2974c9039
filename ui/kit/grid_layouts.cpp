#include "ui/kit/grid_layouts.h"

namespace wexftp::ui {

std::optional<GridLayout> storedGridLayout(int controlId)
{
    switch (controlId) {
    case kServerGridId:
        // The root directory column (2) is kept but not shown.
        return GridLayout{5, 1, 6, 1, {600, 1800, 0, 1800, 1800, 900}, 2};
    case kFileTransGridId:
    case kLogTraceGridId:
        return GridLayout{11, 1, 3, 0, {}, 0};
    default:
        return std::nullopt;
    }
}

} // namespace wexftp::ui
