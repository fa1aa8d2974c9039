// What the tool's outputs are like beyond their bytes: who may read them, what
// a failed or interrupted write says and leaves behind, links at the output.
#include "tool_run.h"

#include "file/replace_file.h"
#include "file/settings_file.h"
#include "file/temp_files.h"
#include "model/unit_param.h"
#include "tools/temp_file_signals.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <filesystem>

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace wexftp::tools::test {
namespace {

namespace fs = std::filesystem;

// Checks what an export or import leaves on disk besides its bytes: permission bits, the wording
// of a failed write, leftover temporary files and symbolic links at the target. The fixture puts a
// settings file and its JSON in a scratch folder, and the tests run the tool on them after
// changing something its process inherits or meets, such as the umask, a file size limit, a full
// disk or a link. Counting folder entries shows whether a temporary file stayed behind. The signal
// test calls replaceFile in a forked child instead, so that it can stop the save at a known point.
mode_t modeOf(const std::string& p)
{
    struct stat st {};
    EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
    return st.st_mode & 07777;
}

// Hidden files count too, since directory_iterator leaves out only "." and "..", so a leftover
// temporary file shows up whatever its name is.
std::size_t entryCount(const std::string& folder)
{
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {}));
}

class ToolOutput : public testing::Test {
protected:
    ToolOutput()
    {
        writeSettingsFile(dir.path("in.fcb"), sampleRecord());
        // gtest's ASSERT macros return from the function and cannot be used in a constructor, so a
        // failed export is only recorded here and the set-up runs on.
        EXPECT_EQ(runSettingsTool({"export", dir.path("in.fcb"), "-o", dir.path("in.json")}).status, 0);
        // Without the export's record of what it read, the JSON may replace any
        // file: how the replacement is written is what these tests look at.
        nlohmann::ordered_json json = nlohmann::ordered_json::parse(readBytes(dir.path("in.json")));
        json.erase("exportedFrom");
        writeText(dir.path("in.json"), json.dump(2));
    }
    ScratchDir dir;
};

TEST_F(ToolOutput, NewFilesAreTheOwnersAloneExistingOnesKeepTheirMode)
{
    // Two umasks show that the mode of a new file does not depend on them: plain creation with
    // 0666 would give 0644 under 022 and 0664 under 002, while 0600 is expected both times.
    for (const mode_t mask : {mode_t{022}, mode_t{002}}) {
        const mode_t saved = ::umask(mask); // the tool inherits it
        // to_string prints decimal, so mask 022 reads "umask 18" in a failure message.
        const std::string tag = "umask " + std::to_string(mask);
        // The second round must create these files again; if they were left from the first, it
        // would test replacing them instead.
        fs::remove(dir.path("new.json"));
        fs::remove(dir.path("new.fcb"));
        EXPECT_EQ(runSettingsTool({"export", dir.path("in.fcb"), "-o", dir.path("new.json")}).status, 0)
            << tag;
        EXPECT_EQ(runSettingsTool({"import", dir.path("in.json"), "-o", dir.path("new.fcb")}).status, 0)
            << tag;
        EXPECT_EQ(modeOf(dir.path("new.json")), 0600u) << tag;
        EXPECT_EQ(modeOf(dir.path("new.fcb")), 0600u) << tag;

        // chmod sets the bits exactly, whatever the umask. Under 022 a freshly created file could
        // not get 0664 from the usual 0666, so that round shows that the old mode is carried over.
        writeText(dir.path("shared.fcb"), "old");
        ::chmod(dir.path("shared.fcb").c_str(), 0664);
        EXPECT_EQ(runSettingsTool({"import", dir.path("in.json"), "-o", dir.path("shared.fcb")}).status, 0)
            << tag;
        EXPECT_EQ(modeOf(dir.path("shared.fcb")), 0664u) << tag;
        ::umask(saved);
    }
}

TEST_F(ToolOutput, WriteErrorsSayTheSystemsReason)
{
    fs::create_directory(dir.path("taken.fcb"));
    struct Case {
        std::string output;
        std::string message;
    };
    // Three ways a path can be unusable: its parent is missing, a directory stands at the target,
    // or a regular file (in.fcb) is used as a folder. Each message must carry the output path as
    // it was given.
    for (const Case& c :
         {Case{dir.path("no/such/out.fcb"), "cannot write: no such folder; nothing was written"},
          Case{dir.path("taken.fcb"), "cannot write: is a directory; nothing was written"},
          Case{dir.path("in.fcb/out.fcb"), "cannot write: not a directory; nothing was written"}}) {
        const ToolRun run = runSettingsTool({"import", dir.path("in.json"), "-o", c.output});
        EXPECT_EQ(run.status, 2) << c.output;
        EXPECT_TRUE(contains(run.err, c.output + ": " + c.message)) << run.err;
    }
}

TEST_F(ToolOutput, PermissionDeniedIsSaid)
{
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the super-user";
    fs::create_directory(dir.path("locked"));
    // Mode 0500: the folder can be listed and entered, but no entry can be created in it. It stays
    // empty, so it can be removed later without write permission on it.
    fs::permissions(dir.path("locked"), fs::perms::owner_read | fs::perms::owner_exec);
    const ToolRun run = runSettingsTool({"import", dir.path("in.json"), "-o", dir.path("locked/out.fcb")});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(contains(run.err, "cannot write: permission denied")) << run.err;
}

// A tmpfs too small for a settings file, where the test may mount one.
class TinyDisk {
public:
    explicit TinyDisk(const std::string& at) : at_(at)
    {
        fs::create_directory(at);
        // Mounting needs privileges. When it is refused, the path is left as an ordinary folder
        // without a size limit, so callers must ask mounted() first. With 4 KiB pages, 8k is two
        // pages, 8192 bytes, less than the 10322 bytes of a settings file.
        mounted_ = ::mount("tmpfs", at.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=8k") == 0;
    }
    ~TinyDisk()
    {
        // MNT_DETACH takes the mount out of the tree even if something still uses it. A TinyDisk
        // local to a test is destroyed before the fixture's scratch folder, so the mount is gone
        // by the time that folder is cleaned up.
        if (mounted_) ::umount2(at_.c_str(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }

private:
    std::string at_;
    bool mounted_ = false;
};

TEST_F(ToolOutput, FullDiskIsSaidAndTheOldFileStays)
{
    const TinyDisk disk(dir.path("disk"));
    if (disk.mounted()) {
        const std::string target = dir.path("disk/out.fcb");
        // The old file takes up space on the small disk as well, and its three bytes are what must
        // still be there after the failed save.
        writeText(target, "old");
        const ToolRun run = runSettingsTool({"import", dir.path("in.json"), "-o", target});
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(
            contains(run.err, target + ": writing failed: no space left on device; the file was left"))
            << run.err;
        const auto bytes = readBytes(target);
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "old");
        // The one entry is out.fcb itself.
        EXPECT_EQ(entryCount(dir.path("disk")), 1u) << "the partial file is removed";
        return;
    }
    // No mount allowed: a file size limit fails the write half-way instead.
    const std::string target = dir.path("out.fcb");
    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process that writes past the limit. Ignored, it lets the write
    // fail with EFBIG, "file too large", and an ignored signal stays ignored across exec.
    const auto savedSignal = std::signal(SIGXFSZ, SIG_IGN); // inherited, as the limit is
    struct rlimit small = saved;
    // Only the soft limit is lowered; an unprivileged process could not raise the hard one again
    // afterwards. 4096 bytes is less than half a settings file, so the write fails part-way.
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const ToolRun run = runSettingsTool({"import", dir.path("in.json"), "-o", target});
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // The limit binds this test process too, so both settings are put back before the checks, the
    // limit first.
    std::signal(SIGXFSZ, savedSignal);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(contains(run.err, target + ": writing failed: file too large; the file was left")) << run.err;
    // Unlike on the small disk, no old file was put here, so the failed save must leave nothing at
    // the target.
    EXPECT_FALSE(fs::exists(target));
}

// Started with the signal's default action, as from a shell after "ulimit -f":
// the tool itself turns the limit into a write error.
TEST_F(ToolOutput, FileSizeLimitIsAWriteErrorAndTheOldFileStays)
{
    struct Case {
        std::vector<std::string> args;
        std::string target;
    };
    const std::string json = dir.path("out.json");
    const std::string fcb = dir.path("out.fcb");
    // One case for each kind of output, as import writes the settings file and export the JSON.
    const Case cases[] = {{{"import", dir.path("in.json"), "-o", fcb}, fcb},
                          {{"export", dir.path("in.fcb"), "-o", json}, json}};
    for (const Case& c : cases) {
        writeText(c.target, "old");
        // Counted after the old target is written, so the target is included and an equal count
        // later means that nothing was added.
        const std::size_t before = entryCount(dir.path(""));
        struct rlimit saved {};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        // The default action is set explicitly, because the test process may itself have been
        // started with the signal ignored. If the tool left that action in place, it would be
        // killed and would not exit with status 2.
        const auto savedSignal = std::signal(SIGXFSZ, SIG_DFL);
        struct rlimit small = saved;
        small.rlim_cur = 1024;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        const ToolRun run = runSettingsTool(c.args);
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, savedSignal);
        EXPECT_EQ(run.status, 2) << c.target << ": " << run.err;
        EXPECT_TRUE(contains(run.err, c.target + ": writing failed: file too large; the file was left"))
            << run.err;
        const auto bytes = readBytes(c.target);
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "old");
        EXPECT_EQ(entryCount(dir.path("")), before) << "no temporary file is left";
    }
}

TEST_F(ToolOutput, BrokenLinksAtTheOutputAreRefused)
{
    // The link names itself, so following it never reaches a file.
    fs::create_symlink("loop.fcb", dir.path("loop.fcb"));
    fs::create_directory(dir.path("elsewhere"));
    // The link's folder exists and only the file is missing, so a write through the link could
    // succeed. The empty folder checked below shows that none was made.
    fs::create_symlink(dir.path("elsewhere/missing.fcb"), dir.path("dangling.fcb"));
    writeSettingsFile(dir.path("real.fcb"), defaultRecord());
    // A relative link target is resolved from the link's own folder, so this one leads to real.fcb
    // beside it.
    fs::create_symlink("real.fcb", dir.path("link.fcb"));
    struct Case {
        const char* output;
        std::string message;
    };
    for (const Case& c : {Case{"loop.fcb", "the symbolic link leads in a loop; nothing was written"},
                          Case{"dangling.fcb", "the symbolic link names no file; nothing was written"}}) {
        const ToolRun run = runSettingsTool({"import", dir.path("in.json"), "-o", dir.path(c.output)});
        EXPECT_EQ(run.status, 2) << c.output;
        EXPECT_TRUE(contains(run.err, dir.path(c.output) + ": cannot write: " + c.message)) << run.err;
        // is_symlink looks at the link itself, so this fails if the refused import replaced the
        // link with a file.
        EXPECT_TRUE(fs::is_symlink(dir.path(c.output)));
    }
    EXPECT_TRUE(fs::is_empty(dir.path("elsewhere")));

    ASSERT_EQ(runSettingsTool({"import", dir.path("in.json"), "-o", dir.path("link.fcb")}).status, 0);
    EXPECT_TRUE(fs::is_symlink(dir.path("link.fcb"))) << "a good link is still followed";
    // real.fcb began with the default record, so finding the sample record there proves that the
    // write went through the link.
    EXPECT_TRUE(readBytes(dir.path("real.fcb")) == settingsFileOf(sampleRecord()));
}

// Hands the tool's clean-up its temporary file, then holds the save there
// until the parent's signal arrives.
class HoldMidSave final : public TempFileWatch {
public:
    explicit HoldMidSave(int ready) : ready_(ready) {}
    void created(const char* path) noexcept override
    {
        // The clean-up must know the path before the byte goes out, because the parent may send
        // its signal as soon as it has read that byte.
        signalCleanup().created(path);
        const char byte = 1;
        [[maybe_unused]] const ssize_t n = ::write(ready_, &byte, 1);
        // pause returns after a handler has run. The loop keeps the save from carrying on, so only
        // a signal can end this process.
        for (;;) ::pause();
    }
    void gone() noexcept override { signalCleanup().gone(); }

private:
    int ready_;
};

TEST(ToolSignals, ASignalMidSaveRemovesTheTempFileAndEndsTheProcess)
{
    for (const int sig : {SIGTERM, SIGINT, SIGHUP}) {
        // A fresh folder for each signal keeps the entry counts exact.
        ScratchDir dir;
        const std::string target = dir.path("out.fcb");
        writeText(target, "old");
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            HoldMidSave hold(ready[1]);
            const SettingsFileBytes bytes = encodeSettingsFile(defaultRecord());
            replaceFile(target, bytes, &hold);
            ::_exit(0); // not reached: the save waits for the signal
        }
        ::close(ready[1]);
        char byte = 0;
        // The read blocks until the child reports its temporary file. The parent has closed its
        // own write end, so a child that dies early makes the read return 0 instead of hanging the
        // test.
        const bool held = ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
        EXPECT_TRUE(held) << "signal " << sig;
        if (held) {
            // Two entries: out.fcb and the temporary file beside it.
            EXPECT_EQ(entryCount(dir.path("")), 2u) << "the temporary file exists mid-save";
        }
        ::kill(child, sig);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // The child must die of the signal itself, so that whoever waits for it sees the real
        // cause; a normal exit with an error status would fail here.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig)
            << "signal " << sig << ", status " << status;
        EXPECT_EQ(entryCount(dir.path("")), 1u) << "signal " << sig << " left the temporary file";
        const auto bytes = readBytes(target);
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "old");
    }
}

} // namespace
} // namespace wexftp::tools::test
