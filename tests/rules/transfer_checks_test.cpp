/*
 * Tests the checks on a single transfer entry: length of the joined destination path, characters
 * of the paths and the name of a sent file. The first argument of the path checks tells a GET from
 * a PUT, which decides which side is the memory card and which message is used. Each failure
 * carries a message and the field to focus.
 */
#include "rules/transfer_checks.h"

#include "rules/messages.h"

#include "common/gbk.h"

#include <gtest/gtest.h>

#include <string>

namespace wexftp::rules {
namespace {

using test::gbk;

TEST(DestinationFilePath, FolderPlusFileNameLimit)
{
    // "/data/" + folder + "/" + "a.csv": 6 + n + 1 + 5 bytes.
    const std::string src = "/MMC/sub/a.csv";
    // 6 + 236 + 1 + 5 = 248 bytes is just allowed. Only "a.csv" is taken from the source; its
    // folders do not count.
    EXPECT_FALSE(checkDestinationFilePath(false, "/data/" + std::string(236, 'f'), src));
    const auto put = checkDestinationFilePath(false, "/data/" + std::string(237, 'f'), src);
    ASSERT_TRUE(put);
    EXPECT_EQ(put->message, destinationFilePathTooLongMessage(false));
    EXPECT_EQ(put->focus, Field::DestinationFolder);

    // 5 + 238 + 1 + 5 = 249 bytes, one too many. A GET has its own message number for this.
    const auto get = checkDestinationFilePath(true, "/MMC/" + std::string(238, 'f'), "/srv/a.csv");
    ASSERT_TRUE(get);
    EXPECT_EQ(get->message.stringId, 21131);
}

TEST(DestinationFilePath, NoSlashAddedAfterOneThatIsThere)
{
    // The separator is added only where the folder does not already end in one; a second slash
    // would also falsify the length by one byte.
    EXPECT_EQ(destinationFilePath("/data/", "a.csv"), "/data/a.csv");
    EXPECT_EQ(destinationFilePath("/data", "a.csv"), "/data/a.csv");
    // 243 + 5 = 248 with the slash already there.
    EXPECT_FALSE(checkDestinationFilePath(false, "/" + std::string(241, 'f') + "/", "/MMC/a.csv"));
}

TEST(MemoryCardCharacters, PathsTestedByDirection)
{
    // A double-byte code that is refused in names on the memory card.
    const std::string bad = "\xED\x40";
    EXPECT_FALSE(checkMemoryCardCharacters(false, "/srv/" + bad, "/MMC/a.csv")); // server side not tested
    const auto put = checkMemoryCardCharacters(false, "/srv/", "/MMC/" + bad + ".csv");
    ASSERT_TRUE(put);
    EXPECT_EQ(put->message.text, gbk("传输源中包含了不能使用的字符。"));
    EXPECT_EQ(put->focus, Field::SourceFile);

    // Both paths contain the code, and the destination is reported, so it is tested before the
    // source.
    const auto getDst = checkMemoryCardCharacters(true, "/MMC/" + bad, "/srv/" + bad);
    ASSERT_TRUE(getDst);
    EXPECT_EQ(getDst->message.text, gbk("传输目的中包含了不能使用的字符。"));
    EXPECT_EQ(getDst->focus, Field::DestinationFolder);

    // Only the file-name part of the server-side source counts.
    EXPECT_FALSE(checkMemoryCardCharacters(true, "/MMC/", "/" + bad + "/a.csv"));
    // The name part of a GET source is tested because the file keeps that name on the memory card.
    const auto getSrc = checkMemoryCardCharacters(true, "/MMC/", "/srv/\x87\x50.csv");
    ASSERT_TRUE(getSrc);
    EXPECT_EQ(getSrc->message.text, gbk("传输源文件中包含了不能使用的字符。"));
    EXPECT_EQ(getSrc->focus, Field::SourceFile);
}

TEST(SendFileName, ChecksInOrder)
{
    struct Case {
        std::string name;
        bool anyOption;
        std::optional<Message> message;
    };
    // An empty name is allowed once an option supplies text. 17 spaces are both too long and made
    // of refused characters, and the character message wins, so characters are tested before
    // length. The code 0x5C passes as the second half of a character, but not as a backslash of
    // its own.
    const Case cases[] = {
        {"", false, sendFileNameMissingMessage()},
        {"", true, std::nullopt},
        {"data", false, std::nullopt},
        {"a b", false, sendFileNameCharactersMessage()},
        {"a/b", true, sendFileNameCharactersMessage()},
        {"a\\b", true, sendFileNameCharactersMessage()},
        {"\x81\x5C"
         "name",
         false, std::nullopt},
        {std::string(16, 'n'), false, std::nullopt},
        {std::string(17, 'n'), false, tooLongMessage(21092, 16)},
        {std::string(17, ' '), false, sendFileNameCharactersMessage()},
    };
    for (const Case& c : cases) {
        const auto r = checkSendFileName(c.name, c.anyOption);
        // Stops the test on a mismatch, because the lines below read the expected message whenever
        // there is a result.
        ASSERT_EQ(r.has_value(), c.message.has_value()) << c.name;
        if (r) {
            EXPECT_EQ(r->message, *c.message) << c.name;
            EXPECT_EQ(r->focus, Field::SendFileName);
        }
    }
}

TEST(SendFilePath, DestinationPlusNameText)
{
    EXPECT_FALSE(checkSendFilePath("/" + std::string(230, 'd'), std::string(16, 'n'))); // 1+230+1+16 = 248
    const auto r = checkSendFilePath("/" + std::string(231, 'd'), std::string(16, 'n'));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->message, sendFilePathTooLongMessage());
    // The focus goes to the name, not to the folder as in the check of the destination file path.
    EXPECT_EQ(r->focus, Field::SendFileName);
}

} // namespace
} // namespace wexftp::rules
