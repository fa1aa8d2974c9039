// A broken-down local time as a clock would give it, written as a date.
#pragma once

#include <ctime>

namespace wexftp::test {

// Year as written (e.g. 2024), month 1..12; weekday and day of the year filled in.
std::tm localTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

} // namespace wexftp::test
