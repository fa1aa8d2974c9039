// Room for a window's title: window managers cut a title longer than the
// window is wide.
#pragma once

#include <QString>

class QWidget;

namespace wexftp::ui {

// The width a window needs for title on its title bar: the text in the
// application's font, the window icon and the title bar's buttons.
int titleBarWidth(const QWidget& window, const QString& title);

// Widens a window that is narrower than its own title needs; a fixed-size
// window stays fixed at the new width.
void widenForTitle(QWidget& window);

} // namespace wexftp::ui
