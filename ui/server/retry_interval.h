// Retry interval values of the server detail dialog when the user switches
// its unit (0 seconds, 1 minutes, 2 hours).
#pragma once

namespace wexftp::ui {

// Seconds in one step of unit; any other unit counts as seconds.
long long secondsPerUnit(int unit);
// value in fromUnit expressed in toUnit, rounded up: 61 seconds are 2 minutes.
long long convertRetryInterval(long long value, int fromUnit, int toUnit);
// Number of decimal digits of a non-negative value (1 for 0).
int decimalDigits(long long value);

} // namespace wexftp::ui
