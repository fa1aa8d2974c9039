// The settings file writer and reader with the Win32 file calls: the same
// promises as elsewhere (old or new file, never a broken one; a new file for
// its owner alone; stale temporary files cleaned up), kept by Windows' means.
#include "file/replace_file.h"

#include "common/scratch_dir.h"
#include "file/settings_file.h"
#include "file/temp_files.h"
#include "file/win32/owner_only.h"
#include "model/unit_param.h"

#include <gtest/gtest.h>

#include <aclapi.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace wexftp {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

class WindowsFiles : public ::testing::Test {
protected:
    fs::path at(const std::string& name) const
    {
        return dir_ / fs::path(reinterpret_cast<const char8_t*>(name.c_str()));
    }
    static Bytes readBytes(const fs::path& p)
    {
        std::ifstream in(p, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    static void writeBytes(const fs::path& p, const Bytes& b)
    {
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }
    std::vector<std::string> entries() const
    {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) {
            const std::u8string n = e.path().filename().u8string();
            names.emplace_back(reinterpret_cast<const char*>(n.data()), n.size());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    static FtpClientUnitParam record(std::uint8_t fill)
    {
        FtpClientUnitParam rec = defaultRecord();
        std::memset(&rec.serverBlock, fill, 16);
        return rec;
    }

    test::ScratchDir scratch_;
    const fs::path dir_ = scratch_.root();
};

TEST_F(WindowsFiles, WriteReplaceAndReadBack)
{
    for (const char* name : {"unit.fcb", "单元 1.fcb"}) {
        const fs::path file = at(name);
        ASSERT_EQ(writeSettingsFile(file, record(0x11)), kFileOk) << name;
        ASSERT_EQ(writeSettingsFile(file, record(0x22)), kFileOk) << name;
        FtpClientUnitParam back{};
        ASSERT_EQ(readSettingsFile(file, back), kFileOk) << name;
        const FtpClientUnitParam want = record(0x22);
        EXPECT_EQ(std::memcmp(&back, &want, sizeof back), 0) << name;
    }
    EXPECT_EQ(entries(), (std::vector<std::string>{"unit.fcb", "单元 1.fcb"})) << "no temporary file is left";
}

TEST_F(WindowsFiles, AFileNamedFromTheCurrentFolderIsReplaced)
{
    const fs::path before = fs::current_path();
    fs::current_path(dir_);
    const fs::path file(u8"单元 2.fcb");
    const int first = writeSettingsFile(file, record(0x11));
    const int second = writeSettingsFile(file, record(0x22));
    FtpClientUnitParam back{};
    const int read = readSettingsFile(file, back);
    fs::current_path(before);
    EXPECT_EQ(first, kFileOk);
    EXPECT_EQ(second, kFileOk) << "the existing file is replaced";
    ASSERT_EQ(read, kFileOk);
    const FtpClientUnitParam want = record(0x22);
    EXPECT_EQ(std::memcmp(&back, &want, sizeof back), 0);
    EXPECT_EQ(entries(), (std::vector<std::string>{"单元 2.fcb"})) << "no temporary file is left";
}

TEST_F(WindowsFiles, ReaderResults)
{
    FtpClientUnitParam buffer{};
    EXPECT_EQ(readSettingsFile(at("missing.fcb"), buffer), kFileOpenFailed);
    fs::create_directory(at("folder.fcb"));
    EXPECT_EQ(readSettingsFile(at("folder.fcb"), buffer), kFileOpenFailed);
    writeBytes(at("short.fcb"), Bytes(100, 1));
    EXPECT_EQ(readSettingsFile(at("short.fcb"), buffer), kFileWrongSize);
    writeBytes(at("long.fcb"), Bytes(kSettingsFileSize + 1, 1));
    EXPECT_EQ(readSettingsFile(at("long.fcb"), buffer), kFileWrongSize);
    writeBytes(at("head.fcb"), Bytes(kSettingsFileSize, 1));
    EXPECT_EQ(readSettingsFile(at("head.fcb"), buffer), kFileError);
}

TEST_F(WindowsFiles, RefusedTargetsKeepWhatWasThere)
{
    EXPECT_EQ(writeSettingsFile(at("no-such-folder/unit.fcb"), record(1)), kFileOpenFailed);
    fs::create_directory(at("folder.fcb"));
    EXPECT_EQ(writeSettingsFile(at("folder.fcb"), record(1)), kFileOpenFailed);
    const Bytes old(50, 7);
    writeBytes(at("locked.fcb"), old);
    ASSERT_TRUE(SetFileAttributesW(at("locked.fcb").c_str(), FILE_ATTRIBUTE_READONLY));
    const SettingsFileBytes bytes = encodeSettingsFile(record(1));
    EXPECT_EQ(replaceFile(at("locked.fcb"), bytes), ReplaceResult::OpenFailed);
    EXPECT_EQ(errno, EACCES);
    SetFileAttributesW(at("locked.fcb").c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(readBytes(at("locked.fcb")), old);
    EXPECT_EQ(entries(), (std::vector<std::string>{"folder.fcb", "locked.fcb"}));
}

// Wine keeps no access lists on the Linux files it stands for.
bool underWine() { return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr; }

TEST_F(WindowsFiles, NewFileGrantsItsOwnerAloneAndAProtectedList)
{
    if (underWine()) GTEST_SKIP() << "Wine keeps no file access lists";
    ASSERT_EQ(writeSettingsFile(at("unit.fcb"), record(1)), kFileOk);
    PACL dacl = nullptr;
    PSECURITY_DESCRIPTOR sd = nullptr;
    ASSERT_EQ(GetNamedSecurityInfoW(at("unit.fcb").c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION,
                                    nullptr, nullptr, &dacl, nullptr, &sd),
              static_cast<DWORD>(ERROR_SUCCESS));
    ASSERT_NE(dacl, nullptr);
    const win32::UserSid user = win32::currentUserSid();
    ASSERT_NE(user.sid(), nullptr);
    EXPECT_EQ(dacl->AceCount, 1);
    void* ace = nullptr;
    ASSERT_TRUE(GetAce(dacl, 0, &ace));
    auto* allowed = static_cast<ACCESS_ALLOWED_ACE*>(ace);
    EXPECT_EQ(allowed->Header.AceType, ACCESS_ALLOWED_ACE_TYPE);
    EXPECT_TRUE(EqualSid(reinterpret_cast<PSID>(&allowed->SidStart), user.sid()));
    LocalFree(sd);
}

TEST_F(WindowsFiles, SaveRemovesTempFilesOfWritersThatAreGone)
{
    // A process id that no process has: a child that has ended and been closed.
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    std::wstring command = L"cmd.exe /c exit 0";
    ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                               nullptr, &si, &pi));
    WaitForSingleObject(pi.hProcess, 10000);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    const std::string gone = std::to_string(pi.dwProcessId);
    const std::string stale = ".unit.fcb." + gone + ".1f2e.0.tmp";
    const std::string mine = ".unit.fcb." + std::to_string(GetCurrentProcessId()) + ".1f2e.0.tmp";
    const std::string lookalike = ".unit.fcb." + gone + ".tmp";
    for (const std::string& n : {stale, mine, lookalike}) writeBytes(at(n), Bytes(3, 1));

    ASSERT_EQ(writeSettingsFile(at("unit.fcb"), record(1)), kFileOk);
    std::vector<std::string> kept{"unit.fcb", mine, lookalike};
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(entries(), kept);
    EXPECT_EQ(tempFileWriter(tempFileName("unit.fcb")), static_cast<long>(GetCurrentProcessId()));
}

} // namespace
} // namespace wexftp
