// The Win32 steps of a safe replace.
#include "file/replace_steps.h"

#include "file/temp_files.h"
#include "file/win32/owner_only.h"
#include "file/win32/win32_file.h"

#include <cerrno>
#include <string>
#include <system_error>
#include <vector>

namespace wexftp::replace_steps {

namespace fs = std::filesystem;

namespace {

HANDLE handleOf(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

// The system's error in errno; false, for the step that failed.
bool failed()
{
    errno = win32::errnoOfLastError();
    return false;
}

ReplaceResult openFailed()
{
    errno = win32::errnoOfLastError();
    return ReplaceResult::OpenFailed;
}

fs::path widePath(const std::string& utf8)
{
    return fs::path(reinterpret_cast<const char8_t*>(utf8.c_str()));
}

std::string utf8(const fs::path& p)
{
    const std::u8string text = p.u8string();
    return std::string(reinterpret_cast<const char*>(text.data()), text.size());
}

// The path a reparse point (a symbolic link, a junction) finally names.
ReplaceResult finalPath(Target& target)
{
    const win32::FileHandle named(CreateFileW(target.path.c_str(), 0,
                                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!named.valid()) {
        errno = GetLastError() == ERROR_CANT_RESOLVE_FILENAME ? ELOOP : ENOENT;
        return ReplaceResult::BrokenLink;
    }
    std::vector<wchar_t> final(MAX_PATH);
    for (;;) {
        const DWORD n = GetFinalPathNameByHandleW(named.get(), final.data(), static_cast<DWORD>(final.size()),
                                                  FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (n == 0) return openFailed();
        if (n < final.size()) {
            target.path = fs::path(std::wstring(final.data(), n));
            return ReplaceResult::Ok;
        }
        final.resize(n + 1);
    }
}

} // namespace

// A link that leads in a loop or to no file is refused, as on other systems.
ReplaceResult resolve(const fs::path& requested, Target& target)
{
    // The full path: Wine's ReplaceFileW fails on names relative to the current folder.
    std::error_code ec;
    target.path = fs::absolute(requested, ec);
    if (ec) target.path = requested;
    DWORD attributes = GetFileAttributesW(target.path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        if (GetLastError() == ERROR_FILE_NOT_FOUND) return ReplaceResult::Ok; // a new file
        return openFailed();
    }
    target.exists = true;
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        if (const ReplaceResult r = finalPath(target); r != ReplaceResult::Ok) return r;
        attributes = GetFileAttributesW(target.path.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES) return openFailed();
    }
    target.attributes = attributes;
    return ReplaceResult::Ok;
}

// The read-only attribute and the access list both answer, so nothing is
// written where the save would fail.
int writeRefusal(const Target& target)
{
    if ((target.attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return EISDIR;
    if ((target.attributes & FILE_ATTRIBUTE_READONLY) != 0) return EACCES;
    const win32::FileHandle probe(CreateFileW(target.path.c_str(), GENERIC_WRITE,
                                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    return probe.valid() ? 0 : win32::errnoOfLastError();
}

Place placeOf(const Target& target)
{
    const fs::path folder = target.path.parent_path();
    return {folder.empty() ? std::string(".") : utf8(folder), utf8(target.path.filename())};
}

// Whatever the folder would give a new file, the passwords in it are no one else's.
NewFile NewFile::createBeside(const Place& place)
{
    const win32::OwnedSecurityDescriptor sd = win32::ownerOnlySecurityDescriptor();
    if (!sd) {
        errno = EACCES;
        return NewFile(kNone, {});
    }
    SECURITY_ATTRIBUTES sa{sizeof sa, sd.get(), FALSE};
    const fs::path folder = widePath(place.folder);
    for (int attempt = 0; attempt < 16; ++attempt) {
        const fs::path created = folder / widePath(tempFileName(place.name));
        const HANDLE file =
            CreateFileW(created.c_str(), GENERIC_WRITE, 0, &sa, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE)
            return NewFile(reinterpret_cast<std::intptr_t>(file), utf8(created));
        if (GetLastError() != ERROR_FILE_EXISTS) {
            errno = win32::errnoOfLastError();
            return NewFile(kNone, {});
        }
    }
    errno = EEXIST;
    return NewFile(kNone, {});
}

NewFile::~NewFile()
{
    if (valid()) CloseHandle(handleOf(handle_));
}

// putInPlace's ReplaceFileW gives the new file the old one's access list and attributes.
void NewFile::takeOver(const Target&) {}

bool NewFile::write(std::span<const std::uint8_t> bytes)
{
    while (!bytes.empty()) {
        const DWORD chunk = bytes.size() > 0x40000000u ? 0x40000000u : static_cast<DWORD>(bytes.size());
        DWORD n = 0;
        if (!WriteFile(handleOf(handle_), bytes.data(), chunk, &n, nullptr) || n == 0) return failed();
        bytes = bytes.subspan(n);
    }
    return true;
}

bool NewFile::flush() { return FlushFileBuffers(handleOf(handle_)) || failed(); }

bool NewFile::close() { return CloseHandle(handleOf(std::exchange(handle_, kNone))) || failed(); }

// An existing target is replaced with ReplaceFileW; a new one is moved in,
// keeping its owner-only access list.
bool putInPlace(const NewFile& file, const Target& target)
{
    const fs::path temp = widePath(file.path());
    if (target.exists &&
        ReplaceFileW(target.path.c_str(), temp.c_str(), nullptr,
                     REPLACEFILE_IGNORE_MERGE_ERRORS | REPLACEFILE_IGNORE_ACL_ERRORS, nullptr, nullptr))
        return true;
    // Gone since it was looked at: the new file takes its place as a new one.
    if (target.exists && GetLastError() != ERROR_FILE_NOT_FOUND) return failed();
    return MoveFileExW(temp.c_str(), target.path.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) ||
           failed();
}

void removeNewFile(const NewFile& file) { DeleteFileW(widePath(file.path()).c_str()); }

} // namespace wexftp::replace_steps
