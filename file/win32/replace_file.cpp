#include "file/replace_file.h"

#include "file/temp_files.h"
#include "file/win32/owner_only.h"
#include "file/win32/win32_file.h"

#include <cerrno>
#include <string>
#include <vector>

namespace wexftp {

namespace fs = std::filesystem;

namespace {

struct Target {
    fs::path path;
    bool exists = false;
    DWORD attributes = 0;
};

ReplaceResult refused(int why)
{
    errno = why;
    return ReplaceResult::OpenFailed;
}

// Follows a symbolic link (or junction) to the file it names; one that leads
// in a loop or to no file is refused, as on other systems.
ReplaceResult resolve(const fs::path& requested, Target& target)
{
    // The full path: Wine's ReplaceFileW fails on names relative to the current folder.
    std::error_code ec;
    target.path = fs::absolute(requested, ec);
    if (ec) target.path = requested;
    target.attributes = GetFileAttributesW(target.path.c_str());
    if (target.attributes == INVALID_FILE_ATTRIBUTES) {
        if (GetLastError() == ERROR_FILE_NOT_FOUND) return ReplaceResult::Ok; // a new file
        return refused(win32::errnoOfLastError());
    }
    target.exists = true;
    if ((target.attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) return ReplaceResult::Ok;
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
        if (n == 0) return refused(win32::errnoOfLastError());
        if (n < final.size()) {
            target.path = fs::path(std::wstring(final.data(), n));
            break;
        }
        final.resize(n + 1);
    }
    target.attributes = GetFileAttributesW(target.path.c_str());
    if (target.attributes == INVALID_FILE_ATTRIBUTES) return refused(win32::errnoOfLastError());
    return ReplaceResult::Ok;
}

// Whether the target may be opened for writing: the read-only attribute and
// the access list both answer, so nothing is written where the save would fail.
bool mayWrite(const Target& target)
{
    if ((target.attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        errno = EACCES;
        return false;
    }
    const win32::FileHandle probe(CreateFileW(target.path.c_str(), GENERIC_WRITE,
                                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (probe.valid()) return true;
    errno = win32::errnoOfLastError();
    return false;
}

std::string utf8(const fs::path& p)
{
    const std::u8string text = p.u8string();
    return std::string(reinterpret_cast<const char*>(text.data()), text.size());
}

// A new, empty file beside the target that only this user may open: whatever
// the folder would give a new file, the passwords in it are no one else's.
win32::FileHandle createBeside(const fs::path& folder, const std::string& name, fs::path& created)
{
    const win32::OwnedSecurityDescriptor sd = win32::ownerOnlySecurityDescriptor();
    if (!sd) {
        errno = EACCES;
        return win32::FileHandle(INVALID_HANDLE_VALUE);
    }
    SECURITY_ATTRIBUTES sa{sizeof sa, sd.get(), FALSE};
    for (int attempt = 0; attempt < 16; ++attempt) {
        created = folder / fs::path(reinterpret_cast<const char8_t*>(tempFileName(name).c_str()));
        win32::FileHandle file(
            CreateFileW(created.c_str(), GENERIC_WRITE, 0, &sa, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (file.valid() || GetLastError() != ERROR_FILE_EXISTS) {
            if (!file.valid()) errno = win32::errnoOfLastError();
            return file;
        }
    }
    errno = EEXIST;
    return win32::FileHandle(INVALID_HANDLE_VALUE);
}

bool writeAll(HANDLE file, std::span<const std::uint8_t> bytes)
{
    while (!bytes.empty()) {
        const DWORD chunk = bytes.size() > 0x40000000u ? 0x40000000u : static_cast<DWORD>(bytes.size());
        DWORD n = 0;
        if (!WriteFile(file, bytes.data(), chunk, &n, nullptr) || n == 0) return false;
        bytes = bytes.subspan(n);
    }
    return true;
}

// Puts the written file in the target's place. An existing target is replaced
// with ReplaceFileW, which gives the new file the old one's access list and
// attributes; a new one is moved in, keeping its owner-only access list.
bool putInPlace(const fs::path& temp, const Target& target)
{
    if (target.exists &&
        ReplaceFileW(target.path.c_str(), temp.c_str(), nullptr,
                     REPLACEFILE_IGNORE_MERGE_ERRORS | REPLACEFILE_IGNORE_ACL_ERRORS, nullptr, nullptr))
        return true;
    // Gone since it was looked at: the new file takes its place as a new one.
    if (target.exists && GetLastError() != ERROR_FILE_NOT_FOUND) return false;
    return MoveFileExW(temp.c_str(), target.path.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

} // namespace

ReplaceResult replaceFile(const fs::path& requested, std::span<const std::uint8_t> bytes,
                          TempFileWatch* watch)
{
    if (requested.filename().empty()) return refused(EISDIR);
    Target target;
    if (const ReplaceResult r = resolve(requested, target); r != ReplaceResult::Ok) return r;
    if (target.exists && (target.attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return refused(EISDIR);
    if (target.exists && !mayWrite(target)) return refused(errno);

    fs::path folder = target.path.parent_path();
    if (folder.empty()) folder = ".";
    // Before the new file is made: stale files may be what fills the disk.
    removeStaleTempFiles(utf8(folder));
    fs::path temp;
    win32::FileHandle file = createBeside(folder, utf8(target.path.filename()), temp);
    if (!file.valid()) {
        if (errno == ENOENT) return refused(ENOENT);
        return ReplaceResult::OpenFailed;
    }
    const std::string tempText = utf8(temp);
    if (watch) watch->created(tempText.c_str());

    bool done = writeAll(file.get(), bytes) && FlushFileBuffers(file.get());
    int why = done ? 0 : win32::errnoOfLastError();
    if (!file.close() && done) {
        done = false;
        why = win32::errnoOfLastError();
    }
    if (done && !putInPlace(temp, target)) {
        done = false;
        why = win32::errnoOfLastError();
    }
    if (!done) DeleteFileW(temp.c_str());
    if (watch) watch->gone();
    if (done) return ReplaceResult::Ok;
    errno = why;
    return ReplaceResult::WriteFailed;
}

} // namespace wexftp
