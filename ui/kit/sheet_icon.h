// The settings window's small icon, made from res/bitmaps/bitmap_<number>.png.
#pragma once

#include <QIcon>

namespace wexftp::ui {

// 16 x 16 pixels; magenta (0xFF00FF) pixels of the bitmap are transparent.
QIcon sheetIcon();

} // namespace wexftp::ui
