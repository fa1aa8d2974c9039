/*
 * Decodes the embedded bitmap and cuts out its key colour; a bitmap that does not load gives a
 * null icon.
 */
#include "ui/kit/sheet_icon.h"

#include "ui/kit/templates/embedded_pixmap.h"

#include <QBitmap>
#include <QPixmap>
#include <string_view>

namespace wexftp::res {
std::string_view bitmap_21013();
}

namespace wexftp::ui {

QIcon sheetIcon()
{
    QPixmap pixmap = embeddedPixmap(res::bitmap_21013());
    if (pixmap.isNull()) return {};
    // With MaskInColor the matching pixels become the transparent ones.
    pixmap.setMask(pixmap.createMaskFromColor(QColor(0xFF, 0x00, 0xFF), Qt::MaskInColor));
    return QIcon(pixmap);
}

} // namespace wexftp::ui
