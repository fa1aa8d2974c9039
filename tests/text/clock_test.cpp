#include "text/clock.h"

#include "text/system_time.h"

#include <gtest/gtest.h>

#include <array>
#include <thread>

namespace wexftp {
namespace {

class CountingClock final : public Clock {
public:
    explicit CountingClock(std::optional<std::tm> t) : t_(t) {}
    std::optional<std::tm> localNow() const override
    {
        ++asked;
        // Stepped before it is returned and without a carry into minutes: a start of 10 gives 11
        // first and would give 12 on a second query.
        if (t_) t_->tm_sec += 1; // every answer a second later
        return t_;
    }
    mutable int asked = 0;

private:
    mutable std::optional<std::tm> t_;
};

TEST(OnceClock, AsksItsSourceOnceAndKeepsThatTime)
{
    std::tm start{};
    start.tm_sec = 10;
    const CountingClock source{start};
    const OnceClock once{source};
    EXPECT_EQ(source.asked, 0) << "nothing is asked before a text needs the time";
    const auto first = once.localNow();
    const auto second = once.localNow();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->tm_sec, 11);
    EXPECT_EQ(second->tm_sec, 11);
    EXPECT_EQ(source.asked, 1);
}

TEST(OnceClock, UnknownTimeStaysUnknown)
{
    const CountingClock source{std::nullopt};
    const OnceClock once{source};
    EXPECT_FALSE(once.localNow());
    EXPECT_FALSE(once.localNow());
    // An absent time is kept like a known one, not asked for again.
    EXPECT_EQ(source.asked, 1);
}

// The system clock answers the local time of the current second, on every
// thread, however often it is asked within that second.
TEST(SystemClock, AnswersTheLocalTimeOfNow)
{
    auto check = [] {
        for (int attempt = 0; attempt < 5; ++attempt) {
            const std::time_t before = std::time(nullptr);
            const std::optional<std::tm> first = systemClock().localNow();
            const std::optional<std::tm> second = systemClock().localNow();
            if (std::time(nullptr) != before) continue; // the second ticked: ask again
            std::tm expected{};
            ASSERT_TRUE(localTimeOf(before, expected));
            ASSERT_TRUE(first && second);
            for (const std::tm& t : {*first, *second}) {
                const auto fields = [](const std::tm& x) {
                    return std::array{x.tm_year, x.tm_mon, x.tm_mday, x.tm_hour,
                                      x.tm_min,  x.tm_sec, x.tm_yday, x.tm_isdst};
                };
                EXPECT_EQ(fields(t), fields(expected));
            }
            return;
        }
        FAIL() << "the clock never stood still for one second";
    };
    check();
    std::thread other(check);
    other.join();
}

} // namespace
} // namespace wexftp
