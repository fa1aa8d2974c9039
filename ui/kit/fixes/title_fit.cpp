#include "ui/kit/fixes/title_fit.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QWidget>

namespace wexftp::ui {

int titleBarWidth(const QWidget& window, const QString& title)
{
    // The title bar is the window manager's; its font is taken to be the
    // application's and its icon and three buttons square, a text line high.
    const QFontMetrics metrics(QApplication::font());
    const int iconSize = window.style()->pixelMetric(QStyle::PM_TitleBarButtonIconSize, nullptr, &window);
    const int bar = 4 * (iconSize > 0 ? iconSize : 16) + metrics.height() * 4;
    return metrics.horizontalAdvance(title) + bar;
}

void widenForTitle(QWidget& window)
{
    const int needed = titleBarWidth(window, window.windowTitle());
    if (window.width() >= needed) return;
    if (window.minimumWidth() == window.maximumWidth())
        window.setFixedWidth(needed);
    else
        window.resize(needed, window.height());
}

} // namespace wexftp::ui
