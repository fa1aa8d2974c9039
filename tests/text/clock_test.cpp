#include "text/clock.h"

#include <gtest/gtest.h>

namespace wexftp {
namespace {

class CountingClock final : public Clock {
public:
    explicit CountingClock(std::optional<std::tm> t) : t_(t) {}
    std::optional<std::tm> localNow() const override
    {
        ++asked;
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
    EXPECT_EQ(source.asked, 1);
}

} // namespace
} // namespace wexftp
