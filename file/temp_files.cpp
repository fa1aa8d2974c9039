#include "file/temp_files.h"

#include "file/temp_file_system.h"

#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <set>

namespace wexftp {

namespace {

// The value of a field of digits in base, or nothing when it is empty or holds other characters.
bool parseField(std::string_view field, int base, unsigned long long& value)
{
    if (field.empty()) return false;
    const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value, base);
    return ec == std::errc() && end == field.data() + field.size();
}

// Takes the last ".<field>" off name.
bool popField(std::string_view& name, std::string_view& field)
{
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos) return false;
    field = name.substr(dot + 1);
    name = name.substr(0, dot);
    return true;
}

} // namespace

std::string tempFileName(std::string_view targetName)
{
    static std::atomic<unsigned> counter{0};
    const auto ticks =
        static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
    char suffix[64];
    std::snprintf(suffix, sizeof suffix, ".%ld.%llx.%u.tmp", ownProcessId(), ticks, counter++);
    std::string name = ".";
    name += targetName;
    name += suffix;
    return name;
}

long tempFileWriter(std::string_view name)
{
    constexpr std::string_view kTail = ".tmp";
    if (!name.starts_with('.') || !name.ends_with(kTail)) return 0;
    name.remove_prefix(1);
    name.remove_suffix(kTail.size());
    std::string_view counter, ticks, pid;
    unsigned long long value = 0, writer = 0;
    if (!popField(name, counter) || !parseField(counter, 10, value)) return 0;
    if (!popField(name, ticks) || !parseField(ticks, 16, value)) return 0;
    if (!popField(name, pid) || !parseField(pid, 10, writer)) return 0;
    if (name.empty() || writer == 0 || writer > 0x7fffffffULL) return 0;
    return static_cast<long>(writer);
}

void removeStaleTempFiles(const std::string& folder)
{
    // A stale file is only left by a killed writer, so one look per folder and
    // process finds them; scanning the folder on every save would cost more
    // than the save itself in a large folder.
    static std::mutex mutex;
    static std::set<std::string> done;
    {
        const std::lock_guard lock(mutex);
        if (!done.insert(folder).second) return;
    }
    removeStaleTempFilesIn(folder);
}

} // namespace wexftp
