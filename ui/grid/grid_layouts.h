// The layouts the three grids start with, as their dialog templates store
// them, found by the grid's control number. The pages rely on these shapes.
#pragma once

#include "ui/kit/dialog_template.h"

#include <optional>
#include <utility>

namespace wexftp::ui {

inline constexpr int kServerGridId = 21067;
inline constexpr int kFileTransGridId = 21008;
inline constexpr int kLogTraceGridId = 21012;

// The stored layout of grid control controlId; nothing for an unknown number.
std::optional<GridLayout> storedGridLayout(int controlId);

} // namespace wexftp::ui
