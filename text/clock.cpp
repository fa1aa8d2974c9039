#include "text/clock.h"

namespace wexftp {

std::optional<std::tm> SystemClock::localNow() const
{
    const std::time_t now = std::time(nullptr);
    if (now == static_cast<std::time_t>(-1)) return std::nullopt;
    std::tm out{};
    if (localtime_r(&now, &out) == nullptr) return std::nullopt;
    return out;
}

const Clock& systemClock()
{
    static const SystemClock clock;
    return clock;
}

} // namespace wexftp
