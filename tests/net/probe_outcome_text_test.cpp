// The texts of a server's answers that the connection test and the transfer check share.
#include "common/gbk.h"
#include "net/probe_outcome_text.h"

#include <gtest/gtest.h>

namespace wexftp::net {
namespace {

TEST(ConnectionTestText, ReplyShowsItsControlBytesAsSpaces)
{
    EXPECT_EQ(shownReply("230 Login\tok"), "230 Login ok");
    EXPECT_EQ(shownReply(std::string("550 a\0b\x7f"
                                     "c",
                                     9)),
              "550 a b c");
    EXPECT_EQ(shownReply("226 " + wexftp::test::gbk("完成")), "226 " + wexftp::test::gbk("完成"));
}

} // namespace
} // namespace wexftp::net
