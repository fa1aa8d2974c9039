#include "model/device_codes.h"

namespace wexftp {

namespace {
constexpr std::uint8_t kHostZero = 0x30;
constexpr std::uint8_t kHostDollar = 0x24;
constexpr std::uint8_t kLibZero = 19;
constexpr std::uint8_t kLibDollar = 4;
} // namespace

std::uint8_t hostToLibraryDeviceCode(std::uint8_t code)
{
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

void convertHostToLibrary(FtpFileTransSetting& e)
{
    e.deviceType = hostToLibraryDeviceCode(e.deviceType);
    e.referenceDeviceType = hostToLibraryDeviceCode(e.referenceDeviceType);
}

void convertHostToLibrary(FtpClientUnitParam& rec)
{
    for (auto& e : rec.fileTransBlock.entries) convertHostToLibrary(e);
}

void convertLibraryToHost(FtpClientUnitParam& rec)
{
    for (auto& e : rec.fileTransBlock.entries) {
        e.deviceType = libraryToHostDeviceCode(e.deviceType);
        e.referenceDeviceType = libraryToHostDeviceCode(e.referenceDeviceType);
    }
}

} // namespace wexftp
