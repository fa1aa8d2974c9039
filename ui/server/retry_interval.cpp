/*
 * Converts retry intervals between units by way of seconds, and counts decimal digits.
 */
#include "ui/server/retry_interval.h"

namespace wexftp::ui {

long long secondsPerUnit(int unit)
{
    switch (unit) {
    case 1:
        return 60;
    case 2:
        return 3600;
    default:
        return 1;
    }
}

long long convertRetryInterval(long long value, int fromUnit, int toUnit)
{
    const long long seconds = value * secondsPerUnit(fromUnit);
    const long long step = secondsPerUnit(toUnit);
    if (seconds <= 0) return seconds / step;
    // Adding step - 1 makes the division round up: 3601 seconds in hours give 7200 / 3600 = 2.
    return (seconds + step - 1) / step;
}

int decimalDigits(long long value)
{
    int digits = 1;
    while (value >= 10) {
        value /= 10;
        ++digits;
    }
    return digits;
}

} // namespace wexftp::ui
