// Settings file (.fcb): one unit settings record behind a 16-byte file head
// and a 42-byte data head, 10322 bytes in all.
#pragma once

#include "WexFTPClient.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace wexftp {

// Result codes of the writer and the reader, as the settings window expects them.
enum : int {
    kFileOk = 0,
    kFileError = 1,        // writing or reading failed, or the heads are not a settings file's
    kFileOpenFailed = 4,   // the file could not be opened
    kFileWrongSize = 11,   // reader only: the file is not 10322 bytes long
    kFileCancelled = 1223, // the user cancelled the file dialog (returned by the window's caller)
};

inline constexpr std::size_t kSettingsFileSize = 10322;
inline constexpr std::size_t kSettingsFileRecordOffset = 58;

// Places in the heads: the file head fills bytes 0 to 15, the data head 16 to 57.
inline constexpr std::size_t kFileHeadValueOffset = 8;     // u32
inline constexpr std::size_t kFileHeadKindOffset = 12;     // u8
inline constexpr std::size_t kFileHeadReservedOffset = 13; // kFileHeadReservedSize bytes
inline constexpr std::size_t kFileHeadReservedSize = 3;
inline constexpr std::size_t kDataHeadValueOffset = 16;    // u16
inline constexpr std::size_t kDataHeadLengthOffset = 18;   // u32
inline constexpr std::size_t kDataHeadCountOffset = 22;    // u32
inline constexpr std::size_t kDataHeadReservedOffset = 26; // kDataHeadReservedSize bytes
inline constexpr std::size_t kDataHeadReservedSize = 32;

using SettingsFileBytes = std::array<std::uint8_t, kSettingsFileSize>;

SettingsFileBytes encodeSettingsFile(const FtpClientUnitParam& record);
// Checks the size and the file head (magic "FCBFILE" + NUL, value 1, kind 2);
// the data head and the record are taken as they are. buffer is written only
// when the result is kFileOk.
int decodeSettingsFile(std::span<const std::uint8_t> bytes, FtpClientUnitParam& buffer);

// Writes record to path: kFileOk, kFileOpenFailed or kFileError. A file that
// was there before stays untouched unless every byte of the new one was written.
int writeSettingsFile(const std::filesystem::path& path, const FtpClientUnitParam& record);
// Reads path into buffer: kFileOk, kFileOpenFailed, kFileWrongSize or kFileError.
// buffer is written only when the result is kFileOk.
int readSettingsFile(const std::filesystem::path& path, FtpClientUnitParam& buffer);

// What the save and open dialogs for settings files show, in the code page.
struct SettingsFileDialog {
    std::string filterDescription; // sid::kSettingsFileDescription
    std::string filterPattern;     // "*" + sid::kSettingsFileExtension
    std::string filter;            // description "|*" extension "|"
    std::string defaultExtension;  // sid::kSettingsFileExtension
    bool confirmOverwrite = false; // the save dialog asks before replacing a file
};
SettingsFileDialog settingsFileSaveDialog();
SettingsFileDialog settingsFileOpenDialog();

} // namespace wexftp
