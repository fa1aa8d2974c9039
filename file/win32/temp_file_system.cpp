#include "file/temp_file_system.h"

#include "file/temp_files.h"
#include "file/win32/owner_only.h"

#include <filesystem>
#include <memory>

#include <aclapi.h>
#include <windows.h>

namespace wexftp {

namespace {

struct FindCloser {
    void operator()(HANDLE h) const { FindClose(h); }
};

struct LocalFreer {
    void operator()(void* p) const { LocalFree(p); }
};

// Gone: no such process, or one that has ended and is only held open. A
// process this user may not look at keeps its file.
bool writerIsGone(long pid)
{
    HANDLE process =
        OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(pid));
    if (!process) return GetLastError() == ERROR_INVALID_PARAMETER;
    const bool ended = WaitForSingleObject(process, 0) == WAIT_OBJECT_0;
    CloseHandle(process);
    return ended;
}

bool ownedBy(const std::filesystem::path& file, PSID user)
{
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR sd = nullptr;
    if (GetNamedSecurityInfoW(file.c_str(), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr,
                              nullptr, nullptr, &sd) != ERROR_SUCCESS)
        return false;
    const std::unique_ptr<void, LocalFreer> held(sd);
    return owner && EqualSid(owner, user);
}

} // namespace

long ownProcessId() { return static_cast<long>(GetCurrentProcessId()); }

void removeStaleTempFilesIn(const std::string& folder)
{
    const std::filesystem::path dir(reinterpret_cast<const char8_t*>(folder.empty() ? "." : folder.c_str()));
    const std::wstring pattern = (dir / L".*.tmp").native();
    WIN32_FIND_DATAW found{};
    HANDLE first =
        FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
    if (first == INVALID_HANDLE_VALUE) return;
    const std::unique_ptr<void, FindCloser> search(first);
    const win32::UserSid user = win32::currentUserSid();
    if (!user.sid()) return;
    const long self = ownProcessId();
    do {
        if ((found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0)
            continue;
        const std::filesystem::path file = dir / found.cFileName;
        const std::u8string name = std::filesystem::path(found.cFileName).u8string();
        const long writer =
            tempFileWriter(std::string_view(reinterpret_cast<const char*>(name.data()), name.size()));
        if (writer == 0 || writer == self || !writerIsGone(writer)) continue;
        if (!ownedBy(file, user.sid())) continue;
        DeleteFileW(file.c_str());
    } while (FindNextFileW(first, &found));
}

} // namespace wexftp
