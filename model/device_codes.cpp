#include "model/device_codes.h"

namespace wexftp {

namespace {
constexpr std::uint8_t kHostZero = 0x30;
constexpr std::uint8_t kHostDollar = 0x24;
constexpr std::uint8_t kLibZero = 19;
constexpr std::uint8_t kLibDollar = 4;

// Both device type bytes (offsets 508 and 534) of a transfer entry.
template <std::uint8_t (*convert)(std::uint8_t)> void convertEntry(FtpFileTransSetting& e)
{
    e.deviceType = convert(e.deviceType);
    e.referenceDeviceType = convert(e.referenceDeviceType);
}

template <std::uint8_t (*convert)(std::uint8_t)> void convertEntries(FtpClientUnitParam& rec)
{
    for (auto& e : rec.fileTransBlock.entries) convertEntry<convert>(e);
}
} // namespace

std::uint8_t hostToLibraryDeviceCode(std::uint8_t code)
{
    // Other codes pass through, so repeating the conversion changes nothing: 0x30 becomes 19, and
    // 19 stays 19.
    if (code == kHostZero) return kLibZero;
    if (code == kHostDollar) return kLibDollar;
    return code;
}

std::uint8_t libraryToHostDeviceCode(std::uint8_t code)
{
    if (code == kLibZero) return kHostZero;
    if (code == kLibDollar) return kHostDollar;
    return code;
}

void convertHostToLibrary(FtpFileTransSetting& e) { convertEntry<hostToLibraryDeviceCode>(e); }
void convertHostToLibrary(FtpClientUnitParam& rec) { convertEntries<hostToLibraryDeviceCode>(rec); }
void convertLibraryToHost(FtpClientUnitParam& rec) { convertEntries<libraryToHostDeviceCode>(rec); }

} // namespace wexftp
