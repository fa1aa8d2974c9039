/*
 * Turns a settings image into a JSON tree and builds an image back from such a tree.
 * settingsToJson and settingsFromJson are the two entry points, and each kind of entry has a
 * writer and a reader that must agree on keys, number widths and value names. Both directions lean
 * on the same defaults: the writers leave out raw bytes that hold their usual value, and the
 * readers start from a default entry or image and overwrite what the JSON gives. Reading stops at
 * the first FieldError, and since the image is built in a local variable, the caller gets either a
 * whole image or none.
 */
#include "tools/record_json.h"

#include "model/unit_param.h"
#include "tools/hex.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace wexftp::tools {
namespace {

// The place of a name is the value stored in the record: "Active" is 0 and "Passive" is 1. Export
// and import share these tables, so reordering them changes the meaning of files already exported.
constexpr std::array<std::string_view, 2> kOpenModes{"Active", "Passive"};
constexpr std::array<std::string_view, 3> kIntervalUnits{"seconds", "minutes", "hours"};

// Copies the bytes out because a head field may start at an offset not aligned for T. The value is
// taken in the machine's own byte order. The offset is not checked, so offset + sizeof(T) must lie
// within heads.
template <class T> T headValue(const FileHeads& heads, std::size_t offset)
{
    T v;
    std::memcpy(&v, heads.data() + offset, sizeof v);
    return v;
}

// Writes exactly sizeof(T) bytes, and T is deduced from the argument. The caller's number type
// therefore decides how many head bytes are overwritten.
template <class T> void setHeadValue(FileHeads& heads, std::size_t offset, T v)
{
    std::memcpy(heads.data() + offset, &v, sizeof v);
}

// A view, not a copy: it is valid only as long as heads lives, and offset + size must not go past
// its end.
std::span<const std::uint8_t> headBytes(const FileHeads& heads, std::size_t offset, std::size_t size)
{
    return std::span<const std::uint8_t>(heads).subspan(offset, size);
}

// The four-iterator form of equal also compares the lengths, so ranges of different size count as
// different instead of being read past the end.
bool differs(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b)
{
    return !std::equal(a.begin(), a.end(), b.begin(), b.end());
}

// True for an empty range as well.
bool allZero(std::span<const std::uint8_t> bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0; });
}

// Record fields are packed and may lie anywhere: take them by value, never by reference.
constexpr std::uint64_t num(std::uint64_t v) { return v; }

// Values beyond the table are written as plain numbers, so that an unusual record still exports
// without loss. With kOpenModes, 1 gives "Passive" and 7 gives 7.
Json choiceJson(std::uint64_t value, std::span<const std::string_view> names)
{
    return value < names.size() ? Json(std::string(names[value])) : Json(value);
}

// 0 and 1 become false and true; a byte such as 5 stays the number 5, because turning it into true
// would lose the stored value.
Json switchJson(std::uint8_t value)
{
    if (value <= 1) return Json(value == 1);
    return Json(value);
}

// b is a parameter, so the span points at an ordinary local copy and not into the packed record.
Json byteHex(std::uint8_t b) { return toHex(std::span<const std::uint8_t>(&b, 1)); }

// Builds the path used in error messages: "servers" and 3 give "servers[3]".
std::string indexed(std::string_view name, std::size_t i)
{
    return std::string(name) + "[" + std::to_string(i) + "]";
}

// The declared flags of an entry or an option byte, as their members of j.
template <class Holder, std::size_t N>
void putFlags(Json& j, const Holder& holder, const std::array<FlagField, N>& fields)
{
    for (const FlagField& f : fields) j[std::string(f.jsonKey)] = flagJson(f, flag(holder, f));
}

// Sets each declared flag from its own JSON member, on or off. It must run before takeRawFlags,
// whose added bits it would otherwise overwrite.
template <class Holder, std::size_t N>
void takeFlags(ObjectReader& r, Holder& holder, const std::array<FlagField, N>& fields)
{
    for (const FlagField& f : fields) setFlag(holder, f, r.flag(f));
}

// The raw bits of a flag byte: its unused bits, and the bits of flags named
// after the export was written (taken as those flags' values).
template <class Holder, std::size_t N>
void takeRawFlags(ObjectReader& raw, std::string_view key, const Json& keys, Holder& holder,
                  const std::array<FlagField, N>& fields, std::uint8_t unused)
{
    // keys is the object that holds the named flags, which is not the raw object: the entry itself
    // for transfer and log flags, the nested "fileNameOptions" object for name options.
    const std::uint8_t bits = rawFlagBits(raw, key, keys, fields, unused);
    // Raw bits only switch flags on. A flag that takeFlags has already set stays set when its raw
    // bit is 0.
    for (const FlagField& f : fields)
        if (hasFlag(bits, f)) setFlag(holder, f, true);
    setUnusedFlags(holder, bits);
}

// The id is optional and only a cross-check, since the place in the list decides where an entry is
// stored. An entry moved by hand with its old id is refused: id 2 at place 5 gives "must be 5". A
// negative number, a fraction or a string is refused too.
void checkId(ObjectReader& r, std::size_t id)
{
    if (const Json* v = r.optional("id")) {
        if (!v->is_number_unsigned() || v->get<std::uint64_t>() != id)
            throw FieldError(r.fieldPath("id"), "must be " + std::to_string(id) + ", the place in the list");
    }
}

// The count must match exactly. The callers loop over the list's size and use the index as a
// record slot, so a longer list would run past the record's entries and a shorter one would
// silently leave defaults.
const Json& listOf(ObjectReader& r, std::string_view key, std::size_t count)
{
    const Json& v = r.required(key);
    if (!v.is_array() || v.size() != count)
        throw FieldError(r.fieldPath(key), "must be a list of " + std::to_string(count) + " entries");
    return v;
}

// Block heads and the record header.

Json blockHeadJson(const FtpBlockHead& h)
{
    return Json{{"length", num(h.length)}, {"identifier", num(h.identifier)}, {"reserved", num(h.reserved)}};
}

// Compares all bytes of the head, so a difference in reserved alone is enough to have it exported.
bool sameHead(const FtpBlockHead& a, const FtpBlockHead& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A missing head leaves h as it was, which during import is the head from defaultImage().
void readBlockHead(ObjectReader& raw, std::string_view key, FtpBlockHead& h)
{
    const Json* v = raw.optional(key);
    if (!v) return;
    ObjectReader r(*v, raw.fieldPath(key));
    h.length = r.number<std::uint32_t>("length");
    h.identifier = r.number<std::uint16_t>("identifier");
    h.reserved = r.number<std::uint16_t>("reserved");
    r.finish();
}

// Servers.

Json serverJson(const FtpServerSetting& s, std::size_t id, bool allRaw)
{
    Json j;
    j["id"] = id;
    j["address"] = textFieldJson(s.address, FTP_ADDRESS_CAPACITY);
    j["rootDirectory"] = textFieldJson(s.rootDirectory, FTP_ROOT_DIR_CAPACITY);
    j["userId"] = textFieldJson(s.userId, FTP_USER_ID_CAPACITY);
    j["password"] = textFieldJson(s.password, FTP_PASSWORD_CAPACITY);
    j["portNumber"] = num(s.portNumber);
    j["openMode"] = choiceJson(s.openMode, kOpenModes);
    j["timeout"] = num(s.timeout);
    j["retryInterval"] = num(s.retryInterval);
    j["retryIntervalUnit"] = choiceJson(s.retryIntervalUnit, kIntervalUnits);
    j["retryCount"] = num(s.retryCount);
    // Reserved bytes are left out when they are zero, and the import then keeps those of
    // defaultServer(). The round trip therefore relies on the default server holding zeros there.
    Json raw = Json::object();
    if (allRaw || s.reserved1 != 0) raw["reserved1"] = byteHex(s.reserved1);
    if (allRaw || !allZero(s.reserved2)) raw["reserved2"] = toHex(s.reserved2);
    if (!raw.empty()) j["raw"] = raw;
    return j;
}

FtpServerSetting serverFromJson(const Json& v, const std::string& path, std::size_t id)
{
    ObjectReader r(v, path);
    checkId(r, id);
    // Starting from the default gives the reserved bytes a value when "raw" or one of its members
    // is absent.
    FtpServerSetting s = defaultServer();
    r.text("address", s.address, FTP_ADDRESS_CAPACITY);
    r.text("rootDirectory", s.rootDirectory, FTP_ROOT_DIR_CAPACITY);
    r.text("userId", s.userId, FTP_USER_ID_CAPACITY);
    r.text("password", s.password, FTP_PASSWORD_CAPACITY);
    s.portNumber = r.number<std::uint16_t>("portNumber");
    // The result is cast to one byte, hence the limit of 255. Numbers outside the name table have
    // to pass here because choiceJson writes them.
    s.openMode = static_cast<std::uint8_t>(r.choice("openMode", kOpenModes, 255));
    s.timeout = r.number<std::uint16_t>("timeout");
    s.retryInterval = r.number<std::uint16_t>("retryInterval");
    s.retryIntervalUnit = static_cast<std::uint8_t>(r.choice("retryIntervalUnit", kIntervalUnits, 255));
    s.retryCount = r.number<std::uint8_t>("retryCount");
    if (const Json* rawValue = r.optional("raw")) {
        ObjectReader raw(*rawValue, r.fieldPath("raw"));
        raw.optionalHex("reserved1", std::span<std::uint8_t>(&s.reserved1, 1));
        raw.optionalHex("reserved2", s.reserved2);
        raw.finish();
    }
    r.finish();
    return s;
}

// File transfer entries.

Json fileTransJson(const FtpFileTransSetting& e, std::size_t id, bool allRaw)
{
    Json j;
    j["id"] = id;
    j["enabled"] = switchJson(e.enableFlag);
    j["serverNumber"] = serverNumber(e);
    putFlags(j, e, kFileTransFlags);
    j["destinationPath"] = textFieldJson(e.destinationPath, FTP_PATH_CAPACITY);
    j["sourcePath"] = textFieldJson(e.sourcePath, FTP_PATH_CAPACITY);
    j["deviceNumber"] = num(e.deviceNumber);
    j["continuousCount"] = num(e.continuousCount);
    j["deviceType"] = num(e.deviceType);
    j["dataFormat"] = num(e.dataFormat);
    j["wordCount"] = num(e.wordCount);
    const FileNameOptions nameOptions = fileNameOptions(e);
    Json options;
    putFlags(options, nameOptions, kFileNameOptionFlags);
    j["fileNameOptions"] = options;
    j["referenceDeviceNumber"] = num(e.referenceDeviceNumber);
    j["sendFileName"] = textFieldJson(e.sendFileName, FTP_SEND_FILE_NAME_CAPACITY);
    j["referenceDeviceType"] = num(e.referenceDeviceType);
    Json raw = Json::object();
    // Bits that no declared flag covers. They are exported as numbers, while the reserved bytes
    // below are exported as hex text.
    const std::uint8_t strayFlags = unusedFlags(e);
    const std::uint8_t strayOptions = nameOptions.unknownBits();
    if (allRaw || strayFlags) raw["transferFlags"] = strayFlags;
    if (allRaw || strayOptions) raw["fileNameOptions"] = strayOptions;
    if (allRaw || !allZero(e.reserved1)) raw["reserved1"] = toHex(e.reserved1);
    if (allRaw || e.reserved2 != 0) raw["reserved2"] = byteHex(e.reserved2);
    if (!raw.empty()) j["raw"] = raw;
    return j;
}

FtpFileTransSetting fileTransFromJson(const Json& v, const std::string& path, std::size_t id)
{
    ObjectReader r(v, path);
    checkId(r, id);
    FtpFileTransSetting e = defaultFileTrans();
    e.enableFlag = r.switchValue("enabled");
    const std::uint8_t server = r.number<std::uint8_t>("serverNumber");
    // The number is read as a whole byte, which can hold up to 255, but the record's field is
    // narrower. The check has to come before setServerNumber: 16 fits the byte and is refused
    // here.
    if (server > kServerFieldMax) throw FieldError(r.fieldPath("serverNumber"), "must be 0 to 15");
    // Flags of the default entry must not show through, so they are cleared before the server
    // number and the flags from the JSON are put in.
    clearFlags(e);
    setServerNumber(e, server);
    takeFlags(r, e, kFileTransFlags);
    r.text("destinationPath", e.destinationPath, FTP_PATH_CAPACITY);
    r.text("sourcePath", e.sourcePath, FTP_PATH_CAPACITY);
    e.deviceNumber = r.number<std::uint32_t>("deviceNumber");
    e.continuousCount = r.number<std::uint16_t>("continuousCount");
    e.deviceType = r.number<std::uint8_t>("deviceType");
    e.dataFormat = r.number<std::uint8_t>("dataFormat");
    e.wordCount = r.number<std::uint8_t>("wordCount");
    // The options are collected in a separate value, because both the named flags and the raw bits
    // add to them. They reach the entry only through setFileNameOptions at the end.
    FileNameOptions options;
    {
        ObjectReader o(r.required("fileNameOptions"), r.fieldPath("fileNameOptions"));
        takeFlags(o, options, kFileNameOptionFlags);
        o.finish();
    }
    e.referenceDeviceNumber = r.number<std::uint32_t>("referenceDeviceNumber");
    r.text("sendFileName", e.sendFileName, FTP_SEND_FILE_NAME_CAPACITY);
    e.referenceDeviceType = r.number<std::uint8_t>("referenceDeviceType");
    if (const Json* rawValue = r.optional("raw")) {
        ObjectReader raw(*rawValue, r.fieldPath("raw"));
        // The raw bits come after takeFlags, so that a bit they add is not switched off again.
        takeRawFlags(raw, "transferFlags", v, e, kFileTransFlags, kFileTransUnusedFlags);
        takeRawFlags(raw, "fileNameOptions", r.required("fileNameOptions"), options, kFileNameOptionFlags,
                     FileNameOptions::kUnknownBits);
        raw.optionalHex("reserved1", e.reserved1);
        raw.optionalHex("reserved2", std::span<std::uint8_t>(&e.reserved2, 1));
        raw.finish();
    }
    r.finish();
    // Must follow the raw part: stored any earlier, the entry would miss the option bits that
    // takeRawFlags adds.
    setFileNameOptions(e, options);
    return e;
}

// Log/trace entries.

Json logTraceJson(const FtpLogTraceSetting& e, std::size_t id, bool allRaw)
{
    Json j;
    j["id"] = id;
    j["enabled"] = switchJson(e.enableFlag);
    j["serverNumber"] = serverNumber(e);
    putFlags(j, e, kLogTraceFlags);
    j["destinationPath"] = textFieldJson(e.destinationPath, FTP_PATH_CAPACITY);
    const std::uint8_t stray = unusedFlags(e);
    // The flag byte is the only raw part of a log entry, so the object is written in one go
    // instead of being collected first.
    if (allRaw || stray) j["raw"] = Json{{"logFlags", stray}};
    return j;
}

FtpLogTraceSetting logTraceFromJson(const Json& v, const std::string& path, std::size_t id)
{
    ObjectReader r(v, path);
    checkId(r, id);
    FtpLogTraceSetting e = defaultLogTrace();
    e.enableFlag = r.switchValue("enabled");
    const std::uint8_t server = r.number<std::uint8_t>("serverNumber");
    if (server > kServerFieldMax) throw FieldError(r.fieldPath("serverNumber"), "must be 0 to 15");
    // Same order as for file transfers: clear, server number, named flags, then raw bits.
    clearFlags(e);
    setServerNumber(e, server);
    takeFlags(r, e, kLogTraceFlags);
    r.text("destinationPath", e.destinationPath, FTP_PATH_CAPACITY);
    if (const Json* rawValue = r.optional("raw")) {
        ObjectReader raw(*rawValue, r.fieldPath("raw"));
        takeRawFlags(raw, "logFlags", v, e, kLogTraceFlags, kLogTraceUnusedFlags);
        raw.finish();
    }
    r.finish();
    return e;
}

// What lies outside the entries: file heads, record header, block heads.

Json outerRawJson(const SettingsImage& image, bool allRaw)
{
    // A new image is the yardstick for what may be left out. settingsFromJson starts from the same
    // defaultImage(), so whatever is omitted here comes back unchanged.
    const SettingsImage base = defaultImage();
    const FileHeads& h = image.heads;
    const FtpClientUnitParam& rec = image.record;
    Json raw = Json::object();
    const auto fileHeadReserved = headBytes(h, kFileHeadReservedOffset, kFileHeadReservedSize);
    if (allRaw ||
        differs(fileHeadReserved, headBytes(base.heads, kFileHeadReservedOffset, kFileHeadReservedSize)))
        raw["fileHead"] = Json{{"reserved", toHex(fileHeadReserved)}};
    // The comparison runs from the value up to the start of the record, so one changed field, say
    // the count, writes the whole group. The import reads all four members whenever "dataHead" is
    // present.
    if (allRaw ||
        differs(
            headBytes(h, kDataHeadValueOffset, kSettingsFileRecordOffset - kDataHeadValueOffset),
            headBytes(base.heads, kDataHeadValueOffset, kSettingsFileRecordOffset - kDataHeadValueOffset))) {
        raw["dataHead"] =
            Json{{"value", headValue<std::uint16_t>(h, kDataHeadValueOffset)},
                 {"length", headValue<std::uint32_t>(h, kDataHeadLengthOffset)},
                 {"count", headValue<std::uint32_t>(h, kDataHeadCountOffset)},
                 {"reserved", toHex(headBytes(h, kDataHeadReservedOffset, kDataHeadReservedSize))}};
    }
    // The length and identifier are compared with a new record's, while reserved is compared with
    // zero.
    if (allRaw || rec.headerLength != base.record.headerLength ||
        rec.headerIdentifier != base.record.headerIdentifier || rec.reserved != 0) {
        raw["recordHeader"] = Json{{"length", num(rec.headerLength)},
                                   {"identifier", num(rec.headerIdentifier)},
                                   {"reserved", num(rec.reserved)}};
    }
    if (allRaw || !sameHead(rec.serverBlock.head, base.record.serverBlock.head))
        raw["serverBlockHead"] = blockHeadJson(rec.serverBlock.head);
    if (allRaw || !sameHead(rec.fileTransBlock.head, base.record.fileTransBlock.head))
        raw["fileTransBlockHead"] = blockHeadJson(rec.fileTransBlock.head);
    if (allRaw || !sameHead(rec.logTraceBlock.head, base.record.logTraceBlock.head))
        raw["logTraceBlockHead"] = blockHeadJson(rec.logTraceBlock.head);
    return raw;
}

// Changes image in place and leaves each absent group as it is. A FieldError can leave the image
// half changed, which does no harm here because settingsFromJson throws its local image away.
void outerRawFromJson(ObjectReader& raw, SettingsImage& image)
{
    if (const Json* v = raw.optional("fileHead")) {
        ObjectReader r(*v, raw.fieldPath("fileHead"));
        const auto bytes = readHex(r.required("reserved"), r.fieldPath("reserved"), kFileHeadReservedSize);
        // Copies as many bytes as readHex returned, so the size passed to it must stay that of the
        // reserved area; a longer result would spill into the bytes that follow.
        std::copy(bytes.begin(), bytes.end(), image.heads.begin() + kFileHeadReservedOffset);
        r.finish();
    }
    if (const Json* v = raw.optional("dataHead")) {
        ObjectReader r(*v, raw.fieldPath("dataHead"));
        // The type given to number also sets the width written: two bytes for the value, four each
        // for the length and the count. It must match the type headValue uses for the same offset
        // in the export.
        setHeadValue(image.heads, kDataHeadValueOffset, r.number<std::uint16_t>("value"));
        setHeadValue(image.heads, kDataHeadLengthOffset, r.number<std::uint32_t>("length"));
        setHeadValue(image.heads, kDataHeadCountOffset, r.number<std::uint32_t>("count"));
        const auto bytes = readHex(r.required("reserved"), r.fieldPath("reserved"), kDataHeadReservedSize);
        std::copy(bytes.begin(), bytes.end(), image.heads.begin() + kDataHeadReservedOffset);
        r.finish();
    }
    if (const Json* v = raw.optional("recordHeader")) {
        ObjectReader r(*v, raw.fieldPath("recordHeader"));
        image.record.headerLength = r.number<std::uint32_t>("length");
        image.record.headerIdentifier = r.number<std::uint16_t>("identifier");
        image.record.reserved = r.number<std::uint8_t>("reserved");
        r.finish();
    }
    readBlockHead(raw, "serverBlockHead", image.record.serverBlock.head);
    readBlockHead(raw, "fileTransBlockHead", image.record.fileTransBlock.head);
    readBlockHead(raw, "logTraceBlockHead", image.record.logTraceBlock.head);
    raw.finish();
}

} // namespace

// Writes every server, transfer and log entry, whether enabled or not, because the import insists
// on full lists. The loop index becomes the id that checkId later compares with the place in the
// list.
Json settingsToJson(const SettingsImage& image, JsonExportOptions options)
{
    const FtpClientUnitParam& rec = image.record;
    Json j;
    j["format"] = std::string(kJsonFormatName);
    j["version"] = kJsonFormatVersion;
    j["functionSwitch"] = switchJson(rec.functionSwitch);
    // The reference points into j. Each list is filled completely before the next member is added,
    // so it does not matter if adding a member moves the earlier ones.
    Json& servers = j["servers"] = Json::array();
    for (int i = 0; i < kServerCount; ++i) servers.push_back(serverJson(server(rec, i), i, options.allRaw));
    Json& transfers = j["fileTransfers"] = Json::array();
    for (int i = 0; i < kFileTransCount; ++i)
        transfers.push_back(fileTransJson(fileTrans(rec, i), i, options.allRaw));
    Json& logs = j["logTraces"] = Json::array();
    for (int i = 0; i < kLogTraceCount; ++i)
        logs.push_back(logTraceJson(logTrace(rec, i), i, options.allRaw));
    Json raw = outerRawJson(image, options.allRaw);
    if (!raw.empty()) j["raw"] = raw;
    return j;
}

// Checks format and version before any other field, so a foreign JSON document is refused with a
// message that says so instead of one about some missing setting.
SettingsImage settingsFromJson(const Json& json)
{
    ObjectReader r(json, "");
    const Json& format = r.required("format");
    // The type test must stay first: get_ref to a string throws the JSON library's own error, not
    // a FieldError, when the value is not a string.
    if (!format.is_string() || format.get_ref<const std::string&>() != kJsonFormatName)
        throw FieldError("format",
                         "must be \"" + std::string(kJsonFormatName) + "\"; this is not a settings export");
    if (r.number<std::uint32_t>("version") != kJsonFormatVersion)
        throw FieldError("version",
                         "must be " + std::to_string(kJsonFormatVersion) + ", the version this tool reads");

    // rec refers into image, so the entries below and the raw heads at the end fill the same
    // object.
    SettingsImage image = defaultImage();
    FtpClientUnitParam& rec = image.record;
    rec.functionSwitch = r.switchValue("functionSwitch");
    const Json& servers = listOf(r, "servers", kServerCount);
    for (std::size_t i = 0; i < servers.size(); ++i)
        server(rec, static_cast<int>(i)) = serverFromJson(servers[i], indexed("servers", i), i);
    const Json& transfers = listOf(r, "fileTransfers", kFileTransCount);
    for (std::size_t i = 0; i < transfers.size(); ++i)
        fileTrans(rec, static_cast<int>(i)) = fileTransFromJson(transfers[i], indexed("fileTransfers", i), i);
    const Json& logs = listOf(r, "logTraces", kLogTraceCount);
    for (std::size_t i = 0; i < logs.size(); ++i)
        logTrace(rec, static_cast<int>(i)) = logTraceFromJson(logs[i], indexed("logTraces", i), i);
    if (const Json* raw = r.optional("raw")) {
        ObjectReader rawReader(*raw, "raw");
        outerRawFromJson(rawReader, image);
    }
    // Runs after all members, the optional "raw" included, have been asked for.
    r.finish();
    return image;
}

} // namespace wexftp::tools
