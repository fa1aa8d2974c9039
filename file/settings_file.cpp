/*
 * Converts a unit settings record to and from the fixed-size image of a settings file, and moves
 * that image to and from the disk. Encoding and decoding work on memory alone; the write and read
 * functions wrap them around replaceFile and readRegularFile and translate those results into the
 * integer codes the settings window expects. Exceptions end there too, as kFileError. The dialog
 * texts at the end come from the string table.
 */
#include "file/settings_file.h"

#include "file/read_file.h"
#include "file/replace_file.h"
#include "res/ids.h"
#include "text/string_table.h"

#include <cstring>
#include <string_view>
#include <vector>

namespace wexftp {

namespace {

// The explicit length keeps the trailing NUL as part of the eight compared and written bytes.
constexpr std::string_view kMagic{"FCBFILE\0", 8};
constexpr std::uint32_t kFileHeadValue = 1;
constexpr std::uint8_t kFileHeadKind = 2;
constexpr std::uint16_t kDataHeadValue = 1;
constexpr std::uint32_t kDataHeadLength = 10248;
constexpr std::uint32_t kDataHeadCount = 1;

// Ties the layout to the record type: 58 + 10264 = 10322, so a member or padding change that
// alters the record's size stops the build instead of changing the file format.
static_assert(kSettingsFileRecordOffset + sizeof(FtpClientUnitParam) == kSettingsFileSize);
static_assert(kDataHeadReservedOffset + kDataHeadReservedSize == kSettingsFileRecordOffset);

template <class T> void put(SettingsFileBytes& bytes, std::size_t offset, T value)
{
    // Copied bytewise because fields such as the u32 at offset 18 are not aligned. The value keeps
    // the machine's own byte order, and nothing checks that offset plus size stays inside the
    // array.
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

template <class T> T get(std::span<const std::uint8_t> bytes, std::size_t offset)
{
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

SettingsFileDialog dialogValues(bool confirmOverwrite)
{
    SettingsFileDialog d;
    d.filterDescription = loadString(sid::kSettingsFileDescription);
    d.defaultExtension = loadString(sid::kSettingsFileExtension);
    d.filterPattern = "*" + d.defaultExtension;
    // A description D with an extension .x gives "D|*.x|".
    d.filter = d.filterDescription + "|" + d.filterPattern + "|";
    d.confirmOverwrite = confirmOverwrite;
    return d;
}

} // namespace

SettingsFileBytes encodeSettingsFile(const FtpClientUnitParam& record)
{
    // Zero-filled first, so the reserved bytes 13 to 15 and 26 to 57 are written as zeros.
    SettingsFileBytes bytes{};
    std::memcpy(bytes.data(), kMagic.data(), kMagic.size());
    put(bytes, kFileHeadValueOffset, kFileHeadValue);
    put(bytes, kFileHeadKindOffset, kFileHeadKind);
    put(bytes, kDataHeadValueOffset, kDataHeadValue);
    put(bytes, kDataHeadLengthOffset, kDataHeadLength);
    put(bytes, kDataHeadCountOffset, kDataHeadCount);
    std::memcpy(bytes.data() + kSettingsFileRecordOffset, &record, sizeof record);
    return bytes;
}

int decodeSettingsFile(std::span<const std::uint8_t> bytes, FtpClientUnitParam& buffer)
{
    // Has to come before the head is looked at: the reads below use fixed offsets without a bounds
    // check.
    if (bytes.size() != kSettingsFileSize) return kFileWrongSize;
    const bool headOk = std::memcmp(bytes.data(), kMagic.data(), kMagic.size()) == 0 &&
                        get<std::uint32_t>(bytes, kFileHeadValueOffset) == kFileHeadValue &&
                        bytes[kFileHeadKindOffset] == kFileHeadKind;
    if (!headOk) return kFileError;
    // Copied last, so a refused file leaves the caller's buffer untouched.
    std::memcpy(&buffer, bytes.data() + kSettingsFileRecordOffset, sizeof buffer);
    return kFileOk;
}

int writeSettingsFile(const std::filesystem::path& path, const FtpClientUnitParam& record)
{
    try {
        const SettingsFileBytes bytes = encodeSettingsFile(record);
        switch (replaceFile(path, bytes)) {
        case ReplaceResult::Ok:
            return kFileOk;
        case ReplaceResult::OpenFailed:
        case ReplaceResult::BrokenLink:
            return kFileOpenFailed;
        case ReplaceResult::WriteFailed:
            return kFileError;
        }
    } catch (...) {
    }
    return kFileError;
}

int readSettingsFile(const std::filesystem::path& path, FtpClientUnitParam& buffer)
{
    try {
        std::vector<std::uint8_t> bytes;
        // The limit is the exact file size, so a longer file is refused before it is read, while a
        // shorter one is read and then refused by decodeSettingsFile; both give kFileWrongSize.
        switch (readRegularFile(path, kSettingsFileSize, bytes)) {
        case ReadFileResult::Ok:
            return decodeSettingsFile(bytes, buffer);
        case ReadFileResult::OpenFailed:
            return kFileOpenFailed;
        case ReadFileResult::TooLarge:
            return kFileWrongSize;
        // Leaves the switch for the return at the end, which a caught exception reaches as well.
        case ReadFileResult::ReadFailed:
            break;
        }
    } catch (...) {
    }
    return kFileError;
}

SettingsFileDialog settingsFileSaveDialog() { return dialogValues(true); }
SettingsFileDialog settingsFileOpenDialog() { return dialogValues(false); }

} // namespace wexftp
