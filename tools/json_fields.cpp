/*
 * Reads settings fields out of a parsed JSON document, and turns flags and text fields back into
 * JSON. ObjectReader wraps one object: its member readers look the key up through optional(),
 * which notes it as seen, then pass the value and its full path to a read function that checks
 * type and range. A refusal is thrown as FieldError. The caller reads the members it knows and
 * then calls finish(), which refuses the ones nobody asked for. Text is UTF-8 in the JSON and in
 * the active code page in the record.
 */
#include "tools/json_fields.h"

#include "model/unit_param.h"
#include "text/code_page.h"
#include "tools/hex.h"

#include <algorithm>
#include <cstring>

namespace wexftp::tools {
namespace {

std::string typeName(const Json& v)
{
    // Tested before is_number(), which is true for fractional numbers as well.
    if (v.is_number_float()) return "a fractional number";
    if (v.is_number()) return "a number";
    if (v.is_string()) return "a text";
    if (v.is_boolean()) return "true/false";
    if (v.is_null()) return "null";
    if (v.is_array()) return "a list";
    return "an object";
}

// Three names a, b and c come out as "a", "b" or "c", and a single name stands alone in its
// quotes.
std::string quoted(std::span<const std::string_view> names)
{
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i) out += i + 1 == names.size() ? " or " : ", ";
        out += '"';
        out += names[i];
        out += '"';
    }
    return out;
}

} // namespace

std::string excerpt(std::string_view text)
{
    constexpr std::size_t kShown = 32;
    if (text.size() <= kShown) return std::string(text);
    std::size_t cut = kShown;
    // Steps back while the first byte to be dropped is a UTF-8 continuation byte. With a two-byte
    // character at offsets 31 and 32, the cut moves from 32 to 31 and the character is left out
    // whole.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut; // a whole UTF-8 character
    return std::string(text.substr(0, cut)) + "... (" + std::to_string(text.size()) + " bytes)";
}

// The reader keeps a reference to value, not a copy, so the document must outlive it.
ObjectReader::ObjectReader(const Json& value, std::string path) : object_(value), path_(std::move(path))
{
    if (!value.is_object())
        throw FieldError(path_.empty() ? "(top level)" : path_, "must be an object, not " + typeName(value));
}

std::string ObjectReader::fieldPath(std::string_view key) const
{
    return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
}

const Json& ObjectReader::required(std::string_view key)
{
    const Json* v = optional(key);
    if (!v) throw FieldError(fieldPath(key), "missing");
    return *v;
}

const Json* ObjectReader::optional(std::string_view key)
{
    // Noted before the lookup, so an absent key counts as asked for too. A key looked up twice is
    // listed twice, which finish() does not mind.
    seen_.emplace_back(key);
    const auto it = object_.find(key);
    return it == object_.end() ? nullptr : &*it;
}

// Call it after the last read: a member not looked up by then counts as unknown. It stops at the
// first one.
void ObjectReader::finish() const
{
    for (const auto& [key, value] : object_.items()) {
        if (std::find(seen_.begin(), seen_.end(), key) == seen_.end())
            throw FieldError(fieldPath(excerpt(key)), "unknown field");
    }
}

std::uint8_t ObjectReader::switchValue(std::string_view key)
{
    return readSwitch(required(key), fieldPath(key));
}
bool ObjectReader::flag(std::string_view key) { return readBool(required(key), fieldPath(key)); }

bool ObjectReader::flag(const FlagField& field)
{
    // optional() also marks the key as seen here; when it is present, the calls below look it up
    // again through required().
    if (field.whenMissing && !optional(field.jsonKey)) return *field.whenMissing;
    if (field.jsonWords[0].empty()) return flag(field.jsonKey);
    // The second word means on. With a maximum of 1, the numbers 0 and 1 are accepted beside the
    // words.
    return choice(field.jsonKey, field.jsonWords, 1) == 1;
}

std::uint64_t ObjectReader::choice(std::string_view key, std::span<const std::string_view> names,
                                   std::uint64_t max)
{
    return readChoice(required(key), fieldPath(key), names, max);
}

void ObjectReader::text(std::string_view key, std::span<char> bytes, std::size_t capacity)
{
    readTextField(required(key), fieldPath(key), bytes, capacity);
}

void ObjectReader::optionalHex(std::string_view key, std::span<std::uint8_t> bytes)
{
    if (const Json* v = optional(key)) {
        // readHex() throws unless the length matches exactly, so the copy fills the whole field
        // and a refusal leaves it unchanged.
        const auto raw = readHex(*v, fieldPath(key), bytes.size());
        std::copy(raw.begin(), raw.end(), bytes.begin());
    }
}

std::uint64_t readUnsigned(const Json& value, const std::string& field, std::uint64_t max)
{
    const std::string range = "0 to " + std::to_string(max);
    // Negative numbers are caught first, because reading -1 as unsigned would give
    // 18446744073709551615 and the message would quote that instead.
    if (value.is_number_integer() && !value.is_number_unsigned() && value.get<std::int64_t>() < 0)
        throw FieldError(field,
                         std::to_string(value.get<std::int64_t>()) + " is out of range (" + range + ")");
    if (value.is_number_integer()) {
        const auto n = value.get<std::uint64_t>();
        if (n > max) throw FieldError(field, std::to_string(n) + " is out of range (" + range + ")");
        return n;
    }
    // A value such as 2.0 is refused too: the JSON library keeps it as a floating-point number,
    // and it is not rounded here.
    if (value.is_number_float())
        throw FieldError(field, "must be a whole number from " + range + ", not " + value.dump());
    throw FieldError(field, "must be a whole number from " + range + ", not " + typeName(value));
}

std::uint8_t readSwitch(const Json& value, const std::string& field)
{
    if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
    // Checked here so that the message mentions true and false as well; a number from 0 to 255 is
    // then kept as it stands, not reduced to 0 or 1.
    if (!value.is_number())
        throw FieldError(field, "must be true, false or a number 0 to 255, not " + typeName(value));
    return readNumber<std::uint8_t>(value, field);
}

bool readBool(const Json& value, const std::string& field)
{
    if (!value.is_boolean()) throw FieldError(field, "must be true or false, not " + typeName(value));
    return value.get<bool>();
}

std::uint64_t readChoice(const Json& value, const std::string& field, std::span<const std::string_view> names,
                         std::uint64_t max)
{
    if (value.is_string()) {
        const auto& s = value.get_ref<const std::string&>();
        const auto it = std::find(names.begin(), names.end(), s);
        if (it == names.end())
            throw FieldError(field, "\"" + excerpt(s) + "\" is not one of " + quoted(names));
        // The position in names is the stored value, so reordering a list changes what its words
        // mean.
        return static_cast<std::uint64_t>(it - names.begin());
    }
    if (!value.is_number())
        throw FieldError(field, "must be " + quoted(names) + " or a number 0 to " + std::to_string(max) +
                                    ", not " + typeName(value));
    // max may lie beyond the last name: with two names and a max of 255, the number 7 is accepted
    // and returned as 7.
    return readUnsigned(value, field, max);
}

Json flagJson(const FlagField& field, bool on)
{
    if (field.jsonWords[0].empty()) return Json(on);
    return Json(std::string(field.jsonWords[on ? 1 : 0]));
}

std::uint8_t rawFlagBits(ObjectReader& raw, std::string_view key, const Json& keys,
                         std::span<const FlagField> fields, std::uint8_t unused)
{
    const Json* v = raw.optional(key);
    if (!v) return 0;
    // Example: with unused bits 0xC0 and a flag of bit 0x04 whose key is missing, 0xC4 is allowed.
    // Once that key is present, 0x04 is refused here, so the flag cannot be given in two places.
    std::uint8_t allowed = unused;
    for (const FlagField& f : fields)
        if (f.whenMissing && !keys.contains(f.jsonKey)) allowed |= f.bit;
    const auto bits = readNumber<std::uint8_t>(*v, raw.fieldPath(key));
    if ((bits & ~allowed) != 0)
        throw FieldError(raw.fieldPath(key),
                         "only the unused bits " + std::to_string(allowed) + " may be given here");
    return bits;
}

std::vector<std::uint8_t> readHex(const Json& value, const std::string& field, std::size_t size)
{
    const std::string want = std::to_string(size) + " bytes as " + std::to_string(size * 2) + " hex digits";
    if (!value.is_string()) throw FieldError(field, "must be " + want + ", not " + typeName(value));
    auto bytes = fromHex(value.get_ref<const std::string&>());
    if (!bytes || bytes->size() != size) throw FieldError(field, "must be " + want);
    return *bytes;
}

void readTextField(const Json& value, const std::string& field, std::span<char> bytes, std::size_t capacity)
{
    if (value.is_object()) {
        ObjectReader r(value, field);
        // The hex form covers the whole field, bytes.size() and not capacity, so bytes behind the
        // text survive as well. finish() refuses members beside "hex".
        const auto raw = readHex(r.required("hex"), r.fieldPath("hex"), bytes.size());
        r.finish();
        std::memcpy(bytes.data(), raw.data(), raw.size());
        return;
    }
    if (!value.is_string())
        throw FieldError(field, "must be a text (or {\"hex\": ...}), not " + typeName(value));
    const auto& utf8 = value.get_ref<const std::string&>();
    if (utf8.find('\0') != std::string::npos) throw FieldError(field, "must not contain a NUL character");
    const CodePage& cp = activeCodePage();
    const std::string text = cp.fromUtf8(utf8);
    // Converting back shows whether something was lost: a character the code page lacks does not
    // return as the same UTF-8.
    if (cp.toUtf8(text) != utf8)
        throw FieldError(field, "holds characters that code page " + cp.name() + " cannot store");
    // Measured after the conversion, since the length in the code page can differ from that in
    // UTF-8.
    if (text.size() > capacity)
        throw FieldError(field, "is " + std::to_string(text.size()) + " bytes long in code page " +
                                    cp.name() + "; at most " + std::to_string(capacity) + " fit");
    // Clears what an earlier, longer text left behind; textFieldJson() writes plain text only when
    // the rest of the field is zero.
    std::fill(bytes.begin(), bytes.end(), '\0');
    writeText(bytes, capacity, text);
}

Json textFieldJson(std::span<const char> bytes, std::size_t capacity)
{
    const std::string_view text = readText(bytes, capacity);
    // Bytes behind the text would be lost in the text form. A field of a, b, 0, x, 0 whose text is
    // "ab" therefore becomes {"hex": "6162007800"}.
    const bool restIsZero = std::all_of(bytes.begin() + static_cast<std::ptrdiff_t>(text.size()), bytes.end(),
                                        [](char c) { return c == '\0'; });
    if (restIsZero) {
        const CodePage& cp = activeCodePage();
        std::string utf8 = cp.toUtf8(text);
        // Text that does not survive the round trip falls through to hex, as readTextField() would
        // refuse it or store other bytes.
        if (cp.fromUtf8(utf8) == text) return utf8;
    }
    return Json{{"hex", toHex(bytes)}};
}

} // namespace wexftp::tools
