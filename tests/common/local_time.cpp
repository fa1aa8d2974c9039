#include "common/local_time.h"

namespace wexftp::test {

std::tm localTime(int year, int month, int day, int hour, int minute, int second)
{
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    t.tm_isdst = -1;
    // Fills in the weekday and day of the year; the given fields stay.
    std::tm normalised = t;
    if (std::mktime(&normalised) != static_cast<std::time_t>(-1)) {
        t.tm_wday = normalised.tm_wday;
        t.tm_yday = normalised.tm_yday;
    }
    return t;
}

} // namespace wexftp::test
