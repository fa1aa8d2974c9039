/*
 * Checks what happens to the transfer and log entries of a record when its servers change.
 * storeServerBlock takes an edited copy of the server block and moves the server-side paths of
 * each changed server from the old root to the new one. releaseServer resets the entries of a
 * server that is no longer configured, so the address has to be cleared before it is called.
 * entriesReleasedWith gives the number of those entries beforehand and leaves the record alone.
 * Several tests compare raw bytes against a copy taken earlier, which also catches changes that
 * reading the paths would not show.
 */
#include "rules/server_block.h"

#include "common/gbk.h"
#include "support/rule_records.h"

#include <gtest/gtest.h>

#include <cstring>

namespace wexftp::rules {
namespace {

using test::gbk;

// Returns a changed copy and leaves rec alone. The store needs both roots, the old one from the
// record and the new one from this block, to know which beginning to replace.
FtpServerBlock withRoot(const FtpClientUnitParam& rec, int s, const std::string& root)
{
    FtpServerBlock b = rec.serverBlock;
    setRootDirectory(b.servers[s], root);
    return b;
}

// Which path is rewritten depends on the direction: the destination of a PUT or a log entry, the
// source of a GET. The memory card side stays. Server 0 has the same root "/data/", so its
// untouched entries show that the choice goes by server number and not by the path's text.
TEST(ServerBlockStore, RerootsTheServerSidePathsOfTheChangedServer)
{
    FtpClientUnitParam rec = defaultRecord();
    testing::configure(rec, 1, "/data/");
    testing::configure(rec, 0, "/data/");
    testing::putFile(rec, 0, 1, "/data/out", "/MMC/a.csv");
    testing::getFile(rec, 1, 1, "/MMC/in", "/data/src/b.csv");
    testing::putFile(rec, 2, 0, "/data/zero", "/MMC/c.csv");
    testing::logTo(rec, 4, 1, "/data/logs/");
    testing::logTo(rec, 5, 0, "/data/logs0");
    // "/data" without its slash is the root itself and becomes "/new/", for a transfer entry as
    // for a log entry.
    testing::putFile(rec, 3, 1, "/data", "/MMC/d.csv");
    testing::logTo(rec, 6, 1, "/data");

    storeServerBlock(rec, withRoot(rec, 1, "/new/"));

    EXPECT_EQ(rootDirectory(server(rec, 1)), "/new/");
    EXPECT_EQ(destinationPath(fileTrans(rec, 0)), "/new/out");
    EXPECT_EQ(sourcePath(fileTrans(rec, 0)), "/MMC/a.csv");
    EXPECT_EQ(destinationPath(fileTrans(rec, 1)), "/MMC/in");
    EXPECT_EQ(sourcePath(fileTrans(rec, 1)), "/new/src/b.csv");
    EXPECT_EQ(destinationPath(fileTrans(rec, 2)), "/data/zero");
    EXPECT_EQ(destinationPath(logTrace(rec, 4)), "/new/logs/");
    EXPECT_EQ(destinationPath(logTrace(rec, 5)), "/data/logs0");
    EXPECT_EQ(destinationPath(fileTrans(rec, 3)), "/new/");
    EXPECT_EQ(destinationPath(logTrace(rec, 6)), "/new/");
}

TEST(ServerBlockStore, RewrittenFieldIsZeroFilledBehindTheShorterPath)
{
    FtpClientUnitParam rec = defaultRecord();
    testing::configure(rec, 0, "/long/root/");
    testing::putFile(rec, 0, 0, "/long/root/out", "/MMC/a.csv");
    storeServerBlock(rec, withRoot(rec, 0, "/"));
    const FtpFileTransSetting& e = fileTrans(rec, 0);
    EXPECT_EQ(destinationPath(e), "/out");
    // The old path had 14 bytes and the new one has 4, so without the fill bytes of the old path
    // would remain behind the terminator. They would not show when the path is read, but would
    // make byte comparisons of records fail.
    for (std::size_t i = 4; i < sizeof e.destinationPath; ++i) EXPECT_EQ(e.destinationPath[i], '\0') << i;
}

TEST(ServerBlockStore, UnchangedRootsLeaveTheRecordAsItWas)
{
    FtpClientUnitParam rec = defaultRecord();
    testing::configure(rec, 2, "/r/");
    testing::putFile(rec, 0, 2, "/r/a", "/MMC/x");
    testing::getFile(rec, 1, 2, "/MMC/y", "/r/b");
    testing::logTo(rec, 0, 2, "/r/l/");
    const FtpClientUnitParam before = rec;
    // The block passed in is the very one being replaced, so the store must cope with source and
    // target being the same object.
    storeServerBlock(rec, rec.serverBlock); // the record's own block
    EXPECT_TRUE(sameBytes(rec, before));
}

TEST(ServerBlockStore, LeavesEntriesOfNoServerAndPathsElsewhere)
{
    FtpClientUnitParam rec = defaultRecord();
    testing::putFile(rec, 0, 0x09, "/out", "/MMC/a"); // server 9
    testing::putFile(rec, 1, 0, "other", "/MMC/b");   // not below the root "/"
    testing::logTo(rec, 0, 0x0F, "/logs");
    const FtpClientUnitParam before = rec;
    FtpServerBlock b = rec.serverBlock;
    // Every server gets a new root, so an entry that stays the same does so because of its own
    // server number or path, not because its root was unchanged.
    for (auto& s : b.servers) setRootDirectory(s, "/x/");
    storeServerBlock(rec, b);
    // Only the two entry blocks are compared, since the server block is meant to differ.
    EXPECT_EQ(std::memcmp(&rec.fileTransBlock, &before.fileTransBlock, sizeof rec.fileTransBlock), 0);
    EXPECT_EQ(std::memcmp(&rec.logTraceBlock, &before.logTraceBlock, sizeof rec.logTraceBlock), 0);
}

TEST(ServerBlockStore, OverlongRewriteIsCutOnACharacterBoundary)
{
    // Unchecked caller: "/a/" + 244 bytes + one double-byte character is 249 bytes.
    FtpClientUnitParam rec = defaultRecord();
    // The character takes two bytes. A cut at 248 bytes would keep its lead byte alone, so the
    // whole character is dropped and 247 bytes remain.
    const std::string dbcs = gbk("数");
    testing::logTo(rec, 0, 0, "/" + std::string(244, 'x') + dbcs);
    storeServerBlock(rec, withRoot(rec, 0, "/a/"));
    EXPECT_EQ(destinationPath(logTrace(rec, 0)), "/a/" + std::string(244, 'x'));
}

// Transfer entries go back to defaultFileTrans(), log entries to all zero bytes. The entry of
// server 6 guards the comparison of numbers: 6 has the same two low bits as 2, so looking at those
// bits alone would reset it as well.
TEST(ServerRelease, ResetsTheEntriesOfAServerNoLongerConfigured)
{
    FtpClientUnitParam rec = defaultRecord();
    testing::configure(rec, 2, "/");
    testing::configure(rec, 3, "/");
    FtpFileTransSetting& dev = testing::putFile(rec, 0, 2, "/a", "");
    dev.transferFlags |= FTP_TRANS_DEVICE;
    dev.deviceType = 19;
    testing::getFile(rec, 1, 2, "/MMC/b", "/b");
    testing::putFile(rec, 2, 3, "/c", "/MMC/c");
    testing::putFile(rec, 3, 0x06, "/d", "/MMC/d"); // server 6
    testing::logTo(rec, 0, 2, "/l");
    testing::logTo(rec, 1, 3, "/m");

    // An empty password does not make a server unconfigured, so this first release must change
    // nothing.
    setPassword(server(rec, 2), "");
    releaseServer(rec, 2);
    EXPECT_TRUE(isConfigured(fileTrans(rec, 0))) << "a configured server keeps its entries";

    // Clearing the address is what ends the configuration; the same call now resets the entries.
    setAddress(server(rec, 2), "");
    releaseServer(rec, 2);
    const FtpFileTransSetting def = defaultFileTrans();
    EXPECT_EQ(std::memcmp(&fileTrans(rec, 0), &def, sizeof def), 0);
    EXPECT_EQ(std::memcmp(&fileTrans(rec, 1), &def, sizeof def), 0);
    EXPECT_EQ(destinationPath(fileTrans(rec, 2)), "/c");
    EXPECT_EQ(destinationPath(fileTrans(rec, 3)), "/d");
    const FtpLogTraceSetting zero{};
    EXPECT_EQ(std::memcmp(&logTrace(rec, 0), &zero, sizeof zero), 0);
    EXPECT_EQ(destinationPath(logTrace(rec, 1)), "/m");
}

// Entry 0 names server 6, so a release that only compared numbers would reset it. The range has to
// be checked first, which also keeps -1 and 100 from being used as an index into the servers.
TEST(ServerRelease, ServerNumbersOutsideTheRecordDoNothing)
{
    FtpClientUnitParam rec = defaultRecord();
    testing::putFile(rec, 0, 0x06, "/d", "/MMC/d");
    const FtpClientUnitParam before = rec;
    for (int s : {4, 6, 15, -1, 100}) releaseServer(rec, s);
    EXPECT_TRUE(sameBytes(rec, before));
}

// An entry that was never set reads as server 0, so releasing server 0 is the case that could
// touch it by mistake.
TEST(ServerRelease, NeverSetEntriesStayAsTheyWere)
{
    FtpClientUnitParam rec = defaultRecord();
    const FtpClientUnitParam before = rec;
    releaseServer(rec, 0);
    EXPECT_TRUE(sameBytes(rec, before));
}

TEST(ServerRelease, CountsTheEntriesARemovalWouldResetWithoutTouchingTheRecord)
{
    FtpClientUnitParam rec = defaultRecord();
    testing::configure(rec, 2, "/");
    testing::putFile(rec, 0, 2, "/a", "/MMC/a");
    testing::getFile(rec, 1, 2, "/MMC/b", "/b");
    testing::putFile(rec, 2, 3, "/c", "/MMC/c");
    testing::logTo(rec, 0, 2, "/l");
    testing::logTo(rec, 1, 3, "/m");
    const FtpClientUnitParam before = rec;

    struct Case {
        int server;
        int entries;
    };
    // Server 2 has two transfers and one log entry, server 3 one of each. Server 3 counts 2
    // although it was not configured here, so the count goes by the entries alone. Server 0 gives
    // 0 because entries never set do not count.
    for (const Case c : {Case{2, 3}, Case{3, 2}, Case{0, 0}, Case{1, 0}, Case{4, 0}, Case{-1, 0}}) {
        EXPECT_EQ(entriesReleasedWith(rec, c.server), c.entries) << "server " << c.server;
        FtpClientUnitParam released = rec;
        // Numbers outside the record are not released here, because server() needs a valid index;
        // for them the expected number of changes is 0.
        if (c.server >= 0 && c.server < kServerCount) {
            setAddress(server(released, c.server), "");
            releaseServer(released, c.server);
        }
        int changed = 0;
        // Counts the entries whose bytes differ after a real release on a copy, so that the
        // announced number and the actual effect cannot drift apart.
        for (int i = 0; i < kFileTransCount; ++i)
            changed +=
                std::memcmp(&fileTrans(rec, i), &fileTrans(released, i), sizeof(FtpFileTransSetting)) != 0;
        for (int i = 0; i < kLogTraceCount; ++i)
            changed +=
                std::memcmp(&logTrace(rec, i), &logTrace(released, i), sizeof(FtpLogTraceSetting)) != 0;
        EXPECT_EQ(changed, c.entries) << "server " << c.server << ": the count is what a release changes";
    }
    EXPECT_TRUE(sameBytes(rec, before));
}

} // namespace
} // namespace wexftp::rules
