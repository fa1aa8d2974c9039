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

// Asks its source once and answers that time from then on, so that the texts
// made in one call share one local time.
class OnceClock final : public Clock {
public:
    explicit OnceClock(const Clock& source) : source_(source) {}
    std::optional<std::tm> localNow() const override
    {
        if (!asked_) {
            now_ = source_.localNow();
            asked_ = true;
        }
        return now_;
    }

private:
    const Clock& source_;
    mutable std::optional<std::tm> now_;
    mutable bool asked_ = false;
};

// The clock the library uses unless a caller passes its own.
const Clock& systemClock();

} // namespace wexftp
