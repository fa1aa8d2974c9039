// What the texts ask about devices: whether a type is a bit device and the
// host's text of a device. The host's service table answers it; the texts need
// nothing else of the host.
#pragma once

#include <cstdint>
#include <string_view>

namespace wexftp {

class DeviceWords {
public:
    virtual ~DeviceWords() = default;
    virtual bool isBitDev(std::uint8_t type) const = 0;
    // The host's own text, without a copy: valid only until the host is called again.
    virtual std::string_view formatDevTextView(std::int32_t hostContext, std::uint8_t type,
                                               std::uint32_t number) const = 0;
};

} // namespace wexftp
