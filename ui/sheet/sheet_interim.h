// TEMPORARY stand-ins for pieces other branches deliver; removed on merge.
#pragma once

#include <QFontMetrics>
#include <QRect>
#include <QString>
#include <QWidget>

namespace wexftp::ui {

inline QRect duToPixels(const QWidget& w, QRect du)
{
    const QFontMetrics fm(w.font());
    // The width of 52 letters over 26 is twice the average width; adding 1 before halving rounds
    // it: 390 pixels give 15, then 16 / 2 = 8.
    const int cx =
        (fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 26 +
         1) /
        2;
    const int cy = fm.height();
    return {du.x() * cx / 4, du.y() * cy / 8, du.width() * cx / 4, du.height() * cy / 8};
}

inline void tagControl(QWidget* w, int id)
{
    w->setProperty("controlId", id);
    w->setObjectName(QStringLiteral("c%1").arg(id));
}

// Finds a child by the object name tagControl gives; null without a root or when that child is not
// a T.
template <class T> T* control(QWidget* root, int id)
{
    return root ? root->findChild<T*>(QStringLiteral("c%1").arg(id)) : nullptr;
}

} // namespace wexftp::ui
