/*
 * Turns a project into one checksummed block of bytes and back, and moves that block to and from
 * disk. Saving encodes the whole project in memory before the file is touched, so a project that
 * breaks a limit leaves the disk alone. Loading reads the whole file, then walks it with a
 * bounds-checked cursor and checks structure first, checksum last. encodeProject and decodeProject
 * must agree on the order and width of each field. Failures come back as a problem text, to which
 * the file functions add the path.
 */
#include "demo/project_file.h"

#include "demo/project_bytes.h"
#include "file/replace_file.h"
#include "model/unit_param.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <memory>

namespace wexftp::demo {

namespace {

// A unit takes at most 12,334 bytes (10,264 of record, 2,048 of texts, 22 of numbers and lengths),
// so 1024 units stay below 13 MB.
constexpr std::size_t kMaxFileSize = 64u << 20; // far above 1024 units

} // namespace

// Slicing by 16: table s gives the CRC of a byte followed by s zero bytes, so
// sixteen bytes are folded in with sixteen independent look-ups instead of a
// chain of sixteen dependent ones. A project of 1,000 units is 10 MB.
std::uint32_t projectChecksum(std::string_view bytes)
{
    using Tables = std::array<std::array<std::uint32_t, 256>, 16>;
    // Built once, on the first call; the language makes that initialization safe between threads.
    static const Tables table = [] {
        Tables t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            // Bits leave at the low end, so the polynomial is in its reflected form. For i = 128,
            // seven shifts bring the bit down to 1 and the eighth step gives 0xEDB88320.
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[0][i] = c;
        }
        // Each table is derived from the one before it, so s has to ascend.
        for (std::size_t s = 1; s < t.size(); ++s)
            for (std::uint32_t i = 0; i < 256; ++i) t[s][i] = (t[s - 1][i] >> 8) ^ t[0][t[s - 1][i] & 0xFF];
        return t;
    }();
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t n = bytes.size();
    std::uint32_t c = 0xFFFFFFFFu;
    // Put together by shifts, so the value does not depend on the machine's byte order and the
    // address needs no alignment.
    const auto word = [](const unsigned char* at) {
        return std::uint32_t{at[0]} | std::uint32_t{at[1]} << 8 | std::uint32_t{at[2]} << 16 |
               std::uint32_t{at[3]} << 24;
    };
    // s is the number of bytes that follow this word in its block. The lowest byte comes first in
    // the data and has three more behind it in the word, hence table s + 3; with s = 12 the tables
    // are 15 down to 12.
    const auto fold = [&](std::uint32_t w, std::size_t s) {
        return table[s + 3][w & 0xFF] ^ table[s + 2][(w >> 8) & 0xFF] ^ table[s + 1][(w >> 16) & 0xFF] ^
               table[s][w >> 24];
    };
    // The running CRC is 32 bits wide, so it mixes into the first word only.
    for (; n >= 16; p += 16, n -= 16)
        c = fold(word(p) ^ c, 12) ^ fold(word(p + 4), 8) ^ fold(word(p + 8), 4) ^ fold(word(p + 12), 0);
    // The last 0 to 15 bytes go one at a time: 20 bytes make one block and four of these steps.
    for (; n > 0; ++p, --n) c = table[0][(c ^ *p) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

namespace {

// Writes the low byte first on any machine. A negative value is sign-extended by the cast and then
// cut to its own width, so an int16 of -2 becomes FE FF.
template <class T> void put(std::string& out, T value)
{
    for (std::size_t i = 0; i < sizeof(T); ++i)
        out.push_back(static_cast<char>((static_cast<std::uint64_t>(value) >> (8 * i)) & 0xFF));
}

// A cursor over bytes it does not own, which must outlive it. pos_ never passes the end, so size
// minus pos_ cannot wrap. A failed get() or take() changes neither the position nor the output
// value.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    template <class T> bool get(T& value)
    {
        if (bytes_.size() - pos_ < sizeof(T)) return false;
        std::uint64_t v = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i)
            v |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes_[pos_ + i])) << (8 * i);
        value = static_cast<T>(v);
        pos_ += sizeof(T);
        return true;
    }
    bool take(std::size_t n, std::string_view& out)
    {
        // Compared with what is left, because pos_ + n could overflow for a huge n.
        if (bytes_.size() - pos_ < n) return false;
        out = bytes_.substr(pos_, n);
        pos_ += n;
        return true;
    }
    std::size_t pos() const { return pos_; }
    std::size_t left() const { return bytes_.size() - pos_; }

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

// The heads every unit settings record carries; their reserved bytes may hold anything.
bool hasRecordHeads(const FtpClientUnitParam& r)
{
    // The expected lengths and identifiers come from the default record, so they are not repeated
    // here.
    static const FtpClientUnitParam d = defaultRecord();
    const auto same = [](const FtpBlockHead& a, const FtpBlockHead& b) {
        return a.length == b.length && a.identifier == b.identifier;
    };
    return r.headerLength == d.headerLength && r.headerIdentifier == d.headerIdentifier &&
           same(r.serverBlock.head, d.serverBlock.head) &&
           same(r.fileTransBlock.head, d.fileTransBlock.head) &&
           same(r.logTraceBlock.head, d.logTraceBlock.head);
}

// Uses errno, so nothing that may change it should run between the failed call and this one.
std::string systemError(const std::string& what) { return what + ": " + std::strerror(errno); }

} // namespace

std::string encodeProject(const Project& project, std::string& problem)
{
    // Names belong to units by position only; the loop below indexes names by the unit's place and
    // relies on equal counts.
    if (project.units.size() != project.names.size()) {
        problem = "the project has " + std::to_string(project.units.size()) + " units but " +
                  std::to_string(project.names.size()) + " unit names";
        return {};
    }
    if (project.units.size() > kMaxProjectUnits) {
        problem = "the project has more than " + std::to_string(kMaxProjectUnits) + " units";
        return {};
    }
    std::string out(kProjectMagic);
    put(out, kProjectVersion);
    put(out, static_cast<std::uint32_t>(project.units.size()));
    std::size_t i = 0;
    for (const auto& [number, data] : project.units) {
        const std::string& name = project.names[i++];
        // The limit also keeps both lengths within their 16-bit fields.
        if (name.size() > kMaxProjectText || data.attachedText.size() > kMaxProjectText) {
            problem = "unit " + std::to_string(number) + ": name or attached text longer than " +
                      std::to_string(kMaxProjectText) + " bytes";
            return {};
        }
        // decodeProject reads the fields in exactly this order, and it refuses unit numbers that
        // do not ascend, so the map's own order matters here.
        put(out, number);
        put(out, data.attachedNumber);
        for (const std::int32_t v : data.attachedValues) put(out, v);
        put(out, static_cast<std::uint16_t>(name.size()));
        out += name;
        put(out, static_cast<std::uint16_t>(data.attachedText.size()));
        out += data.attachedText;
        // The record goes out as it lies in memory, without the byte ordering that put() gives to
        // numbers.
        out.append(reinterpret_cast<const char*>(&data.record), kRecordSize);
    }
    // The checksum is computed before put() appends it, so it covers everything up to here and not
    // itself. Even a project without units gives 20 bytes, which leaves the empty string free to
    // mean failure.
    put(out, projectChecksum(out));
    return out;
}

std::optional<Project> decodeProject(std::string_view bytes, std::string& problem)
{
    Reader in(bytes);
    std::string_view magic;
    // Tested first, so that a file of another kind is called that and not truncated or damaged.
    if (!in.take(kProjectMagic.size(), magic) || magic != kProjectMagic) {
        problem = "not a project file (it does not start with \"" + std::string(kProjectMagic) + "\")";
        return std::nullopt;
    }
    std::uint32_t version = 0;
    std::uint32_t count = 0;
    if (!in.get(version) || !in.get(count)) {
        problem = "truncated: the file ends inside its header";
        return std::nullopt;
    }
    if (version != kProjectVersion) {
        problem = "unsupported format version " + std::to_string(version);
        return std::nullopt;
    }
    // Checked before the loop, so a damaged count cannot drive it beyond the limit.
    if (count > kMaxProjectUnits) {
        problem =
            "damaged: unit count " + std::to_string(count) + " is above " + std::to_string(kMaxProjectUnits);
        return std::nullopt;
    }

    Project project;
    // The first unit has nothing to be compared with; comparing it with the initial 0 would refuse
    // unit 0.
    bool first = true;
    std::int32_t previous = 0;
    for (std::uint32_t u = 0; u < count; ++u) {
        // Made only for a problem: most files have none.
        const auto where = [&] {
            return "unit entry " + std::to_string(u + 1) + " of " + std::to_string(count);
        };
        std::int32_t number = 0;
        std::int16_t attachedNumber = 0;
        std::int32_t attachedValues[3] = {0, 0, 0};
        std::uint16_t nameLength = 0;
        std::uint16_t textLength = 0;
        std::string_view name;
        std::string_view text;
        std::string_view record;
        // Once a read fails, whole stays false and the later reads are skipped, so one test below
        // reports the truncation. The length limits are tested in between: a name length of 2000
        // is reported as damage even if the file ends right after it.
        bool whole = in.get(number) && in.get(attachedNumber);
        for (std::int32_t& v : attachedValues) whole = whole && in.get(v);
        whole = whole && in.get(nameLength);
        if (whole && nameLength > kMaxProjectText) {
            problem = "damaged: " + where() + " has a name of " + std::to_string(nameLength) + " bytes";
            return std::nullopt;
        }
        whole = whole && in.take(nameLength, name) && in.get(textLength);
        if (whole && textLength > kMaxProjectText) {
            problem =
                "damaged: " + where() + " has an attached text of " + std::to_string(textLength) + " bytes";
            return std::nullopt;
        }
        whole = whole && in.take(textLength, text) && in.take(kRecordSize, record);
        if (!whole) {
            problem = "truncated: the file ends inside " + where();
            return std::nullopt;
        }
        // Equal numbers fail too. Strict ascent also makes the end of the map the right hint below
        // and ensures that try_emplace adds a new unit.
        if (!first && number <= previous) {
            problem = "damaged: unit " + std::to_string(number) + " follows unit " +
                      std::to_string(previous) + " (units must be unique and ascending)";
            return std::nullopt;
        }
        first = false;
        previous = number;
        // Made in its place: a unit is 10 KB, a copy through a temporary would double the work.
        FtpClientUnitData& data = project.units.try_emplace(project.units.end(), number)->second;
        data.attachedNumber = attachedNumber;
        std::copy(std::begin(attachedValues), std::end(attachedValues), data.attachedValues);
        data.attachedText = std::string(text);
        std::memcpy(&data.record, record.data(), kRecordSize);
        if (!hasRecordHeads(data.record)) {
            problem = "damaged: the record of unit " + std::to_string(number) +
                      " does not have the block heads of a unit settings record";
            return std::nullopt;
        }
        project.names.emplace_back(name);
    }

    // Taken before the stored checksum is read, so that its own four bytes stay out of the sum.
    const std::size_t covered = in.pos();
    std::uint32_t stored = 0;
    if (!in.get(stored)) {
        problem = "truncated: the file ends before its checksum";
        return std::nullopt;
    }
    if (in.left() != 0) {
        problem = "damaged: " + std::to_string(in.left()) + " bytes follow the checksum";
        return std::nullopt;
    }
    // Compared last, so damage that breaks the structure has already been reported with its place;
    // this catches changed bytes that still parse.
    if (stored != projectChecksum(bytes.substr(0, covered))) {
        problem = "damaged: the checksum does not match the contents";
        return std::nullopt;
    }
    return project;
}

std::optional<Project> readProjectFile(const std::string& path, std::string& error)
{
    // Owns the bytes that the view below points to, so it must live until decoding is done. On
    // failure error is already complete.
    const std::optional<ProjectBytes> read = readProjectBytes(path, kMaxFileSize, error);
    if (!read) return std::nullopt;
    const std::string_view bytes(read->data.get(), read->size);
    std::string problem;
    auto project = decodeProject(bytes, problem);
    if (!project) error = path + ": " + problem;
    return project;
}

bool writeProjectFile(const std::string& path, const Project& project, std::string& error)
{
    std::string problem;
    const std::string bytes = encodeProject(project, problem);
    // An empty result is encodeProject's sign of failure; path has not been touched at this point.
    if (bytes.empty()) {
        error = path + ": cannot save: " + problem;
        return false;
    }
    switch (replaceFile(path, {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()})) {
    case ReplaceResult::Ok:
        return true;
    case ReplaceResult::OpenFailed:
    case ReplaceResult::BrokenLink:
        error = systemError(path + ": cannot create the new file");
        return false;
    case ReplaceResult::WriteFailed:
        error = systemError(path + ": cannot write the new file; the old one is as it was");
        return false;
    }
    return false;
}

} // namespace wexftp::demo
