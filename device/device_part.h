// The device part of a file transfer entry: the checks the device panel runs
// when the entry dialog's OK is pressed, and how the panel's controls are
// written into the entry.
#pragma once

#include "WexFTPClient.h"
#include "device/device_entry.h"
#include "device/device_types.h"
#include "model/entry_flags.h"
#include "rules/message.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace wexftp::device {

// What the panel's controls hold.
struct DevicePart {
    EntryControls send;
    EntryControls reference;
    std::optional<std::uint8_t> dataFormat; // item data of the selected format
    std::string_view wordCountText;
    std::string_view continuousCountText;
    std::string_view sendFileName;
    FileNameOptions fileNameOptions; // the checked boxes
};

// The checks in their order; the first refusal with its message and field
// (a device field: the entry's number box, or its label list while shown).
// previewText: the send file name as the preview shows it.
std::optional<rules::Refusal> checkDevicePart(DeviceEntry& send, DeviceEntry& reference,
                                              const DevicePart& part, std::string_view destinationFullPath,
                                              std::string_view previewText);

// Writes the part into the entry, after a successful check. The reference
// device stays as it is unless its value goes into the file name.
void storeDevicePart(FtpFileTransSetting& e, DeviceEntry& send, DeviceEntry& reference,
                     const DevicePart& part);

// The continuous count box of a stored entry: a count of 0 shows as 1.
std::int64_t loadedContinuousCount(std::uint16_t stored);

} // namespace wexftp::device
