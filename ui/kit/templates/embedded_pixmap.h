// A picture compiled into the library (cmake/WexResources.cmake) as a Qt pixmap.
#pragma once

#include <QPixmap>
#include <string_view>

namespace wexftp::ui {

// The PNG's pixmap; a null pixmap when the bytes are no PNG.
QPixmap embeddedPixmap(std::string_view png);

} // namespace wexftp::ui
