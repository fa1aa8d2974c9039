// Which entries of a record a check covers and what it looks at for each.
#include "net/transfer_check.h"

#include "model/unit_param.h"
#include "support/rule_records.h"

#include <gtest/gtest.h>

namespace wexftp::net {
namespace {

using namespace wexftp::testing;

// Fills the record that the two larger plan tests read. Servers 0 and 2 are configured, server 1
// is not. File transfer 4 is left unset, so from there on an entry's index in the plan is one less
// than its id: id 5 sits at index 4.
FtpClientUnitParam unitWithEveryKind()
{
    FtpClientUnitParam rec = defaultRecord();
    configure(rec, 0, "/data/");
    configure(rec, 2, "/logs/");
    putFile(rec, 0, 0, "/data/out", "/MMC/a.csv");
    getFile(rec, 1, 0, "/MMC/in", "/data/in/log?.csv");
    // The helper returns a reference to the entry it filled, so the device flag can be added in
    // place. A device transfer carries no card path, hence the empty last argument.
    putFile(rec, 2, 0, "/data/dev", "").transferFlags |= FTP_TRANS_DEVICE;
    getFile(rec, 3, 0, "", "/data/dev/values.csv").transferFlags |= FTP_TRANS_DEVICE;
    putFile(rec, 5, 1, "/x/out", "/MMC/b.csv"); // server 1 is not configured
    putFile(rec, 6, 0, "/data/a\r\nDELE b", "/MMC/c.csv");
    getFile(rec, 7, 0, "/MMC/in", "/data/in/"); // names a folder
    getFile(rec, 8, 0, "/MMC/in", "");          // nothing on the server
    logTo(rec, 4, 2, "/logs/trace");
    return rec;
}

TEST(TransferCheckPlan, ChecksTheServerSideOfEveryConfiguredEntry)
{
    const UnitCheckPlan plan = planUnitCheck(unitWithEveryKind());
    struct Expected {
        EntryBlock block;
        int id;
        int server;
        CheckWhat what;
        std::string serverPath;
        std::string cardPath;
        // Empty while only a run can tell the outcome; set where the plan alone decides it, as for
        // an unconfigured server, a control character or a GET path without a file name.
        std::optional<CheckOutcome> settled;
    };
    using enum CheckWhat;
    using enum EntryBlock;
    // File transfers come first by ascending id, then log traces. A GET becomes SourceFiles, whose
    // name may hold wildcards, or SourceFile once the device flag is set; a PUT and a log trace
    // both need a DestinationFolder.
    const Expected expected[] = {
        {FileTransfer, 0, 0, DestinationFolder, "/data/out", "/MMC/a.csv", {}},
        {FileTransfer, 1, 0, SourceFiles, "/data/in/log?.csv", "/MMC/in", {}},
        {FileTransfer, 2, 0, DestinationFolder, "/data/dev", "", {}},
        {FileTransfer, 3, 0, SourceFile, "/data/dev/values.csv", "", {}},
        {FileTransfer, 5, 1, DestinationFolder, "/x/out", "/MMC/b.csv", CheckOutcome::NotChecked},
        {FileTransfer, 6, 0, DestinationFolder, "/data/a\r\nDELE b", "/MMC/c.csv", CheckOutcome::Other},
        {FileTransfer, 7, 0, SourceFiles, "/data/in/", "/MMC/in", CheckOutcome::Other},
        {FileTransfer, 8, 0, SourceFiles, "", "/MMC/in", CheckOutcome::NotChecked},
        {LogTrace, 4, 2, DestinationFolder, "/logs/trace", "", {}},
    };
    // A different count has to end the test here, since the loop uses one index for both sequences
    // and could run past the end of the table.
    ASSERT_EQ(plan.entries.size(), std::size(expected));
    for (std::size_t i = 0; i < plan.entries.size(); ++i) {
        const EntryCheck& c = plan.entries[i];
        const Expected& e = expected[i];
        SCOPED_TRACE(std::string(blockWord(e.block)) + " " + std::to_string(e.id));
        EXPECT_EQ(c.block, e.block);
        EXPECT_EQ(c.id, e.id);
        EXPECT_EQ(c.server, e.server);
        EXPECT_EQ(c.what, e.what);
        EXPECT_EQ(c.serverPath, e.serverPath);
        EXPECT_EQ(c.cardPath, e.cardPath);
        EXPECT_EQ(c.settled, e.settled);
    }
    EXPECT_EQ(plan.entries[4].settledDetail, "server 1 is not configured");
    EXPECT_EQ(plan.entries[5].settledDetail, "the path holds a control character");
    ASSERT_EQ(plan.servers.size(), 4u);
    EXPECT_TRUE(plan.servers[0] && plan.servers[2]);
    // Server 1 stays false although file transfer 5 names it.
    EXPECT_FALSE(plan.servers[1] || plan.servers[3]);
}

TEST(TransferCheckPlan, ScopeTakesOnePageOrBoth)
{
    const FtpClientUnitParam rec = unitWithEveryKind();
    // Settled entries count too: eight file transfers, four of them already decided, and one log
    // trace make up the whole plan.
    EXPECT_EQ(planUnitCheck(rec, {.fileTransfers = true, .logTraces = false}).entries.size(), 8u);
    const UnitCheckPlan logs = planUnitCheck(rec, {.fileTransfers = false, .logTraces = true});
    ASSERT_EQ(logs.entries.size(), 1u);
    EXPECT_EQ(logs.entries[0].block, EntryBlock::LogTrace);
    EXPECT_TRUE(planUnitCheck(defaultRecord()).entries.empty());
}

TEST(TransferCheckPlan, ListsTheFolderAndLooksForTheNamePart)
{
    struct Case {
        CheckWhat what;
        std::string serverPath;
        std::string folder;
        std::string name;
    };
    // A destination is listed as a whole, with a slash added only if it lacks one, and leaves no
    // name to look for. A source is split after its last slash: "/data/in/log?.csv" gives
    // "/data/in/" and "log?.csv", and "/a.csv" gives the root "/".
    const Case cases[] = {
        {CheckWhat::DestinationFolder, "/data/out", "/data/out/", ""},
        {CheckWhat::DestinationFolder, "/data/out/", "/data/out/", ""},
        {CheckWhat::DestinationFolder, "/", "/", ""},
        {CheckWhat::SourceFiles, "/data/in/log?.csv", "/data/in/", "log?.csv"},
        {CheckWhat::SourceFiles, "/a.csv", "/", "a.csv"},
        {CheckWhat::SourceFile, "/d/values.csv", "/d/", "values.csv"},
    };
    for (const Case& c : cases) {
        EntryCheck check;
        check.what = c.what;
        check.serverPath = c.serverPath;
        const ListedPath listed = listedPath(check);
        EXPECT_EQ(listed.folder, c.folder) << c.serverPath;
        EXPECT_EQ(listed.name, c.name) << c.serverPath;
    }
}

TEST(TransferCheckPlan, PathsWithControlCharactersAreRefused)
{
    // The explicit length keeps the NUL inside the string; built from the bare literal it would
    // end after "/a".
    for (const std::string& path : {std::string("/a\rb"), std::string("/a\nb"), std::string("/a\0b", 4),
                                    std::string("/a\x7f"), std::string("/a\tb")})
        EXPECT_TRUE(refusedPath(path).has_value());
    // Separators and escapes of a URL are ordinary characters in a file name, so these paths must
    // get through unchanged by the refusal rule.
    for (const std::string path : {"/a b", "/a;type=d", "/%2e%2e", "/a#b"})
        EXPECT_FALSE(refusedPath(path)) << path;
}

TEST(TransferCheckPlan, WordsOfTheTool)
{
    using enum CheckOutcome;
    // The words are compared letter by letter, so renaming one in the code fails here until this
    // table follows.
    const std::pair<CheckOutcome, std::string_view> words[] = {
        {Ok, "ok"},
        {FolderMissing, "folder-missing"},
        {NoMatch, "no-match"},
        {NotWritable, "not-writable"},
        {LoginRefused, "login-refused"},
        {NotReached, "not-reached"},
        {Cancelled, "cancelled"},
        {Other, "other"},
        {NotChecked, "not-checked"},
    };
    for (const auto& [outcome, word] : words) EXPECT_EQ(outcomeWord(outcome), word);
}

} // namespace
} // namespace wexftp::net
