// The sample host's own PLC device model: device types with their names,
// numbering, ranges, formats and labels. The host services answer from it.
#pragma once

#include "WexFTPClient.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace wexftp::demo {

enum class DevKind { Bit, Word, DoubleWord };

struct SampleDevType {
    std::uint8_t code;
    std::string name;    // GBK; written before the number
    std::string altName; // GBK; name in the alternative notation
    std::string comment; // GBK; shown beside the name in the type list
    int base;            // 16 or 10
    std::uint32_t smallest;
    std::uint32_t largest;
    DevKind kind;
    bool wordFormats;        // false: only the three 32-bit data formats
    std::uint8_t labelType;  // type whose label table this type lists
    bool altDecimal = false; // numbered in decimal in the alternative notation
};

// Every type of the model, in code order.
std::span<const SampleDevType> sampleDevTypes();
// nullptr for a code the model does not know.
const SampleDevType* findSampleDevType(std::uint8_t code);

// Value the label services expect as context; any other value gets no labels.
inline constexpr std::intptr_t kSampleLabelContext = 0x5A17;

// Label table of a label type, ascending by number; nullptr when it has none.
const FtpDevLabelTable* sampleLabelTable(std::uint8_t labelType);

enum class Notation { Standard, Alternative };

// Number text alone: the type's base (upper-case hex), or decimal where the
// notation asks for it. Empty for an unknown type.
std::string formatSampleNumber(std::uint8_t code, std::uint32_t number, Notation notation);
// Name followed by the number text. Empty for an unknown type.
std::string formatSampleDev(std::uint8_t code, std::uint32_t number, Notation notation = Notation::Standard);

struct SampleDevice {
    std::uint8_t code;
    std::uint32_t number;
};

// "<name><number>" with a name of either notation (letters in any case) and
// a number in that notation's base that fits 32 bits. The number is not
// checked against the type's range: that is the caller's rule.
std::optional<SampleDevice> parseSampleDev(std::string_view text);

} // namespace wexftp::demo
