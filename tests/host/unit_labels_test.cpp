// Unit labels and the host-name notice, without a window.
#include "host/host_name_notice.h"
#include "host/session.h"
#include "host/unit_labels.h"
#include "model/unit_param.h"
#include "text/code_page.h"
#include "text/string_table.h"

#include <gtest/gtest.h>

namespace wexftp {
namespace {

// Takes numbers and names separately so that their counts can differ. Only the numbers get a
// working record, and the loop has to come before `numbers` is moved away.
FtpClientSession sessionOf(std::vector<std::int32_t> numbers, std::vector<std::string> names)
{
    FtpClientSession s;
    for (const std::int32_t n : numbers) s.workingUnit(n) = FtpClientUnitData();
    s.setUnitNumbers(std::move(numbers));
    s.setUnitNames(std::move(names));
    return s;
}

// The numbers decide how many labels there are. A missing or empty name is replaced by the unit's
// number, so {4, 9} with only "A" gives "A" and "9", and surplus names are dropped.
TEST(UnitLabels, OneLabelPerUnitWhateverTheNameCount)
{
    EXPECT_EQ(unitLabels(sessionOf({4, 9}, {"A", "B"})), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(unitLabels(sessionOf({4, 9}, {"A"})), (std::vector<std::string>{"A", "9"}));
    EXPECT_EQ(unitLabels(sessionOf({4, -2}, {})), (std::vector<std::string>{"4", "-2"}));
    EXPECT_EQ(unitLabels(sessionOf({4}, {"A", "B", "C"})), (std::vector<std::string>{"A"}));
    EXPECT_EQ(unitLabels(sessionOf({4, 9}, {"", "B"})), (std::vector<std::string>{"4", "B"}));
    EXPECT_TRUE(unitLabels(sessionOf({}, {"A"})).empty());
}

TEST(HostNameNotice, NothingWhenNoUnitUsesHostNames)
{
    FtpClientSession s = sessionOf({1, 2}, {"A", "B"});
    s.workingUnit(1).record.functionSwitch = 1;
    setAddress(server(s.workingUnit(1).record, 0), "10.1.2.3");
    EXPECT_FALSE(hostNameNotice(s).has_value());
}

// Unit 8 is listed but has no record. Looking it up must not insert one, as operator[] on a map
// would.
TEST(HostNameNotice, DoesNotAddRecordsForUnitsWithoutOne)
{
    FtpClientSession s = sessionOf({1}, {"A"});
    s.setUnitNumbers({1, 8}); // no working record for 8
    EXPECT_FALSE(hostNameNotice(s).has_value());
    EXPECT_EQ(s.workingRecords().count(8), 0u);
}

TEST(HostNameNotice, NamesWithPercentSignsAreShownAsTheyAre)
{
    // Used as a format string, this name would make the formatter read arguments that were not
    // passed.
    FtpClientSession s = sessionOf({1}, {"%s%d"});
    s.workingUnit(1).record.functionSwitch = 1;
    setAddress(server(s.workingUnit(1).record, 0), "host");
    const auto notice = hostNameNotice(s);
    ASSERT_TRUE(notice.has_value());
    EXPECT_EQ(*notice, loadString(21104) + activeCodePage().fromUtf8("单元No.%s%d\n"));
}

} // namespace
} // namespace wexftp
