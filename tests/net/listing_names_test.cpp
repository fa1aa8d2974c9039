// File names read from MLSD and NLST listings.
#include "net/listing_names.h"

#include <gtest/gtest.h>

namespace wexftp::net {
namespace {

using Names = std::vector<std::string>;

TEST(ListingNames, MlsdGivesFilesOnly)
{
    const std::string listing = "type=dir;modify=20260101000000; sub\r\n"
                                "type=file;size=1;modify=20260101000000; a.csv\r\n"
                                "Type=File;Size=2; name with spaces; and semicolons.csv\r\n"
                                "type=cdir; .\r\n"
                                "type=pdir; ..\r\n"
                                "size=1;type=file; last.csv\n"
                                "type=file;size=1;\r\n"
                                "garbage\r\n";
    EXPECT_EQ(mlsdFileNames(listing), (Names{"a.csv", "name with spaces; and semicolons.csv", "last.csv"}));
    EXPECT_EQ(mlsdFileNames(""), Names{});
}

TEST(ListingNames, NlstGivesEveryNameWithoutItsFolder)
{
    EXPECT_EQ(nlstNames("a.csv\r\nin/b.csv\r\n.\r\n..\r\n\r\nc\n"), (Names{"a.csv", "b.csv", "c"}));
    // A bare CR ends a name as a line end does.
    EXPECT_EQ(nlstNames("a.csv\rb.csv\r*"), (Names{"a.csv", "b.csv", "*"}));
}

} // namespace
} // namespace wexftp::net
