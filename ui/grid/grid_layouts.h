// The layouts the three grids start with, as their dialog templates store
// them, found by the grid's control number. The pages rely on these shapes.
#pragma once

#include "ui/kit/templates/dialog_template.h"

#include <optional>

namespace wexftp::ui {

// The stored layout of grid control controlId, from the first page template
// that holds a grid of that number; nothing when none does.
std::optional<GridLayout> storedGridLayout(int controlId);

} // namespace wexftp::ui
