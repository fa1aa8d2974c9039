// Texts made once per code page (the string table, the detail templates) are
// made again when the code page changes.
#include "common/gbk.h"
#include "fake_host.h"
#include "host/host_services.h"
#include "model/unit_param.h"
#include "text/code_page_cache.h"
#include "text/transfer_text.h"

#include <gtest/gtest.h>

namespace wexftp {

using test::gbk;
namespace {

class CodePageChange : public ::testing::Test {
protected:
    void TearDown() override { setActiveCodePage("GBK"); }
};

TEST_F(CodePageChange, CacheMakesItsValueAgainAfterAChange)
{
    CodePageCache<int> cache;
    int made = 0;
    const auto make = [&] { return ++made; };
    EXPECT_EQ(cache.get(make), 1);
    EXPECT_EQ(cache.get(make), 1);
    setActiveCodePage("GBK");
    EXPECT_EQ(cache.get(make), 2);
    EXPECT_EQ(cache.get(make), 2);
}

TEST_F(CodePageChange, DetailTextFollowsTheActiveCodePage)
{
    FtpHostServices services;
    services.fill(&fake::resolve);
    const FixedClock clock{std::nullopt};
    FtpClientUnitParam rec = defaultRecord();
    setAddress(rec.serverBlock.servers[0], "10.0.0.1");
    FtpFileTransSetting e = defaultFileTrans();
    setDestinationPath(e, "/data/out");
    setSourcePath(e, "/MMC/a.csv");
    const char* utf8 = "连接目的FTP服务器: 0:10.0.0.1\r\n"
                       "传输对象: 文件\r\n"
                       "传输动作: 发送(PUT)\r\n"
                       "传输目的: ~/data/out\r\n"
                       "传输源: /MMC/a.csv(传输成功时不删除文件)\r\n";
    const auto detail = [&] { return transferDetailText(e, rec.serverBlock, {services, 0, clock}); };

    const std::string inGbk = detail();
    EXPECT_EQ(inGbk, gbk(utf8));
    setActiveCodePage("BIG5");
    const std::string inBig5 = detail();
    EXPECT_EQ(inBig5, gbk(utf8)); // gbk() converts to the active code page
    EXPECT_NE(inBig5, inGbk);
    setActiveCodePage("GBK");
    EXPECT_EQ(detail(), inGbk);
}

} // namespace
} // namespace wexftp
