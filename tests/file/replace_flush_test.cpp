// The flush of a save, seen through the system calls: the new file reaches the
// disk before it takes the target's place, and a failed flush keeps the old
// file. The test program's fsync and rename are wrapped (-Wl,--wrap).
#include "common/scratch_dir.h"
#include "file/replace_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

struct Call {
    std::string what;
    std::string path; // the file flushed or moved

    bool operator==(const Call&) const = default;
};

std::vector<Call> calls;
int flushError = 0; // what the next flushes fail with; 0: they pass

std::string pathOf(int fd)
{
    char path[PATH_MAX];
    const ssize_t n = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), path, sizeof path);
    return n > 0 ? std::string(path, static_cast<std::size_t>(n)) : std::string();
}

} // namespace

extern "C" int __real_fsync(int fd);
extern "C" int __real_rename(const char* from, const char* to);

extern "C" int __wrap_fsync(int fd)
{
    calls.push_back({"flush", pathOf(fd)});
    if (flushError != 0) {
        errno = flushError;
        return -1;
    }
    return __real_fsync(fd);
}

extern "C" int __wrap_rename(const char* from, const char* to)
{
    calls.push_back({"put in place", std::filesystem::absolute(from).lexically_normal().string()});
    return __real_rename(from, to);
}

namespace wexftp {
namespace {

namespace fs = std::filesystem;

class ReplaceFlush : public ::testing::Test {
protected:
    ReplaceFlush() { calls.clear(); }
    ~ReplaceFlush() override { flushError = 0; }

    std::string text(const fs::path& p) const
    {
        std::string bytes(static_cast<std::size_t>(fs::file_size(p)), '\0');
        std::ifstream(p, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return bytes;
    }
    std::size_t entries() const
    {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir_), {}));
    }

    test::ScratchDir scratch_;
    const fs::path dir_ = fs::canonical(scratch_.root());
    const fs::path target_ = dir_ / "unit.fcb";
    const std::vector<std::uint8_t> bytes_ = std::vector<std::uint8_t>(100, 'n');
};

TEST_F(ReplaceFlush, NewFileReachesTheDiskBeforeItTakesThePlace)
{
    std::ofstream(target_) << "old";
    ASSERT_EQ(replaceFile(target_, bytes_), ReplaceResult::Ok);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].what, "flush");
    EXPECT_NE(calls[0].path, target_.string()) << "the new file is flushed, not the old one";
    EXPECT_EQ(calls[1], (Call{"put in place", calls[0].path}));
    EXPECT_EQ(text(target_), std::string(100, 'n'));
}

TEST_F(ReplaceFlush, FailedFlushKeepsTheOldFileAndLeavesNoTempFile)
{
    std::ofstream(target_) << "old";
    flushError = EIO;
    ASSERT_EQ(replaceFile(target_, bytes_), ReplaceResult::WriteFailed);
    EXPECT_EQ(errno, EIO);
    EXPECT_EQ(text(target_), "old");
    EXPECT_EQ(entries(), 1u) << "the new file is removed";
    ASSERT_EQ(calls.size(), 1u) << "nothing is put in place";
    EXPECT_FALSE(fs::exists(calls[0].path));
}

} // namespace
} // namespace wexftp
