// Texts made once per code page (the string table, the detail templates) are
// made again when the code page changes.
#include "fake_host.h"
#include "host/host_services.h"
#include "model/unit_param.h"
#include "text/code_page_cache.h"
#include "text/transfer_text.h"

#include <gtest/gtest.h>

namespace wexftp {

namespace {

class CodePageChange : public ::testing::Test {
protected:
    // The active code page outlives the test, so GBK is put back for later tests even when a fatal
    // assertion ended this one early.
    void TearDown() override { setActiveCodePage("GBK"); }
};

TEST_F(CodePageChange, CacheMakesItsValueAgainAfterAChange)
{
    CodePageCache<int> cache;
    int made = 0;
    // Counts its own calls, so the cached value itself tells how often it was made.
    const auto make = [&] { return ++made; };
    EXPECT_EQ(cache.get(make), 1);
    EXPECT_EQ(cache.get(make), 1);
    // Setting GBK, the page TearDown() also leaves active, is enough to have the value made again:
    // 1 becomes 2.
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
    const auto detail = [&] { return transferDetailText(e, rec.serverBlock, {services, 0, clock}); };

    // The wording is pinned in transfer_text_layouts_test.cpp; here the same
    // text comes in the other code page's bytes.
    const std::string inGbk = detail();
    const std::string utf8 = activeCodePage().toUtf8(inGbk);
    EXPECT_NE(utf8.find("/MMC/a.csv"), std::string::npos) << utf8;
    setActiveCodePage("BIG5");
    const std::string inBig5 = detail();
    EXPECT_EQ(inBig5, activeCodePage().fromUtf8(utf8));
    EXPECT_NE(inBig5, inGbk);
    setActiveCodePage("GBK");
    EXPECT_EQ(detail(), inGbk);
}

} // namespace
} // namespace wexftp
