// What the host says about a device type that the counts depend on.
#pragma once

#include "host/host_services.h"

#include <cstdint>

namespace wexftp::device {

struct DeviceKind {
    bool bit = false;        // no data format and no word count apply
    bool doubleWord = false; // two words per device number

    friend bool operator==(const DeviceKind&, const DeviceKind&) = default;
};

inline DeviceKind deviceKind(const FtpHostServices& services, std::uint8_t type)
{
    return {services.isBitDev(type), services.isDoubleWordDev(type)};
}

// Two words per number count only for a device that has words at all.
inline bool countsDoubleWords(DeviceKind kind) { return kind.doubleWord && !kind.bit; }

} // namespace wexftp::device
