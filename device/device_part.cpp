/*
 * Turns what the device panel's controls hold into either a refusal or a filled transfer entry.
 * checkDevicePart takes the controls one after another and returns at the first problem, since
 * later steps use values that earlier ones have proved readable. storeDevicePart reads the same
 * controls again and does no range checks of its own, so it belongs after a check that returned no
 * refusal, with the controls unchanged in between. Both treat bit devices apart and look at the
 * reference device only when its value goes into the file name.
 */
#include "device/device_part.h"

#include "device/counts.h"
#include "device/data_formats.h"
#include "model/unit_param.h"
#include "res/ids.h"
#include "rules/messages.h"
#include "rules/transfer_checks.h"

#include <algorithm>
#include <span>
#include <string>

namespace wexftp::device {

namespace {

// The names of the items a list offers, as the refusal of an unlisted one names them.
template <class Name> std::string joinedNames(std::span<const std::uint8_t> codes, Name name)
{
    std::string joined;
    for (const std::uint8_t code : codes) {
        // The separator depends on the text so far, not on a position: names A, B and C give "A,
        // B, C", and an empty list gives an empty string.
        if (!joined.empty()) joined += ", ";
        joined += name(code);
    }
    return joined;
}

bool lists(std::span<const std::uint8_t> codes, std::uint8_t code)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// A stored type the entry's list shows only as an extra item is not stored again.
std::optional<rules::Refusal> unlistedType(const DeviceEntry& entry, RowSet set, std::uint8_t type,
                                           rules::Field field, int fieldNameId)
{
    const auto listed = rowSetTypes(set);
    if (lists(listed, type)) return std::nullopt;
    // Reached only for a refused type; the names come from the entry itself.
    const std::string names = joinedNames(listed, [&](std::uint8_t t) { return entry.typeName(t); });
    return rules::Refusal{rules::unlistedChoiceMessage(fieldNameId, names), field};
}

} // namespace

std::optional<rules::Refusal> checkDevicePart(DeviceEntry& send, DeviceEntry& reference,
                                              const DevicePart& part, std::string_view destinationFullPath,
                                              std::string_view previewText)
{
    using rules::Field;
    using rules::Refusal;
    const std::uint8_t type = part.send.type;
    if (auto refusal =
            unlistedType(send, RowSet::Send, type, Field::SendDeviceType, sid::kSendDeviceTypeField))
        return refusal;
    const DeviceRead sent = send.read(part.send);
    if (!sent.ok) return Refusal{rules::invalidDeviceMessage(), Field::SendDevice};

    const DeviceKind kind = deviceKind(send.services(), type);
    // A bit device skips this step, so an unset format does not refuse it. For other devices the
    // offered list follows from whether the host reports word formats for the type.
    if (!kind.bit) {
        const auto offered = offeredFormats(send.services().hasWordFormats(type));
        if (!part.dataFormat || !lists(offered, *part.dataFormat))
            return Refusal{rules::unlistedChoiceMessage(
                               sid::kDataFormatField,
                               joinedNames(offered, [](std::uint8_t code) { return formatItemText(code); })),
                           Field::DataFormat};
    }
    // The word count is checked against the selected format's own range.
    const CountRange words = wordCountRange(part.dataFormat, kind);
    const auto wordCount = readSignedBox(part.wordCountText);
    // The test for a value comes first because the other two dereference it. Counts below 1 are
    // refused even where the range itself would admit them.
    if (!wordCount || *wordCount < 1 || !words.contains(*wordCount))
        return Refusal{rules::integerRangeMessage(words.lowest, words.highest), Field::WordCount};

    const auto count = readSignedBox(part.continuousCountText);
    if (!count || !kContinuousCountRange.contains(*count))
        return Refusal{
            rules::integerRangeMessage(kContinuousCountRange.lowest, kContinuousCountRange.highest),
            Field::ContinuousCount};

    // Needs the device number and both counts, so it follows their checks. A number that is valid
    // by itself is still refused here when the span starting at it does not fit the type's range.
    if (!spanFits(sent.number(), deviceSpan(*count, *wordCount, kind), send.services().devRange(type)))
        return Refusal{rules::deviceOutOfRangeMessage(), Field::SendDevice};

    // Without this option the reference controls may hold anything, as storeDevicePart does not
    // read them either.
    if (part.fileNameOptions.deviceValue()) {
        if (auto refusal = unlistedType(reference, RowSet::Reference, part.reference.type,
                                        Field::ReferenceDeviceType, sid::kReferenceDeviceTypeField))
            return refusal;
        if (!reference.read(part.reference).ok)
            return Refusal{rules::invalidDeviceMessage(), Field::ReferenceDevice};
    }

    if (auto refusal = rules::checkSendFileName(part.sendFileName, part.fileNameOptions.any()))
        return refusal;
    return rules::checkSendFilePath(destinationFullPath, previewText);
}

void storeDevicePart(FtpFileTransSetting& e, DeviceEntry& send, DeviceEntry& reference,
                     const DevicePart& part)
{
    e.deviceType = part.send.type;
    e.deviceNumber = send.read(part.send).number();
    // The zeros overwrite a format and word count the entry may still hold from an earlier word
    // device.
    if (send.services().isBitDev(part.send.type)) {
        e.dataFormat = 0;
        e.wordCount = 0;
    } else {
        // With no format selected the entry keeps its former one; for such a device
        // checkDevicePart refuses that case beforehand.
        if (part.dataFormat) e.dataFormat = *part.dataFormat;
        // An unreadable box gives 0, and the mask keeps the low byte only: 300 would become 44.
        e.wordCount = static_cast<std::uint8_t>(readSignedBox(part.wordCountText).value_or(0) & 0xFF);
    }
    // Same pattern with 16 bits: 70000 would become 4464.
    e.continuousCount =
        static_cast<std::uint16_t>(readSignedBox(part.continuousCountText).value_or(0) & 0xFFFF);
    if (part.fileNameOptions.deviceValue()) {
        e.referenceDeviceType = part.reference.type;
        e.referenceDeviceNumber = reference.read(part.reference).number();
    }
    setSendFileName(e, part.sendFileName);
    setFileNameOptions(e, part.fileNameOptions.known());
}

std::int64_t loadedContinuousCount(std::uint16_t stored) { return stored == 0 ? 1 : stored; }

} // namespace wexftp::device
