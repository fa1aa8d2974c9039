// Local time source for send file names and previews; tests pass a fixed clock.
#pragma once

#include <ctime>
#include <optional>

namespace wexftp {

class Clock {
public:
    virtual ~Clock() = default;
    // The current local broken-down time, or nothing when it cannot be determined.
    virtual std::optional<std::tm> localNow() const = 0;
};

class SystemClock final : public Clock {
public:
    std::optional<std::tm> localNow() const override;
};

class FixedClock final : public Clock {
public:
    explicit FixedClock(std::optional<std::tm> t) : t_(t) {}
    std::optional<std::tm> localNow() const override { return t_; }
    void set(std::optional<std::tm> t) { t_ = t; }

private:
    std::optional<std::tm> t_;
};

// The clock the library uses unless a caller passes its own.
const Clock& systemClock();

} // namespace wexftp
