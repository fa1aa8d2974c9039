// The writer's safety beyond the bytes: who may read a new file, what an
// existing one keeps, links at the target, and the temporary files.
#include "file/replace_file.h"

#include "common/scratch_dir.h"
#include "file/settings_file.h"
#include "file/temp_files.h"
#include "model/unit_param.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace wexftp {
namespace {

namespace fs = std::filesystem;

// Gives each test a folder to write in. The scratch directory is declared ahead of the path taken
// from it, as members are built in that order.
class ReplaceFile : public ::testing::Test {
protected:
    fs::path at(const std::string& name) const { return dir_ / name; }
    // The names are sorted because a directory is listed in no fixed order. Names with a leading
    // dot are included, so a temporary file left behind shows up in a comparison.
    std::vector<std::string> entries() const
    {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // The mode is set after the file exists, so the umask has no say in it. The stream is a
    // temporary and is closed before that.
    static void touch(const fs::path& p, mode_t mode)
    {
        std::ofstream(p) << "old";
        ::chmod(p.c_str(), mode);
    }
    static mode_t modeOf(const fs::path& p)
    {
        struct stat st {};
        EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
        // Keeps the permission bits together with set-user-ID, set-group-ID and sticky, and drops
        // the file type.
        return st.st_mode & 07777;
    }
    static int write(const fs::path& p) { return writeSettingsFile(p, defaultRecord()); }

    test::ScratchDir scratch_;
    const fs::path dir_ = scratch_.root();
};

// The umask belongs to the whole process. The destructor puts the old one back even when a failed
// ASSERT leaves the test early, so later tests are not affected.
class UmaskScope {
public:
    explicit UmaskScope(mode_t mask) : saved_(::umask(mask)) {}
    ~UmaskScope() { ::umask(saved_); }

private:
    mode_t saved_;
};

TEST_F(ReplaceFile, NewFilesAreTheOwnersAloneExistingOnesKeepTheirMode)
{
    // A file created with 0666 would get 0644 under the first mask and 0664 under the second; a
    // new settings file must have 0600 under both. The tag prints the masks in decimal, 18 and 2.
    for (const mode_t mask : {mode_t{022}, mode_t{002}}) {
        const UmaskScope scope(mask);
        const std::string tag = "umask " + std::to_string(mask);
        ASSERT_EQ(write(at("new.fcb")), kFileOk) << tag;
        EXPECT_EQ(modeOf(at("new.fcb")), 0600u) << tag;
        // The group's write bit is one that the mask 022 would take away if the replacement were
        // merely created with the old mode.
        touch(at("shared.fcb"), 0664);
        ASSERT_EQ(write(at("shared.fcb")), kFileOk) << tag;
        EXPECT_EQ(modeOf(at("shared.fcb")), 0664u) << tag;
        touch(at("odd.fcb"), 0640);
        ASSERT_EQ(write(at("odd.fcb")), kFileOk) << tag;
        EXPECT_EQ(modeOf(at("odd.fcb")), 0640u) << tag;
        // Without this the second round would find the file from the first and test an existing
        // file instead of a new one.
        fs::remove(at("new.fcb"));
    }
}

TEST_F(ReplaceFile, ExistingFileKeepsItsOwnerAndGroup)
{
    if (::geteuid() != 0) GTEST_SKIP() << "only the super-user can give a file away";
    touch(at("theirs.fcb"), 0644);
    // User and group get different numbers, so a mix-up of the two would show.
    ASSERT_EQ(::chown(at("theirs.fcb").c_str(), 1, 2), 0);
    ASSERT_EQ(write(at("theirs.fcb")), kFileOk);
    struct stat st {};
    ASSERT_EQ(::stat(at("theirs.fcb").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 1u);
    EXPECT_EQ(st.st_gid, 2u);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
}

TEST_F(ReplaceFile, WriteProtectedFileIsNotReplaced)
{
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the super-user";
    // Renaming a new file over an old one needs write permission for the folder, not for the file,
    // so the refusal has to come from a check of the file itself.
    touch(at("locked.fcb"), 0400);
    errno = 0;
    const std::vector<uint8_t> bytes{1, 2, 3};
    EXPECT_EQ(replaceFile(at("locked.fcb"), bytes), ReplaceResult::OpenFailed);
    EXPECT_EQ(errno, EACCES);
    EXPECT_EQ(fs::file_size(at("locked.fcb")), 3u);
    // No temporary file may be left after the refusal.
    EXPECT_EQ(entries(), std::vector<std::string>{"locked.fcb"});
}

TEST_F(ReplaceFile, BrokenLinksAreRefusedAndNothingIsWritten)
{
    // Five links that lead to no file: one to itself, two to each other, one to a missing file in
    // a folder that exists and one into a folder that does not. The fourth matters most, because
    // opening it for writing would create the missing file.
    fs::create_symlink("self.fcb", at("self.fcb"));
    fs::create_symlink("b.fcb", at("a.fcb"));
    fs::create_symlink("a.fcb", at("b.fcb"));
    fs::create_directory(at("elsewhere"));
    fs::create_symlink(at("elsewhere") / "missing.fcb", at("dangling.fcb"));
    fs::create_symlink("no/such/folder/x.fcb", at("nowhere.fcb"));
    const std::vector<std::string> before = entries();
    const std::vector<uint8_t> bytes{1, 2, 3};
    struct Case {
        const char* link;
        int why;
    };
    for (const Case& c : {Case{"self.fcb", ELOOP}, Case{"a.fcb", ELOOP}, Case{"dangling.fcb", ENOENT},
                          Case{"nowhere.fcb", ENOENT}}) {
        // Cleared so that the value compared below was set by this call and not by an earlier one.
        errno = 0;
        EXPECT_EQ(replaceFile(at(c.link), bytes), ReplaceResult::BrokenLink) << c.link;
        EXPECT_EQ(errno, c.why) << c.link;
        // The settings writer reports a broken link as a file it could not open.
        EXPECT_EQ(write(at(c.link)), kFileOpenFailed) << c.link;
        EXPECT_TRUE(fs::is_symlink(at(c.link))) << c.link << " stays a link";
    }
    EXPECT_EQ(entries(), before);
    EXPECT_TRUE(fs::is_empty(at("elsewhere"))) << "nothing is written where a dangling link points";
}

TEST_F(ReplaceFile, LinkChainsAreFollowedToTheFile)
{
    touch(at("real.fcb"), 0640);
    fs::create_directory(at("sub"));
    // A relative target counts from the folder that holds the link, so this one leads from sub up
    // to real.fcb, whatever the current directory is.
    fs::create_symlink("../real.fcb", at("sub") / "one.fcb");
    fs::create_symlink(at("sub") / "one.fcb", at("two.fcb"));
    ASSERT_EQ(write(at("two.fcb")), kFileOk);
    // The size shows that the chain was followed: the 3 bytes of the old file have become a whole
    // settings file. Had the new file been renamed onto two.fcb, that link would be gone and
    // real.fcb unchanged.
    EXPECT_EQ(fs::file_size(at("real.fcb")), kSettingsFileSize);
    EXPECT_EQ(modeOf(at("real.fcb")), 0640u);
    EXPECT_TRUE(fs::is_symlink(at("two.fcb")));
    EXPECT_TRUE(fs::is_symlink(at("sub") / "one.fcb"));
}

TEST(TempFileName, NamesTheWriterAndIsRecognised)
{
    const std::string name = tempFileName("unit 1.fcb");
    EXPECT_TRUE(name.starts_with(".unit 1.fcb.")) << name;
    EXPECT_EQ(tempFileWriter(name), static_cast<long>(::getpid())) << name;
    EXPECT_NE(tempFileName("unit 1.fcb"), name) << "every name is new";
    // Each name breaks the pattern of dot, file name, process id, hexadecimal field, counter and
    // tmp in one way: a part is missing or empty, xz is not hexadecimal, 1a is not decimal, or the
    // id is zero, negative or too large. 0 means that the name is not a temporary file's, and such
    // a file must be left alone.
    for (const char* other :
         {"unit.fcb", ".unit.fcb", ".unit.fcb.tmp", ".unit.fcb.12.ab.3", "unit.fcb.12.ab.3.tmp",
          ".unit.fcb.12.xz.3.tmp", ".unit.fcb.1a.ab.3.tmp", ".12.ab.3.tmp", ".unit.fcb..ab.3.tmp",
          ".unit.fcb.0.ab.3.tmp", ".unit.fcb.-5.ab.3.tmp", ".unit.fcb.99999999999.ab.3.tmp"})
        EXPECT_EQ(tempFileWriter(other), 0) << other;
    // The file name may contain dots itself, so the fields are counted from the end: 12, 00ff,
    // then the process id 4711.
    EXPECT_EQ(tempFileWriter(".a.b.c.4711.00ff.12.tmp"), 4711);
}

// A process id that no process has: a child that has ended and been waited for.
long goneProcess()
{
    const pid_t child = ::fork();
    // The child leaves with _exit, so it does not run the parent's exit handlers or write out
    // buffers it shares a copy of.
    if (child == 0) ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    // The id is free only after the wait: a child that has ended but was not waited for still
    // counts as a process.
    return child;
}

TEST_F(ReplaceFile, SaveRemovesTempFilesOfWritersThatAreGoneAndNothingElse)
{
    const long gone = goneProcess();
    // What decides is the process id in the name. The first two belong to a writer that is gone,
    // and the second goes although it was made for another file; the parent and this process are
    // still running, so theirs stay. The lookalike lacks two fields, and the last one is a folder.
    const std::string stale = ".unit.fcb." + std::to_string(gone) + ".1f2e.0.tmp";
    const std::string staleOther = ".other.json." + std::to_string(gone) + ".1f2e.7.tmp";
    const std::string running = ".unit.fcb." + std::to_string(::getppid()) + ".1f2e.0.tmp";
    const std::string mine = ".unit.fcb." + std::to_string(::getpid()) + ".1f2e.0.tmp";
    const std::string lookalike = ".unit.fcb." + std::to_string(gone) + ".tmp";
    const std::string staleFolder = ".sub." + std::to_string(gone) + ".1.0.tmp";
    for (const std::string& n : {stale, staleOther, running, mine, lookalike}) touch(at(n), 0600);
    fs::create_directory(at(staleFolder));

    // This has to be the first save into the folder, as a process clears a folder only once.
    ASSERT_EQ(write(at("unit.fcb")), kFileOk);
    std::vector<std::string> kept{"unit.fcb", running, mine, lookalike, staleFolder};
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(entries(), kept);
}

// The first save looks through the folder while it is still empty of leftovers. The stale file put
// there afterwards would qualify for removal, but the second save does not look again.
TEST_F(ReplaceFile, FolderIsLookedThroughOncePerProcess)
{
    ASSERT_EQ(write(at("unit.fcb")), kFileOk);
    const std::string stale = ".unit.fcb." + std::to_string(goneProcess()) + ".1.0.tmp";
    touch(at(stale), 0600);
    ASSERT_EQ(write(at("unit.fcb")), kFileOk);
    EXPECT_TRUE(fs::exists(at(stale))) << "left for the next process that saves here";
}

// Notes the calls in order and looks at the disk during each one, so the test can tell whether the
// file was there when the watch was told of it and gone when the watch was told so.
class RecordingWatch final : public TempFileWatch {
public:
    void created(const char* path) noexcept override
    {
        events.push_back("created");
        // The path is copied, since it is needed again in gone and by the test after the call.
        temp = path;
        existedWhenCreated = fs::exists(temp);
    }
    void gone() noexcept override { events.push_back(fs::exists(temp) ? "gone, still there" : "gone"); }

    std::vector<std::string> events;
    fs::path temp;
    bool existedWhenCreated = false;
};

TEST_F(ReplaceFile, WatchIsToldOfTheTempFileWhileItExists)
{
    RecordingWatch watch;
    const std::vector<uint8_t> bytes{1, 2, 3};
    ASSERT_EQ(replaceFile(at("out.bin"), bytes, &watch), ReplaceResult::Ok);
    EXPECT_EQ(watch.events, (std::vector<std::string>{"created", "gone"}));
    EXPECT_TRUE(watch.existedWhenCreated);
    // The temporary file has to lie beside its target, because a rename works only within one file
    // system.
    EXPECT_EQ(watch.temp.parent_path(), dir_);
    EXPECT_EQ(tempFileWriter(watch.temp.filename().string()), static_cast<long>(::getpid()));

    RecordingWatch untouched;
    // The folder does not exist, so no temporary file is made and the watch must hear nothing, not
    // even that one is gone.
    EXPECT_EQ(replaceFile(at("no/such/out.bin"), bytes, &untouched), ReplaceResult::OpenFailed);
    EXPECT_TRUE(untouched.events.empty());
}

} // namespace
} // namespace wexftp
