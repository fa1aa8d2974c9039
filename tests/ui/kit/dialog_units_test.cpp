/*
 * Pins the arithmetic that turns template units into pixels, first with a fixed base size and then
 * with one measured from a real font. The fixed cases need no application object. The font cases
 * run on the widget fixture and compare the units with QFontMetrics.
 */
#include "support/widget_test.h"
#include "ui/kit/templates/dialog_font.h"
#include "ui/kit/templates/dialog_units.h"

#include <QFontMetrics>

namespace wexftp::ui {
namespace {

TEST(DialogUnitsTest, ConversionRoundsToTheNearestPixel)
{
    // The x base counts 4 units and the y base 8, so 3 units give 4.5 and 4.875 pixels, both 5.
    // Halves round away from zero: -1 gives -1.5, then -2.
    const DialogUnits units(6, 13); // 1.5 pixels across, 1.625 down per unit
    struct Case {
        int du, x, y;
    };
    const Case cases[] = {{0, 0, 0},   {1, 2, 2},    {3, 5, 5},      {4, 6, 7},
                          {8, 12, 13}, {-1, -2, -2}, {211, 317, 343}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.x, units.x(c.du)) << c.du;
        EXPECT_EQ(c.y, units.y(c.du)) << c.du;
    }
    EXPECT_EQ(QRect(6, 11, 75, 13), units.rect({4, 7, 50, 8}));
    EXPECT_EQ(QSize(317, 184), units.size(211, 113));
}

TEST(DialogUnitsTest, MulDivDoesNotOverflow)
{
    // The product 4294967294 exceeds 32 bits, so it must be formed in a wider type. The quotient
    // 1073741823.5 rounds up.
    EXPECT_EQ(1073741824, mulDiv(2147483647, 2, 4));
    EXPECT_EQ(-1073741824, mulDiv(-2147483647, 2, 4));
    EXPECT_EQ(0, mulDiv(5, 5, 0));
}

class DialogFontUnitsTest : public test::WidgetTest {};

TEST_F(DialogFontUnitsTest, UnitsOfTheDialogFontAreThoseOfItsMetrics)
{
    const QFont font = dialogFont(QStringLiteral("宋体"), 9);
    const DialogUnits units = DialogUnits::forFont(font);
    const QFontMetrics metrics(font);
    EXPECT_EQ(metrics.height(), units.baseY());
    const int letters =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    EXPECT_NEAR(letters / 52.0, units.baseX(), 1.0);
    // A 9-point font on a 96-dpi screen: a few pixels per character.
    EXPECT_GE(units.baseX(), 4);
    EXPECT_LE(units.baseX(), 12);
    EXPECT_GE(units.baseY(), 10);
    EXPECT_LE(units.baseY(), 22);
}

} // namespace
} // namespace wexftp::ui
