/*
 * Translates between what a device entry's controls hold and a device, with the host services as
 * the authority on names, ranges and notation. read takes the label list or the number box, checks
 * the result against the type's range and sets the remembered number. That number is the state the
 * methods share: clampRemembered adjusts it, spinTarget changes it through read, and
 * rememberedLabel searches for it. The services are held by reference and must outlive the entry.
 */
#include "device/device_entry.h"

#include "device/device_types.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace wexftp::device {

namespace {

bool inRange(std::uint32_t number, DevRange r) { return number >= r.smallest && number <= r.largest; }

// Compares in 64 bits, so a negative or oversized value is still seen as such. The result lies in
// the range and can be narrowed to 32 bits by the caller.
std::int64_t clampInto(std::int64_t v, DevRange r)
{
    if (v < static_cast<std::int64_t>(r.smallest)) return r.smallest;
    if (v > static_cast<std::int64_t>(r.largest)) return r.largest;
    return v;
}

} // namespace

FtpDevRef presetDevRef()
{
    FtpDevRef ref{};
    ref.type = 63;
    return ref;
}

bool isHexDigitText(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
    });
}

std::optional<std::uint32_t> readDecimalNumber(std::string_view text)
{
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::uint32_t v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // A value over 32 bits fails here: 4294967295 is read, 4294967296 is not.
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return v;
}

DevRange DeviceEntry::range(std::uint8_t type) const { return services_.devRange(type).value_or(DevRange{}); }

std::string DeviceEntry::typeName(std::uint8_t type) const
{
    return notation_ ? services_.devTypeAltName(type) : services_.devTypeName(type);
}

std::string DeviceEntry::numberText(std::uint8_t type, std::uint32_t number) const
{
    if (notation_ && isAltDecimalType(type)) return services_.formatDevNumberAlt(type, number);
    std::string text = services_.formatDev(type, number);
    // Only a text that begins with the name loses it; any other is shown whole.
    const std::string name = services_.devTypeName(type);
    // With the name D, the text D100 leaves 100 for the number box.
    if (text.starts_with(name)) text.erase(0, name.size());
    return text;
}

DeviceRead DeviceEntry::readUnchecked(const EntryControls& c) const
{
    if (c.labelShown) {
        // While labels are shown the number box is not consulted, so without a selected label
        // there is no device at all.
        if (!c.selectedLabel) return {};
        return {true, Device{c.type, *c.selectedLabel}};
    }
    const std::string_view s = c.numberText;
    if (notation_ && isAltDecimalType(c.type)) {
        if (const auto n = readDecimalNumber(s)) return {true, Device{c.type, *n}};
    } else {
        FtpDevRef ref = presetDevRef();
        // The host parses whole device texts, so the type name is put in front of the digits. The
        // type returned is the one the host parsed, not necessarily the combo's.
        std::string text = services_.devTypeName(c.type);
        text += s;
        if (services_.parseDevText(text, ref) && isHexDigitText(s))
            return {true, Device{ref.type, ref.number}};
    }
    // Reached when the reading above failed. Types of this group get a second try as plain decimal
    // digits.
    if (!isDecimalFallbackType(c.type)) return {};
    const auto r = services_.devRange(c.type);
    if (!r) return {};
    const auto n = readDecimalNumber(s);
    if (!n) return {};
    // An out-of-range number fails but still brings a device: in a range of 0 to 99, a typed 150
    // gives ok false and number 99.
    return {inRange(*n, *r), Device{c.type, static_cast<std::uint32_t>(clampInto(*n, *r))}};
}

DeviceRead DeviceEntry::read(const EntryControls& controls)
{
    DeviceRead result = readUnchecked(controls);
    const DevRange r = range(controls.type);
    // Labels and texts parsed by the host have not been compared with the range yet, so the check
    // is made here for all paths.
    if (result.ok && !inRange(result.number(), r)) result.ok = false;
    // A failed read discards the earlier remembered number too, so call this just when the
    // controls' present content should count.
    remembered_ = result.ok ? result.number() : r.smallest;
    return result;
}

std::uint32_t DeviceEntry::clampRemembered(std::uint8_t type)
{
    remembered_ = static_cast<std::uint32_t>(clampInto(remembered_, range(type)));
    return remembered_;
}

Device DeviceEntry::spinTarget(const EntryControls& controls, std::int64_t steps)
{
    // No spin asks for more than the widest range; the bound keeps the sum in 64 bits.
    steps = std::clamp<std::int64_t>(steps, -(INT64_C(1) << 33), INT64_C(1) << 33);
    const DeviceRead start = read(controls);
    // An unreadable entry starts from 0, and the clamp brings it into the range: with 100 to 199,
    // one step up gives 100.
    const Device from = start.ok ? *start.device : Device{controls.type, 0};
    const std::int64_t target =
        clampInto(static_cast<std::int64_t>(from.number) + steps, range(controls.type));
    FtpDevRef ref = presetDevRef();
    ref.type = from.type;
    ref.number = from.number;
    // A move the host's 32-bit steps cannot carry (from 0 to a range above
    // 2^31) starts at the target, so the host still has the last word.
    const std::int64_t move = target - from.number;
    if (move >= std::numeric_limits<std::int32_t>::min() &&
        move <= std::numeric_limits<std::int32_t>::max()) {
        // The host gets the distance to the clamped target, not the steps asked for. Its answer in
        // the reference is returned as it stands.
        services_.offsetDev(ref, static_cast<std::int32_t>(move));
    } else {
        ref.number = static_cast<std::uint32_t>(target);
        services_.offsetDev(ref, 0);
    }
    return {ref.type, ref.number};
}

std::vector<LabelItem> DeviceEntry::labels(std::uint8_t type) const
{
    const std::uint8_t labelType = services_.labelDevType(type);
    const FtpDevLabelTable* table = services_.devLabelTable(labelType, services_.labelContext());
    if (!table || !table->labels) return {};
    const auto labelRange = services_.devRange(labelType);
    if (!labelRange) return {};
    const DevRange typeRange = range(type);
    std::vector<LabelItem> items;
    for (std::uint32_t i = 0; i < table->count; ++i) {
        const FtpDevLabel& label = table->labels[i];
        if (!label.text || label.text[0] == '\0') continue;
        if (!inRange(label.number, *labelRange) || !inRange(label.number, typeRange)) continue;
        // The text is copied into the item, so the list does not depend on the host's table
        // afterwards.
        items.push_back({label.text, label.number});
    }
    // The list is ascending with one label per number, whatever order the host keeps.
    std::stable_sort(items.begin(), items.end(),
                     [](const LabelItem& a, const LabelItem& b) { return a.number < b.number; });
    // unique drops neighbours only, hence the sort before it. As that sort is stable, the label
    // that comes first in the host's table is kept for a number.
    items.erase(std::unique(items.begin(), items.end(),
                            [](const LabelItem& a, const LabelItem& b) { return a.number == b.number; }),
                items.end());
    return items;
}

std::optional<std::size_t> DeviceEntry::rememberedLabel(const std::vector<LabelItem>& labels) const
{
    for (std::size_t i = 0; i < labels.size(); ++i)
        if (labels[i].number == remembered_) return i;
    return std::nullopt;
}

} // namespace wexftp::device
