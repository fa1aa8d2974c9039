#include "rules/path_text.h"

#include "common/gbk.h"

#include <gtest/gtest.h>

#include <string>

namespace wexftp::rules {
namespace {

using test::gbk;

// A double-byte character for every single-byte character a rule looks for:
// its trail byte is that character's byte. 0x5C, 0x7C and the letters are GBK
// trail bytes; "/", "*", "?", space and the punctuation below 0x40 cannot be.
const std::string kTrailBackslash = "\x81\x5C";
const std::string kTrailBar = "\x81\x7C";

TEST(PathText, WildcardTest)
{
    EXPECT_TRUE(passesWildcardTest(""));
    EXPECT_TRUE(passesWildcardTest("data/out"));
    EXPECT_FALSE(passesWildcardTest("a*b"));
    EXPECT_FALSE(passesWildcardTest("a?b"));
    // The asterisk must still be found after double-byte characters, so skipping trail bytes may
    // not lose step.
    EXPECT_FALSE(passesWildcardTest(gbk("数据") + "*"));
}

TEST(PathText, DoubledTest)
{
    struct Case {
        std::string text;
        char c;
        bool passes;
    };
    const Case cases[] = {
        {"", '/', true},        {"/", '/', true},     {"/a/b/", '/', true}, {"//data/", '/', false},
        {"/a//b/", '/', false}, {"a/", '/', true},    {"a//", '/', false},  {"*.csv", '*', true},
        {"a**", '*', false},    {"*a*b*", '*', true}, {"a*/*", '*', true},  {"**", '*', false},
        {"a/*/", '/', true},    {"/*/", '*', true},
    };
    for (const Case& c : cases) EXPECT_EQ(passesDoubledTest(c.text, c.c), c.passes) << c.text << ' ' << c.c;
}

TEST(PathText, ForbiddenTestFolderSet)
{
    // One character at a time, so that a single character missing from the set cannot hide behind
    // another.
    for (char c : std::string(" ,\":;<>=+|")) {
        EXPECT_FALSE(passesForbiddenTest(std::string("a") + c + "b", CharSet::Folder)) << c;
    }
    // Backslash, slash and wildcards are not in the folder set.
    EXPECT_TRUE(passesForbiddenTest("a\\b/c*?.d", CharSet::Folder));
    EXPECT_TRUE(passesForbiddenTest("", CharSet::Folder));
    // The trail byte here equals "|", which is in the folder set, yet the text passes because it
    // is half of a character.
    EXPECT_TRUE(passesForbiddenTest("a" + kTrailBar, CharSet::Folder));
}

TEST(PathText, ForbiddenTestSendFileNameSet)
{
    // The folder set plus backslash, slash and both wildcards, so a send file name can hold
    // neither a path nor a pattern.
    for (char c : std::string("\\ ,\":;<>=+/?*|")) {
        EXPECT_FALSE(passesForbiddenTest(std::string(1, c), CharSet::SendFileName)) << c;
    }
    EXPECT_TRUE(passesForbiddenTest("name_01.csv", CharSet::SendFileName));
    EXPECT_TRUE(passesForbiddenTest(kTrailBackslash + kTrailBar, CharSet::SendFileName));
}

TEST(PathText, BackslashConversionLeavesTrailBytes)
{
    const Repaired plain = convertBackslashes("a\\b\\");
    EXPECT_EQ(plain.text, "a/b/");
    EXPECT_TRUE(plain.changed);

    const Repaired dbcs = convertBackslashes(kTrailBackslash + "x");
    EXPECT_EQ(dbcs.text, kTrailBackslash + "x");
    EXPECT_FALSE(dbcs.changed);

    // The bytes are 81 5C 5C 81 5C, and only the middle 5C is a real backslash. The result is 81
    // 5C 2F 81 5C.
    const Repaired mixed = convertBackslashes(kTrailBackslash + "\\" + kTrailBackslash);
    EXPECT_EQ(mixed.text, kTrailBackslash + "/" + kTrailBackslash);
    EXPECT_TRUE(mixed.changed);
}

TEST(PathText, LeadingSlashRemoval)
{
    // The whole run of leading slashes goes, not just the first, and the one at the end stays.
    EXPECT_EQ(removeLeadingSlashes("///data/").text, "data/");
    EXPECT_TRUE(removeLeadingSlashes("//data").changed);
    EXPECT_EQ(removeLeadingSlashes("/").text, "");
    EXPECT_FALSE(removeLeadingSlashes("data/").changed);
    EXPECT_FALSE(removeLeadingSlashes("").changed);
}

TEST(PathText, TrailingSlashes)
{
    // An empty text stays empty; a slash added here would turn "no folder" into the root.
    EXPECT_EQ(completeTrailingSlash(""), "");
    EXPECT_EQ(completeTrailingSlash("a"), "a/");
    EXPECT_EQ(completeTrailingSlash("a/"), "a/");
    EXPECT_EQ(trimTrailingSlashes("a///"), "a");
    EXPECT_EQ(trimTrailingSlashes("///"), "");
    EXPECT_EQ(trimTrailingSlashes("a/b"), "a/b");
    EXPECT_TRUE(endsWithSlash("a/"));
    EXPECT_FALSE(endsWithSlash(""));
    // A lead byte at the end stands alone and is not a slash.
    EXPECT_EQ(completeTrailingSlash("a\x81"), "a\x81/");
}

TEST(PathText, FileNameAndFolderParts)
{
    struct Case {
        std::string path, file, folder;
    };
    // The path is split at its last slash, which belongs to neither part. A path ending in a slash
    // therefore has no file name, and "/" leaves both parts empty, just like an empty path.
    const Case cases[] = {
        {"/MMC/data/a.csv", "a.csv", "/MMC/data"},
        {"a.csv", "a.csv", ""},
        {"/MMC/logs/", "", "/MMC/logs"},
        {"/", "", ""},
        {"", "", ""},
        {"/d/" + kTrailBackslash + ".csv", kTrailBackslash + ".csv", "/d"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fileNamePart(c.path), c.file) << c.path;
        EXPECT_EQ(folderPart(c.path), c.folder) << c.path;
    }
}

TEST(PathText, PathBelowRootStripsOnlyARootThePathBeginsWithOrIs)
{
    struct Case {
        std::string path, root, below;
    };
    const Case cases[] = {
        {"/data/out", "/data/", "out"},
        {"/data/", "/data/", ""},
        {"", "/data/", ""},       // never set: shorter than the root
        {"/da", "/data/", "/da"}, // shorter than the root
        {"/data", "/data/", ""},  // the root without its trailing slash
        {"/data", "/data//", ""},
        {"/dat", "/data/", "/dat"},
        {"/other/out", "/data/", "/other/out"}, // kept from another root
        {"/out", "/", "out"},
        // A root ending in the lead byte of the path's double-byte character.
        {"/d\x81/x", "/d\x81", "/d\x81/x"},
    };
    for (const Case& c : cases) EXPECT_EQ(pathBelowRoot(c.path, c.root), c.below) << c.path << " " << c.root;
}

TEST(PathText, MemoryCardCharacters)
{
    struct Case {
        std::string text;
        bool passes;
    };
    // Pairs of rows mark the edges of the refused ranges: 87 9C fails and 87 9D passes, FC 4B
    // fails and FC 4C passes. The 81 rows test the trail byte itself: 40 is accepted, 30 and 7F
    // are not. An empty text fails as well, unlike in the wildcard and forbidden tests.
    const Case cases[] = {
        {"", false},         {"/MMC/a.csv", true}, {gbk("/MMC/数据.csv"), true},
        {"\xED\x40", false}, {"\xEE\xA1", false},  {"\xFA\x40", false},
        {"\xFB\xFE", false}, {"\x87\x40", false},  {"\x87\x50", false},
        {"\x87\x9C", false}, {"\x87\x9D", true},   {"\xFC\x4B", false},
        {"\xFC\x40", false}, {"\xFC\x4C", true},   {"a\x81", false}, // lead byte without a trail byte
        {"\x81\x30", false}, // lead byte followed by a byte that cannot trail
        {"\x81\x7F", false}, {"\x81\x40", true},
    };
    // PrintToString() escapes the bytes, so a failing row stays readable although it may be no
    // valid text.
    for (const Case& c : cases)
        EXPECT_EQ(passesMemoryCardTest(c.text), c.passes) << ::testing::PrintToString(c.text);
}

TEST(PathText, FitToBytesNeverSplitsACharacter)
{
    // Two letters and one double-byte character make 4 bytes. A limit of 3 would cut the character
    // in half, so it is dropped whole and 2 bytes remain.
    const std::string s = "ab" + gbk("数");
    EXPECT_EQ(fitToBytes(s, 4), s);
    EXPECT_EQ(fitToBytes(s, 3), "ab");
    EXPECT_EQ(fitToBytes(s, 0), "");
    EXPECT_EQ(fitToBytes("abc", 2), "ab");
}

} // namespace
} // namespace wexftp::rules
