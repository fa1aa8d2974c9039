// Checked reading of JSON values into record fields. Every refusal names the
// field by its path ("servers[2].portNumber") and says what is wrong with it.
#pragma once

#include "model/entry_flags.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace wexftp::tools {

using Json = nlohmann::ordered_json;

class FieldError : public std::runtime_error {
public:
    FieldError(const std::string& field, const std::string& problem)
        : std::runtime_error(field + ": " + problem)
    {
    }
};

// text as messages quote it: whole when short, else its start and its length,
// so that a hostile input is not echoed back in full.
std::string excerpt(std::string_view text);

std::uint64_t readUnsigned(const Json& value, const std::string& field, std::uint64_t max);
template <class T> T readNumber(const Json& value, const std::string& field);

// Members of one JSON object; finish() refuses members nobody asked for, so
// that a misspelt name is reported instead of silently ignored.
class ObjectReader {
public:
    ObjectReader(const Json& value, std::string path);

    const std::string& path() const { return path_; }
    std::string fieldPath(std::string_view key) const;

    const Json& required(std::string_view key);
    const Json* optional(std::string_view key);
    void finish() const;

    // Required members read with the functions below.
    template <class T> T number(std::string_view key) { return readNumber<T>(required(key), fieldPath(key)); }
    std::uint8_t switchValue(std::string_view key);
    bool flag(std::string_view key);
    // A declared flag, true/false or one of its two words; required unless
    // the declaration says what a missing key stands for.
    bool flag(const FlagField& field);
    std::uint64_t choice(std::string_view key, std::span<const std::string_view> names, std::uint64_t max);
    void text(std::string_view key, std::span<char> bytes, std::size_t capacity);
    // Optional member: bytes stay as they are when it is absent.
    void optionalHex(std::string_view key, std::span<std::uint8_t> bytes);

private:
    const Json& object_;
    std::string path_;
    std::vector<std::string> seen_;
};

// A whole number that fits 0..max.

template <class T> T readNumber(const Json& value, const std::string& field)
{
    return static_cast<T>(readUnsigned(value, field, std::numeric_limits<T>::max()));
}

// true/false as 1/0, or the stored byte as a number.
std::uint8_t readSwitch(const Json& value, const std::string& field);
bool readBool(const Json& value, const std::string& field);

// One of names (its index), or the stored value as a number 0..max.
std::uint64_t readChoice(const Json& value, const std::string& field, std::span<const std::string_view> names,
                         std::uint64_t max);

// A declared flag as the export writes it: true/false, or its word.
Json flagJson(const FlagField& field, bool on);

// The raw bits of a flag byte given as member key of raw: its unused bits,
// and the bits of flags named after a release whose own key is missing from
// keys (an export written before they were named carries them here). Any
// other bit is refused.
std::uint8_t rawFlagBits(ObjectReader& raw, std::string_view key, const Json& keys,
                         std::span<const FlagField> fields, std::uint8_t unused);

// Exactly size bytes given as hex text.
std::vector<std::uint8_t> readHex(const Json& value, const std::string& field, std::size_t size);

// Text field: UTF-8 text, converted to the active code page and refused when
// it does not fit the capacity, or {"hex": ...} with every byte of the field.
void readTextField(const Json& value, const std::string& field, std::span<char> bytes, std::size_t capacity);

// The counterpart of readTextField: text when the field holds plain text that
// converts back unchanged, else {"hex": ...}.
Json textFieldJson(std::span<const char> bytes, std::size_t capacity);

} // namespace wexftp::tools
