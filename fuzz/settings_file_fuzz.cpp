// Any bytes as a settings file: the reader answers one of its codes, stays in
// bounds, and what it accepts survives a write and a read unchanged.
#include "file/settings_file.h"

#include "model/unit_param.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);
    FtpClientUnitParam buffer = wexftp::defaultRecord();
    const int result = wexftp::decodeSettingsFile(bytes, buffer);
    if (result != wexftp::kFileOk && result != wexftp::kFileError && result != wexftp::kFileWrongSize)
        std::abort();
    if (result != wexftp::kFileOk) {
        if (!wexftp::sameBytes(buffer, wexftp::defaultRecord())) std::abort();
        return 0;
    }
    if (std::memcmp(&buffer, data + wexftp::kSettingsFileRecordOffset, sizeof buffer) != 0) std::abort();
    const wexftp::SettingsFileBytes again = wexftp::encodeSettingsFile(buffer);
    // An accepted file head is the written one up to the three reserved bytes.
    if (std::memcmp(again.data(), data, 13) != 0) std::abort();
    FtpClientUnitParam back;
    if (wexftp::decodeSettingsFile(again, back) != wexftp::kFileOk || !wexftp::sameBytes(back, buffer))
        std::abort();
    return 0;
}
