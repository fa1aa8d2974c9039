#include "text/clock.h"

#include "text/system_time.h"

namespace wexftp {

namespace {

// Converting to local time takes the C library's time zone lock and walks the
// zone's rules. Texts are made many times a second (a print-out asks for the
// letters of every unit), so each thread converts a given second once.
struct LocalSecond {
    std::time_t at = static_cast<std::time_t>(-1);
    std::tm local{};
};

} // namespace

std::optional<std::tm> SystemClock::localNow() const
{
    const std::time_t now = std::time(nullptr);
    if (now == static_cast<std::time_t>(-1)) return std::nullopt;
    thread_local LocalSecond last;
    if (now != last.at) {
        std::tm out{};
        if (!localTimeOf(now, out)) return std::nullopt;
        last = {now, out};
    }
    return last.local;
}

const Clock& systemClock()
{
    static const SystemClock clock;
    return clock;
}

} // namespace wexftp
