// Conversion of the retry interval between its units.
#include "ui/server/retry_interval.h"

#include <gtest/gtest.h>

namespace wexftp::ui {
namespace {

// Units are 0 for seconds, 1 for minutes and 2 for hours; another code, such as 9, counts as
// seconds. So 90 minutes are 5400 seconds, or 1.5 hours, which rounds up to 2.
TEST(RetryInterval, ConvertsThroughSecondsRoundingUp)
{
    struct Case {
        long long value;
        int from;
        int to;
        long long expected;
    };
    const Case cases[] = {
        {15, 1, 0, 900},  {900, 0, 1, 15},   {61, 0, 1, 2}, {60, 0, 1, 1},   {90, 1, 2, 2},
        {24, 2, 1, 1440}, {24, 2, 0, 86400}, {1, 0, 2, 1},  {3600, 0, 2, 1}, {3601, 0, 2, 2},
        {7, 1, 1, 7},     {0, 1, 0, 0},      {5, 9, 1, 1},  {3, 1, 9, 180},
    };
    for (const Case& c : cases)
        EXPECT_EQ(convertRetryInterval(c.value, c.from, c.to), c.expected)
            << c.value << " from " << c.from << " to " << c.to;
}

// Zero is written with one digit, so it must give 1, where counting divisions by ten until nothing
// is left would give 0.
TEST(RetryInterval, DigitsOfTheUpperBoundsAreTheEditLimits)
{
    EXPECT_EQ(decimalDigits(3600), 4);
    EXPECT_EQ(decimalDigits(1440), 4);
    EXPECT_EQ(decimalDigits(24), 2);
    EXPECT_EQ(decimalDigits(3), 1);
    EXPECT_EQ(decimalDigits(65535), 5);
    EXPECT_EQ(decimalDigits(0), 1);
}

} // namespace
} // namespace wexftp::ui
