#include "ui/sheet/sheet_icon.h"

#include <QBitmap>
#include <QPixmap>
#include <string_view>

namespace wexftp::res {
std::string_view bitmap_21013();
}

namespace wexftp::ui {

QIcon sheetIcon()
{
    const std::string_view png = res::bitmap_21013();
    QPixmap pixmap;
    if (!pixmap.loadFromData(reinterpret_cast<const uchar*>(png.data()), static_cast<uint>(png.size()),
                             "PNG"))
        return {};
    pixmap.setMask(pixmap.createMaskFromColor(QColor(0xFF, 0x00, 0xFF), Qt::MaskInColor));
    return QIcon(pixmap);
}

} // namespace wexftp::ui
