// The logic of one device entry (type combo, number box with spin, label
// button and label list): reading what the controls hold, the number box
// text, the spin target and the label list. Everything about devices comes
// from the host services.
#pragma once

#include "WexFTPClient.h"
#include "host/host_services.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wexftp::device {

struct Device {
    std::uint8_t type = 0;
    std::uint32_t number = 0;

    friend bool operator==(const Device&, const Device&) = default;
};

// What the entry's controls hold when it is read.
struct EntryControls {
    std::uint8_t type = 0;       // item data of the type combo's current item
    std::string_view numberText; // number box, code-page bytes
    bool labelShown = false;     // label button pressed: the label list replaces the number box
    std::optional<std::uint32_t> selectedLabel; // item data of the selected label, if any
};

// The result of a read: whether the device is valid, and the device the read
// produced, which a failed read may still have (a number out of range).
struct DeviceRead {
    bool ok = false;
    std::optional<Device> device;

    std::uint32_t number() const { return device ? device->number : 0; }
};

struct LabelItem {
    std::string text;
    std::uint32_t number = 0;

    friend bool operator==(const LabelItem&, const LabelItem&) = default;
};

// A reference as ParseDevText and OffsetDev get it: type 63, the rest zero.
FtpDevRef presetDevRef();

// The number box holds only hexadecimal digits (an empty box passes).
bool isHexDigitText(std::string_view text);
// Decimal digits only, at least one, within 32 bits.
std::optional<std::uint32_t> readDecimalNumber(std::string_view text);

class DeviceEntry {
public:
    DeviceEntry(const FtpHostServices& services, bool notation) : services_(services), notation_(notation) {}

    const FtpHostServices& services() const { return services_; }
    bool notation() const { return notation_; }
    // The number of the last read: its number after a success, else the
    // smallest number of the type's range.
    std::uint32_t remembered() const { return remembered_; }
    void remember(std::uint32_t number) { remembered_ = number; }

    // The type's range; 0 .. 0 when the host gives none.
    DevRange range(std::uint8_t type) const;
    // The name the type combo shows: the alternative name in that notation.
    std::string typeName(std::uint8_t type) const;
    // The text the number box shows for a device.
    std::string numberText(std::uint8_t type, std::uint32_t number) const;

    // Reads the controls and updates the remembered number.
    DeviceRead read(const EntryControls& controls);
    // The range update with apply: the remembered number clamped into the
    // type's range, remembered and returned for the number box.
    std::uint32_t clampRemembered(std::uint8_t type);

    // The device the number box shows after the spin asks for steps.
    Device spinTarget(const EntryControls& controls, std::int64_t steps);

    // Labels of the type's label type that lie in both ranges, ascending by
    // number, one per number.
    std::vector<LabelItem> labels(std::uint8_t type) const;
    // The first label of the remembered number.
    std::optional<std::size_t> rememberedLabel(const std::vector<LabelItem>& labels) const;

private:
    DeviceRead readUnchecked(const EntryControls& controls) const;

    const FtpHostServices& services_;
    bool notation_;
    std::uint32_t remembered_ = 0;
};

} // namespace wexftp::device
