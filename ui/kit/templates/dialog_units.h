// Dialog units of a dialog font and their conversion to pixels: a horizontal
// unit is a quarter of the font's average character width, a vertical unit an
// eighth of its character height.
#pragma once

#include "ui/kit/templates/dialog_template.h"

#include <QRect>
#include <QSize>

class QFont;
class QWidget;

namespace wexftp::ui {

class DialogUnits {
public:
    // baseX: average character width, baseY: character height, in pixels.
    DialogUnits(int baseX, int baseY);
    static DialogUnits forFont(const QFont& font);
    // The units of the font a widget (a dialog or page) uses.
    static DialogUnits of(const QWidget& widget);

    int baseX() const { return baseX_; }
    int baseY() const { return baseY_; }
    // Pixels of a distance in dialog units, rounded to the nearest pixel.
    int x(int dialogUnits) const;
    int y(int dialogUnits) const;
    QRect rect(const DluRect& r) const;
    QSize size(int width, int height) const;

private:
    int baseX_;
    int baseY_;
};

// a * b / c rounded half away from zero; 0 when c is 0.
int mulDiv(int a, int b, int c);

} // namespace wexftp::ui
