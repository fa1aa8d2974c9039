/*
 * Decodes PNG bytes held in memory into a pixmap and gives a null one when decoding fails.
 */
#include "ui/kit/templates/embedded_pixmap.h"

namespace wexftp::ui {

QPixmap embeddedPixmap(std::string_view png)
{
    QPixmap pixmap;
    if (!pixmap.loadFromData(reinterpret_cast<const uchar*>(png.data()), static_cast<uint>(png.size()),
                             "PNG"))
        return {};
    return pixmap;
}

} // namespace wexftp::ui
