/*
 * Exercises writing, reading, encoding and decoding of settings files on a real temporary folder.
 * Each fixture test gets its own folder, puts files there with the plain byte helpers or with
 * writeSettingsFile, and then compares result codes, raw bytes and the folder's listing. Known
 * byte patterns go in as records, so a shifted or half-copied record shows up. The failure tests
 * provoke real system errors and check that the old file, the caller's buffer and the folder are
 * left as they were.
 */
#include "file/settings_file.h"

#include "file/replace_file.h"
#include "model/unit_param.h"
#include "text/string_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wexftp {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// A record in which every byte is known and no two neighbours are equal.
FtpClientUnitParam patternRecord()
{
    // The multiplier steps through the residues of 251, a prime, so the pattern starts 7, 38, 69
    // and repeats only after 251 bytes. A record copied to a wrong offset therefore fails the
    // comparison, which a zero-filled record might not. Values stay below 251, so the cast loses
    // nothing.
    FtpClientUnitParam rec;
    auto* bytes = reinterpret_cast<unsigned char*>(&rec);
    for (std::size_t i = 0; i < sizeof rec; ++i) bytes[i] = static_cast<unsigned char>((i * 31 + 7) % 251);
    return rec;
}

class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps parallel runs apart and the test name keeps tests of one run apart.
        // The folder is emptied first because an earlier process with the same id may have left
        // files.
        dir_ = fs::temp_directory_path() / ("wexftp_file_" + std::to_string(::getpid()) + "_" + info->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override
    {
        // Write permission is given back before removal, because a test may leave the folder
        // read-only and its files could then not be deleted. The error_code overloads keep cleanup
        // from throwing.
        std::error_code ec;
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir_, ec);
    }

    fs::path at(const std::string& name) const { return dir_ / name; }

    static Bytes readBytes(const fs::path& p)
    {
        // A file that cannot be opened yields an empty vector, so a missing file shows up as a
        // failed comparison.
        std::ifstream in(p, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    static void writeBytes(const fs::path& p, const Bytes& b)
    {
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }
    static Bytes validFile(const FtpClientUnitParam& rec)
    {
        const auto a = encodeSettingsFile(rec);
        return Bytes(a.begin(), a.end());
    }
    std::vector<std::string> entries() const
    {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
        // Directory order is unspecified, so the names are sorted to be comparable with a fixed
        // list.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir_;
};

TEST_F(SettingsFile, WrittenFileHasTheExactHeadsAndTheRecordBehindThem)
{
    const FtpClientUnitParam rec = patternRecord();
    ASSERT_EQ(writeSettingsFile(at("a.fcb"), rec), kFileOk);
    const Bytes file = readBytes(at("a.fcb"));
    // The size is 16 bytes of file head, 10 of data head, 32 zero bytes and the record of 10264
    // bytes: 58 + 10264 = 10322. Every later offset of 58 in this fixture means the first byte of
    // the record.
    ASSERT_EQ(file.size(), 10322u);
    // The numbers are little-endian. The bytes 0x08, 0x28, 0, 0 at offset 18 read as 0x2808 =
    // 10248, which is 16 less than the size of the record.
    const Bytes heads = {'F', 'C', 'B',  'F',  'I', 'L', 'E', 0, 1, 0, 0, 0, 2, 0, 0, 0, // file head
                         1,   0,   0x08, 0x28, 0,   0,   1,   0, 0, 0};                  // data head
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 26), heads);
    EXPECT_EQ(Bytes(file.begin() + 26, file.begin() + 58), Bytes(32, 0));
    EXPECT_EQ(std::memcmp(file.data() + 58, &rec, sizeof rec), 0);
    EXPECT_EQ(entries(), std::vector<std::string>{"a.fcb"}) << "no temporary file is left behind";
}

TEST_F(SettingsFile, RoundTripReproducesTheRecordIncludingTheFunctionSwitch)
{
    FtpClientUnitParam rec = defaultRecord();
    rec.functionSwitch = 1;
    setAddress(server(rec, 2), "ftp.example");
    fileTrans(rec, 9).deviceType = 19; // stored as the library holds it
    ASSERT_EQ(writeSettingsFile(at("unit.fcb"), rec), kFileOk);
    EXPECT_EQ(readBytes(at("unit.fcb"))[58 + 6], 1);
    // Entry 9 starts at 2376 + 536 * 9 = 7200 in the record and its device type lies 508 bytes
    // further on, so the byte is at 58 + 7708 = 7766 in the file. This pins the layout, which a
    // round trip alone would not.
    EXPECT_EQ(readBytes(at("unit.fcb"))[58 + 2376 + 536 * 9 + 508], 19);
    FtpClientUnitParam back = defaultRecord();
    ASSERT_EQ(readSettingsFile(at("unit.fcb"), back), kFileOk);
    EXPECT_TRUE(sameBytes(back, rec));

    // Writing again to the same name also covers replacing an existing file with different
    // content.
    const FtpClientUnitParam pattern = patternRecord();
    ASSERT_EQ(writeSettingsFile(at("unit.fcb"), pattern), kFileOk);
    ASSERT_EQ(readSettingsFile(at("unit.fcb"), back), kFileOk);
    EXPECT_TRUE(sameBytes(back, pattern));
}

TEST_F(SettingsFile, ReaderResultsForDamagedFiles)
{
    const Bytes good = validFile(patternRecord());
    struct Case {
        const char* what;
        Bytes bytes;
        int result;
    };
    // Damages one byte of a copy, so each case differs from a good file in exactly one place.
    auto changed = [&good](std::size_t offset, std::uint8_t value) {
        Bytes b = good;
        b[offset] = value;
        return b;
    };
    const Bytes longer = [&] {
        Bytes b = good;
        b.push_back(0);
        return b;
    }();
    // The size must match exactly and is reported with its own code. In the head, the magic with
    // its NUL, the value at offset 8 up to its high byte at 11, and the kind at 12 decide; byte
    // 13, the data head's length and the record's own first byte are changed without effect.
    const std::vector<Case> cases = {
        {"one byte short", Bytes(good.begin(), good.end() - 1), kFileWrongSize},
        {"one byte long", longer, kFileWrongSize},
        {"empty", {}, kFileWrongSize},
        {"kind 3", changed(12, 3), kFileError},
        {"kind 0", changed(12, 0), kFileError},
        {"magic letter", changed(3, 'G'), kFileError},
        {"magic lower case", changed(0, 'f'), kFileError},
        {"magic without NUL", changed(7, 'X'), kFileError},
        {"head value 2", changed(8, 2), kFileError},
        {"head value high byte", changed(11, 1), kFileError},
        {"reserved head byte", changed(13, 9), kFileOk},
        {"data head length", changed(18, 0), kFileOk},
        {"record header", changed(58, 0xFF), kFileOk},
    };
    for (const Case& c : cases) {
        writeBytes(at("f.fcb"), c.bytes);
        // The buffer starts as a default record, which differs from the pattern in the file, so a
        // partial copy before a rejection would be noticed.
        FtpClientUnitParam buffer = defaultRecord();
        EXPECT_EQ(readSettingsFile(at("f.fcb"), buffer), c.result) << c.what;
        EXPECT_EQ(decodeSettingsFile(c.bytes, buffer), c.result) << c.what;
        if (c.result != kFileOk) {
            EXPECT_TRUE(sameBytes(buffer, defaultRecord())) << c.what << ": buffer untouched";
        }
    }
}

TEST_F(SettingsFile, GarbageRecordBehindARightHeadIsTakenWhole)
{
    Bytes file = validFile(defaultRecord());
    // Fills the record with 0xFE, 0xFD, 0xFF in turn, since 58 % 3 is 1. The reader does not judge
    // the record's fields, so whoever uses them must cope with arbitrary values.
    for (std::size_t i = 58; i < file.size(); ++i) file[i] = static_cast<std::uint8_t>(0xFF - i % 3);
    writeBytes(at("g.fcb"), file);
    FtpClientUnitParam buffer = defaultRecord();
    ASSERT_EQ(readSettingsFile(at("g.fcb"), buffer), kFileOk);
    EXPECT_EQ(std::memcmp(&buffer, file.data() + 58, sizeof buffer), 0);
}

TEST_F(SettingsFile, ReaderCannotOpenMissingFilesFoldersOrPipes)
{
    FtpClientUnitParam buffer = defaultRecord();
    EXPECT_EQ(readSettingsFile(at("missing.fcb"), buffer), kFileOpenFailed);
    EXPECT_EQ(readSettingsFile(dir_, buffer), kFileOpenFailed);
    EXPECT_EQ(readSettingsFile("", buffer), kFileOpenFailed);
    // A blocking open of a pipe for reading waits until someone opens it for writing. Nobody does
    // here, so a reader that opened it that way would hang the test.
    ASSERT_EQ(::mkfifo(at("pipe.fcb").c_str(), 0600), 0);
    EXPECT_EQ(readSettingsFile(at("pipe.fcb"), buffer), kFileOpenFailed) << "must not wait for a writer";
    EXPECT_TRUE(sameBytes(buffer, defaultRecord()));
}

TEST_F(SettingsFile, WriterCannotOpenIntoAMissingFolderOrOverAFolder)
{
    const FtpClientUnitParam rec = patternRecord();
    EXPECT_EQ(writeSettingsFile(at("no/such/folder/a.fcb"), rec), kFileOpenFailed);
    EXPECT_EQ(writeSettingsFile("", rec), kFileOpenFailed);

    fs::create_directory(at("taken.fcb"));
    // The folder is not empty, so its content can show that the failed write neither removed nor
    // replaced it.
    writeBytes(at("taken.fcb") / "inside", {1, 2, 3});
    EXPECT_EQ(writeSettingsFile(at("taken.fcb"), rec), kFileOpenFailed);
    EXPECT_TRUE(fs::is_directory(at("taken.fcb")));
    EXPECT_EQ(readBytes(at("taken.fcb") / "inside"), (Bytes{1, 2, 3}));

    // Here a plain file stands where the path needs a folder.
    writeBytes(at("plain"), {9});
    EXPECT_EQ(writeSettingsFile(at("plain") / "a.fcb", rec), kFileOpenFailed);
    EXPECT_EQ(entries(), (std::vector<std::string>{"plain", "taken.fcb"})) << "nothing left behind";
}

TEST_F(SettingsFile, FailedReplaceSaysWhyInErrno)
{
    fs::create_directory(at("taken"));
    writeBytes(at("plain"), {9});
    struct Case {
        fs::path target;
        ReplaceResult result;
        int why;
    };
    // ENOENT is a missing parent, EISDIR a folder as target, ENOTDIR a plain file used as a
    // parent, and EINVAL a target that exists but is a device and no regular file.
    for (const Case& c : {Case{at("no/such/folder/a.fcb"), ReplaceResult::OpenFailed, ENOENT},
                          Case{at("taken"), ReplaceResult::OpenFailed, EISDIR},
                          Case{at("plain") / "a.fcb", ReplaceResult::OpenFailed, ENOTDIR},
                          Case{"/dev/null", ReplaceResult::OpenFailed, EINVAL}}) {
        // Cleared for each case, so that a code left by the previous one cannot satisfy the check.
        errno = 0;
        const Bytes bytes = validFile(patternRecord());
        EXPECT_EQ(replaceFile(c.target, bytes), c.result) << c.target;
        EXPECT_EQ(errno, c.why) << c.target << ": " << std::strerror(errno);
    }
}

TEST_F(SettingsFile, FailedWriteKeepsTheOldFile)
{
    const Bytes old = validFile(defaultRecord());
    writeBytes(at("keep.fcb"), old);

    // The file size limit makes the write fail half-way, as a full disk would.
    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Exceeding the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write fails with EFBIG instead.
    const auto savedSignal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // 4096 is less than the 10322 bytes of the file, so the file is created and the failure comes
    // during writing. Only the soft limit is lowered; the hard one stays, which lets the process
    // raise the soft limit again.
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const int result = writeSettingsFile(at("keep.fcb"), patternRecord());
    // Taken at once, because the calls that restore the limit and the signal may change errno.
    // Both are restored before the checks, as they hold for the whole process.
    const int why = errno;
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedSignal);

    EXPECT_EQ(result, kFileError);
    EXPECT_EQ(why, EFBIG) << std::strerror(why);
    EXPECT_EQ(readBytes(at("keep.fcb")), old);
    EXPECT_EQ(entries(), std::vector<std::string>{"keep.fcb"}) << "the partial file is removed";
}

TEST_F(SettingsFile, WriterInAFolderThatTakesNoNewFileKeepsTheOldFile)
{
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the super-user";
    const Bytes old = validFile(defaultRecord());
    writeBytes(at("keep.fcb"), old);
    // Without write permission on the folder no new file can be made in it, although the old file
    // itself is still writable. The expected failure shows that the writer does not fall back to
    // overwriting in place.
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(writeSettingsFile(at("keep.fcb"), patternRecord()), kFileOpenFailed);
    fs::permissions(dir_, fs::perms::owner_all);
    EXPECT_EQ(readBytes(at("keep.fcb")), old);
}

TEST_F(SettingsFile, ReplacingAFileKeepsItsPermissionsAndFollowsLinks)
{
    writeBytes(at("real.fcb"), {1});
    fs::permissions(at("real.fcb"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // The link's target is relative, so it is resolved from the folder of the link. A writer that
    // renamed its new file over the link's own name would turn the link into a plain file and
    // leave real.fcb at one byte.
    fs::create_symlink("real.fcb", at("link.fcb"));
    ASSERT_EQ(writeSettingsFile(at("link.fcb"), patternRecord()), kFileOk);
    EXPECT_TRUE(fs::is_symlink(at("link.fcb"))) << "the link stays a link";
    EXPECT_EQ(readBytes(at("real.fcb")).size(), 10322u);
    EXPECT_EQ(fs::status(at("real.fcb")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(SettingsFile, ChineseFileNamesWork)
{
    const fs::path p = at("设定.fcb");
    ASSERT_EQ(writeSettingsFile(p, patternRecord()), kFileOk);
    FtpClientUnitParam back = defaultRecord();
    EXPECT_EQ(readSettingsFile(p, back), kFileOk);
}

TEST(SettingsFileDialog, FilterAndExtensionComeFromTheStringTable)
{
    const SettingsFileDialog save = settingsFileSaveDialog();
    const SettingsFileDialog open = settingsFileOpenDialog();
    EXPECT_EQ(save.filterDescription, loadString(21099));
    EXPECT_EQ(loadStringUtf8(21099), "FTP客户端设定文件(*.fcb)");
    EXPECT_EQ(save.filterPattern, "*.fcb");
    EXPECT_EQ(save.defaultExtension, ".fcb");
    // The filter is description and pattern, each followed by a bar, including the last one.
    EXPECT_EQ(save.filter, loadString(21099) + "|*.fcb|");
    EXPECT_TRUE(save.confirmOverwrite);
    EXPECT_FALSE(open.confirmOverwrite);
    EXPECT_EQ(open.filter, save.filter);
}

} // namespace
} // namespace wexftp
