/*
 * Turns distances in dialog units into pixels by scaling them with a font's measured base width
 * and height. The factories measure a font and pass the result to the constructor, which keeps
 * both bases at 1 or more. Every conversion then goes through mulDiv, so all of them round alike.
 */
#include "ui/kit/templates/dialog_units.h"

#include <QFontMetrics>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace wexftp::ui {

int mulDiv(int a, int b, int c)
{
    if (c == 0) return 0;
    // The product of two ints fits 64 bits, and adding half the divisor rounds halves away from
    // zero: mulDiv(7, 6, 4) is (42 + 2) / 4 = 11, mulDiv(-7, 6, 4) is -11.
    const std::int64_t num = static_cast<std::int64_t>(a) * b;
    const std::int64_t den = c;
    const bool negative = (num < 0) != (den < 0);
    const std::int64_t q = (std::abs(num) + std::abs(den) / 2) / std::abs(den);
    return static_cast<int>(negative ? -q : q);
}

DialogUnits::DialogUnits(int baseX, int baseY) : baseX_(std::max(1, baseX)), baseY_(std::max(1, baseY)) {}

DialogUnits DialogUnits::forFont(const QFont& font)
{
    // The platform's average width: the extent of the 52 Latin letters over 26, halved and rounded.
    const QFontMetrics metrics(font);
    const int extent =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return DialogUnits((extent / 26 + 1) / 2, metrics.height());
}

DialogUnits DialogUnits::of(const QWidget& widget) { return forFont(widget.font()); }

int DialogUnits::x(int dialogUnits) const { return mulDiv(dialogUnits, baseX_, 4); }

int DialogUnits::y(int dialogUnits) const { return mulDiv(dialogUnits, baseY_, 8); }

QRect DialogUnits::rect(const DluRect& r) const { return {x(r.x), y(r.y), x(r.width), y(r.height)}; }

QSize DialogUnits::size(int width, int height) const { return {x(width), y(height)}; }

} // namespace wexftp::ui
