// The host's service table: fetched once from the host's resolver, then asked
// for everything the library needs to know about PLC devices. Each call checks
// its slot and gives the safe answer of the public header when the host did
// not offer the service.
#pragma once

#include "WexFTPClient.h"
#include "text/device_words.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wexftp {

struct DevRange {
    std::uint32_t smallest = 0;
    std::uint32_t largest = 0;
};

class FtpHostServices final : public DeviceWords {
public:
    // Asks the resolver for services 1 to 21 in order, storing each answer at
    // once and stopping at the first null one (later slots keep their values).
    void fill(FtpHostResolver resolver);
    void clear();
    bool has(int serviceNumber) const;
    std::intptr_t slot(int serviceNumber) const;

    const FtpDevLabelTable* devLabelTable(std::uint8_t labelType, std::intptr_t labelContext) const;
    std::string devTypeComment(std::uint8_t type) const;
    std::string devTypeName(std::uint8_t type) const;
    std::string formatDev(std::uint8_t type, std::uint32_t number) const;
    void offsetDev(FtpDevRef& ref, std::int32_t steps) const;
    std::uint8_t labelDevType(std::uint8_t type) const;
    std::optional<DevRange> devRange(std::uint8_t type) const;
    bool isBitDev(std::uint8_t type) const override;
    bool hasWordFormats(std::uint8_t type) const;
    bool isDoubleWordDev(std::uint8_t type) const;
    std::intptr_t labelContext() const;
    std::string devTypeAltName(std::uint8_t type) const;
    std::string formatDevText(std::int32_t hostContext, std::uint8_t type, std::uint32_t number) const;
    // The host's own text, without a copy: valid only until the host is called again.
    std::string_view formatDevTextView(std::int32_t hostContext, std::uint8_t type,
                                       std::uint32_t number) const override;
    std::string formatDevNumberAlt(std::uint8_t type, std::uint32_t number) const;
    // ParseDevText(text, ref, value preset -975, 1, 1); true when ref was filled.
    bool parseDevText(const std::string& text, FtpDevRef& ref) const;

private:
    std::array<std::intptr_t, FTP_SVC_LAST + 1> slots_{};
};

// The process-wide table that dllFTPClientSetGFunction fills.
FtpHostServices& hostServices();

} // namespace wexftp
