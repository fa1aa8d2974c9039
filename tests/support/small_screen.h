// The smallest screen the windows are made for: 1366x768 with a task bar of
// 40 px, and the frame a window manager puts around a dialog.
#pragma once

#include <QSize>

namespace wexftp::test {

inline constexpr QSize kSmallScreen{1366, 768};
inline constexpr int kTaskBarHeight = 40;
// Title bar and borders around the client area.
inline constexpr QSize kWindowFrame{16, 39};

inline bool fitsSmallScreen(const QSize& client)
{
    return client.width() + kWindowFrame.width() <= kSmallScreen.width() &&
           client.height() + kWindowFrame.height() <= kSmallScreen.height() - kTaskBarHeight;
}

} // namespace wexftp::test
