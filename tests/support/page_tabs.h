// Switching pages of the settings window as the user does: a click in the
// middle of the page's tab.
#pragma once

#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWidget>

namespace wexftp::test {

inline void clickPageTab(const QWidget& window, int index)
{
    QTabBar* bar = window.findChild<QTabWidget*>()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

} // namespace wexftp::test
