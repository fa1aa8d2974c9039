/*
 * Answers the device services that the library calls through plain function pointers, using a
 * table of device types and optional scripts. Constructing a FakeDeviceHost makes it the current
 * host; each service function finds that host, logs the call with its arguments and then answers
 * from the script or the type table. resolve maps service numbers to function addresses and can
 * cut the list off at a chosen number. Hosts may be nested and have to be destroyed in reverse
 * order of creation, since each one restores its predecessor.
 */
#include "support/fake_device_host.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace wexftp::test {

namespace {

// The services are plain functions without an object argument, so the host they answer for has to
// be reachable globally. Returning a reference lets constructor and destructor replace the
// pointer.
FakeDeviceHost*& current()
{
    static FakeDeviceHost* host = nullptr;
    return host;
}

// The number of answer texts kept at the same time. A returned pointer stays usable until this
// many further texts have been kept.
constexpr std::size_t kKeptAnswers = 64;

} // namespace

// The C services of the public header, answering from the current host.
struct FakeDeviceHostServices {
    static FakeDeviceHost* host() { return current(); }
    // Null stands for both no current host and an unknown type, so callers need a single test.
    static const FakeDevType* typeOf(std::uint8_t code) { return host() ? host()->find(code) : nullptr; }

    static std::int32_t WEXFTP_CALL storedOnly() { return 0; }

    // The script's text when it gives one, else the default text.
    template <class Script, class Default, class... Args>
    static const char* scriptedText(FakeDeviceHost& h, const Script& script, Default fallback, Args... args)
    {
        // Empty both when no script is set and when the script declines this call. The default is
        // passed as a callable and is therefore built only when it is needed.
        std::optional<std::string> text;
        if (script) text = script(args...);
        // The text is local, so it is moved into the host before its pointer goes out to the
        // caller.
        return h.keep(text ? std::move(*text) : fallback());
    }

    static void WEXFTP_CALL getDevLabelTable(std::uint8_t type, std::intptr_t context,
                                             const FtpDevLabelTable** table)
    {
        FakeDeviceHost* h = host();
        // The output is set to null before the other early returns, so a caller never reads an old
        // table when there is no host, no such type or no labels.
        if (!table) return;
        *table = nullptr;
        if (!h) return;
        // Logged before the type is looked up, so calls with unknown types can be counted as well.
        h->log(FTP_SVC_GET_DEV_LABEL_TABLE, {type, context});
        const FakeDevType* t = h->find(type);
        if (!t || !t->labels) return;
        // The rows live in the host and are rebuilt by each successful call, which makes the table
        // of the previous call invalid. Their text pointers refer to the strings of the type
        // itself, so its labels must not change while the table is in use.
        h->labelRows_.clear();
        for (const auto& [number, text] : *t->labels) h->labelRows_.push_back({number, text.c_str()});
        // Count and pointer are taken only after the last row was added, because growing the
        // vector can move its storage.
        h->labelTable_ = {static_cast<std::uint32_t>(h->labelRows_.size()), h->labelRows_.data()};
        *table = &h->labelTable_;
    }

    static void WEXFTP_CALL getDevTypeComment(std::uint8_t type, const char** text, std::int32_t flag)
    {
        if (!text) return;
        *text = "";
        if (!host()) return;
        host()->log(FTP_SVC_GET_DEV_TYPE_COMMENT, {type, flag});
        // Points into the type's own string, not into the kept answers, so it lasts until the
        // comment changes or the type goes away.
        if (const FakeDevType* t = typeOf(type)) *text = t->comment.c_str();
    }

    static const char* WEXFTP_CALL getDevTypeName(std::uint8_t type, std::int32_t flag)
    {
        if (!host()) return "";
        host()->log(FTP_SVC_GET_DEV_TYPE_NAME, {type, flag});
        const FakeDevType* t = typeOf(type);
        return t ? t->name.c_str() : "";
    }

    static const char* WEXFTP_CALL formatDev(std::uint8_t type, std::uint32_t number, std::int32_t a,
                                             std::int32_t b)
    {
        FakeDeviceHost* h = host();
        if (!h) return "";
        h->log(FTP_SVC_FORMAT_DEV, {type, number, a, b});
        return scriptedText(
            *h, h->formatDev, [&] { return h->defaultDeviceText(type, number); }, type, number);
    }

    static void WEXFTP_CALL offsetDev(FtpDevRef* ref, std::int32_t steps, std::int32_t a, std::int32_t b)
    {
        FakeDeviceHost* h = host();
        if (!h || !ref) return;
        // The position is logged before the move, as the reference is overwritten below.
        h->log(FTP_SVC_OFFSET_DEV, {ref->type, ref->number, steps, a, b});
        // A script that returns true has done the move itself; false hands the call on to the
        // default move.
        if (h->offsetDev && h->offsetDev(*ref, steps)) return;
        std::int64_t lo = 0;
        std::int64_t hi = UINT32_MAX;
        if (const FakeDevType* t = h->find(ref->type); t && t->range) {
            lo = t->range->smallest;
            hi = t->range->largest;
        }
        // Computed in 64 bits so that neither end wraps: number 3 with -5 steps gives -2, which is
        // then limited to the lower bound, 0 for a type without a range.
        const std::int64_t moved = static_cast<std::int64_t>(ref->number) + steps;
        // std::clamp requires that the lower bound is not above the upper one. If a range is given
        // the wrong way round, the upper bound is raised to the lower one.
        ref->number = static_cast<std::uint32_t>(std::clamp(moved, lo, std::max(lo, hi)));
    }

    static std::uint8_t WEXFTP_CALL getLabelDevType(std::uint8_t type)
    {
        if (!host()) return type;
        host()->log(FTP_SVC_GET_LABEL_DEV_TYPE, {type});
        const FakeDevType* t = typeOf(type);
        // A type without a label type of its own answers with itself, as does the case without a
        // host.
        return t && t->labelType ? *t->labelType : type;
    }

    static std::int32_t WEXFTP_CALL getDevRange(std::uint8_t type, std::uint32_t* smallest,
                                                std::uint32_t* largest)
    {
        if (!host()) return 0;
        host()->log(FTP_SVC_GET_DEV_RANGE, {type});
        const FakeDevType* t = typeOf(type);
        // The outputs are written only when the range is known and both pointers are given; on a
        // result of 0 the caller's values stay untouched.
        if (!t || !t->range || !smallest || !largest) return 0;
        *smallest = t->range->smallest;
        *largest = t->range->largest;
        return 1;
    }

    static std::int32_t WEXFTP_CALL isBitDev(std::uint8_t type)
    {
        if (!host()) return 0;
        host()->log(FTP_SVC_IS_BIT_DEV, {type});
        const FakeDevType* t = typeOf(type);
        return t && t->kind == FakeDevKind::Bit ? 1 : 0;
    }

    static std::int32_t WEXFTP_CALL hasWordFormats(std::uint8_t type)
    {
        if (!host()) return 0;
        host()->log(FTP_SVC_HAS_WORD_FORMATS, {type});
        const FakeDevType* t = typeOf(type);
        return t && t->wordFormats ? 1 : 0;
    }

    static std::int32_t WEXFTP_CALL isDoubleWordDev(std::uint8_t type)
    {
        if (!host()) return 0;
        host()->log(FTP_SVC_IS_DOUBLE_WORD_DEV, {type});
        const FakeDevType* t = typeOf(type);
        return t && t->kind == FakeDevKind::DoubleWord ? 1 : 0;
    }

    static std::intptr_t WEXFTP_CALL getLabelContext()
    {
        if (!host()) return 0;
        host()->log(FTP_SVC_GET_LABEL_CONTEXT, {});
        return host()->labelContext;
    }

    static const char* WEXFTP_CALL getDevTypeAltName(std::uint8_t type)
    {
        if (!host()) return "";
        host()->log(FTP_SVC_GET_DEV_TYPE_ALT_NAME, {type});
        const FakeDevType* t = typeOf(type);
        return t ? t->altName.c_str() : "";
    }

    static const char* WEXFTP_CALL formatDevText(std::int32_t context, std::uint8_t type,
                                                 std::uint32_t number, std::int32_t a, std::int32_t b)
    {
        FakeDeviceHost* h = host();
        if (!h) return "";
        h->log(FTP_SVC_FORMAT_DEV_TEXT, {context, type, number, a, b});
        // The context goes only to the log and the script. The default text is the same as that of
        // formatDev.
        return scriptedText(
            *h, h->formatDevText, [&] { return h->defaultDeviceText(type, number); }, context, type, number);
    }

    static const char* WEXFTP_CALL formatDevNumberAlt(std::uint8_t type, std::uint32_t number, std::int32_t a,
                                                      std::int32_t b)
    {
        FakeDeviceHost* h = host();
        if (!h) return "";
        h->log(FTP_SVC_FORMAT_DEV_NUMBER_ALT, {type, number, a, b});
        // The default is always decimal, even for a type whose numbers are otherwise written in
        // base 16.
        return scriptedText(
            *h, h->formatDevNumberAlt, [&] { return std::to_string(number); }, type, number);
    }

    static std::int32_t WEXFTP_CALL parseDevText(const char* text, FtpDevRef* ref, std::int32_t* value,
                                                 std::int32_t a, std::int32_t b)
    {
        FakeDeviceHost* h = host();
        if (!h || !text || !ref) return 0;
        // Records what the caller passed in, before an answer can change the reference. A null
        // value pointer is logged as 0, and the value is never written here.
        h->log(FTP_SVC_PARSE_DEV_TEXT, {ref->type, ref->number, value ? *value : 0, a, b}, text);
        std::optional<FakeParse> answer;
        // The script comes first. Only when it gives no answer at all is the text parsed against
        // the type table; an answer with result 0 is final and counts as a failed parse.
        if (h->parseDevText) answer = h->parseDevText(text);
        if (!answer) answer = h->defaultParse(text);
        if (!answer) return 0;
        // On a result of 0 the caller keeps its old type and number.
        if (answer->result != 0) {
            ref->type = answer->type;
            ref->number = answer->number;
        }
        return answer->result;
    }

    // Every service by number; those the library stores but never calls get one that answers 0.
    static std::array<std::intptr_t, FTP_SVC_LAST + 1> addresses()
    {
        auto at = [](auto fn) { return reinterpret_cast<std::intptr_t>(fn); };
        std::array<std::intptr_t, FTP_SVC_LAST + 1> t{};
        // Filled first and then overwritten for the services that have an answer; the other way
        // round would wipe them out.
        t.fill(at(&storedOnly));
        // Index 0 is unused, because service numbers index the table directly.
        t[0] = 0;
        t[FTP_SVC_GET_DEV_LABEL_TABLE] = at(&getDevLabelTable);
        t[FTP_SVC_GET_DEV_TYPE_COMMENT] = at(&getDevTypeComment);
        t[FTP_SVC_GET_DEV_TYPE_NAME] = at(&getDevTypeName);
        t[FTP_SVC_FORMAT_DEV] = at(&formatDev);
        t[FTP_SVC_OFFSET_DEV] = at(&offsetDev);
        t[FTP_SVC_GET_LABEL_DEV_TYPE] = at(&getLabelDevType);
        t[FTP_SVC_GET_DEV_RANGE] = at(&getDevRange);
        t[FTP_SVC_IS_BIT_DEV] = at(&isBitDev);
        t[FTP_SVC_HAS_WORD_FORMATS] = at(&hasWordFormats);
        t[FTP_SVC_IS_DOUBLE_WORD_DEV] = at(&isDoubleWordDev);
        t[FTP_SVC_GET_LABEL_CONTEXT] = at(&getLabelContext);
        t[FTP_SVC_GET_DEV_TYPE_ALT_NAME] = at(&getDevTypeAltName);
        t[FTP_SVC_FORMAT_DEV_TEXT] = at(&formatDevText);
        t[FTP_SVC_FORMAT_DEV_NUMBER_ALT] = at(&formatDevNumberAlt);
        t[FTP_SVC_PARSE_DEV_TEXT] = at(&parseDevText);
        return t;
    }

    static std::intptr_t WEXFTP_CALL resolve(std::int32_t n)
    {
        FakeDeviceHost* h = host();
        // A stop number other than 0 makes that service and all later ones look absent, which lets
        // a test act as a host with fewer services.
        if (h && h->stopAt_ != 0 && n >= h->stopAt_) return 0;
        // Built once on the first call and shared by all hosts, since the function addresses do
        // not depend on the host.
        static const auto table = addresses();
        // The range is tested before indexing, so negative or too large numbers give 0 instead of
        // a read outside the table.
        return (n >= FTP_SVC_FIRST && n <= FTP_SVC_LAST) ? table[static_cast<std::size_t>(n)] : 0;
    }
};

// The previous host is remembered in the initialisers, before the body replaces the current one.
// The answer slots are all created here.
FakeDeviceHost::FakeDeviceHost() : answers_(kKeptAnswers), previous_(current()) { current() = this; }

FakeDeviceHost::~FakeDeviceHost()
{
    // Restores only if this host is still the current one, so destroying another host does not
    // displace it.
    if (current() == this) current() = previous_;
}

FakeDevType& FakeDeviceHost::add(std::uint8_t code, std::string name)
{
    // Adding a code that already exists replaces it with a fresh type, so no setting of the
    // earlier one survives.
    FakeDevType& t = types_[code] = FakeDevType{};
    t.name = std::move(name);
    return t;
}

// Creates an empty type when the code is unknown, unlike find. Use it to set up a type, not to ask
// whether one exists.
FakeDevType& FakeDeviceHost::type(std::uint8_t code) { return types_[code]; }

const FakeDevType* FakeDeviceHost::find(std::uint8_t code) const
{
    const auto it = types_.find(code);
    return it == types_.end() ? nullptr : &it->second;
}

FtpHostServices FakeDeviceHost::services() const
{
    FtpHostServices table;
    fill(table);
    return table;
}

void FakeDeviceHost::fill(FtpHostServices& table) const
{
    table.clear();
    table.fill(resolver());
}

// The pointer carries no host. A table filled from one host therefore answers for whichever host
// is current at the time of the call.
FtpHostResolver FakeDeviceHost::resolver() { return &FakeDeviceHostServices::resolve; }

std::vector<FakeHostCall> FakeDeviceHost::callsTo(int serviceNumber) const
{
    std::vector<FakeHostCall> out;
    // Copies the entries in the order of the calls, so the result does not change when further
    // calls are logged.
    for (const FakeHostCall& c : calls_)
        if (c.service == serviceNumber) out.push_back(c);
    return out;
}

std::size_t FakeDeviceHost::countOf(int serviceNumber) const
{
    return static_cast<std::size_t>(std::count_if(
        calls_.begin(), calls_.end(), [&](const FakeHostCall& c) { return c.service == serviceNumber; }));
}

std::string FakeDeviceHost::defaultNumberText(std::uint8_t type, std::uint32_t number) const
{
    const FakeDevType* t = find(type);
    const int base = t && t->base == 16 ? 16 : 10;
    // Large enough for any 32-bit number, with at most 10 decimal or 8 hexadecimal digits, so the
    // conversion cannot run out of room.
    std::array<char, 16> buf{};
    const auto end = std::to_chars(buf.data(), buf.data() + buf.size(), number, base).ptr;
    std::string text(buf.data(), end);
    // std::to_chars writes hexadecimal letters in lower case: 255 in base 16 gives "ff" and
    // becomes "FF". Decimal digits pass unchanged.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return (c >= 'a' && c <= 'f') ? static_cast<char>(c - 'a' + 'A') : c; });
    return text;
}

std::string FakeDeviceHost::defaultDeviceText(std::uint8_t type, std::uint32_t number) const
{
    const FakeDevType* t = find(type);
    // An unknown type gives empty text, not a bare number.
    return t ? t->name + defaultNumberText(type, number) : std::string();
}

std::optional<FakeParse> FakeDeviceHost::defaultParse(std::string_view text) const
{
    // Looks for the longest type name that fits with a valid number behind it. With "D" in base 16
    // and "DA" in base 10, the text "DA1" fits both, as A1 of "D" and as 1 of "DA", and the longer
    // name wins.
    const FakeDevType* best = nullptr;
    std::uint8_t bestCode = 0;
    std::uint32_t bestNumber = 0;
    for (const auto& [code, t] : types_) {
        if (t.name.empty() || !text.starts_with(t.name)) continue;
        // Only a longer name replaces the match found so far; with equal names the first one in
        // the table stays.
        if (best && best->name.size() >= t.name.size()) continue;
        const std::string_view digits = text.substr(t.name.size());
        std::uint32_t n = 0;
        const char* end = digits.data() + digits.size();
        const auto parsed = std::from_chars(digits.data(), end, n, t.base == 16 ? 16 : 10);
        // The rest of the text must be one complete number. No digits, a character left over or a
        // value beyond 32 bits rules out this type only, and the search continues.
        if (digits.empty() || parsed.ec != std::errc() || parsed.ptr != end) continue;
        best = &t;
        bestCode = code;
        bestNumber = n;
    }
    // No match gives a default-made answer, not an empty optional, so the caller receives an
    // answer in either case.
    if (!best) return FakeParse{};
    return FakeParse{1, bestCode, bestNumber};
}

void FakeDeviceHost::log(int service, std::vector<std::int64_t> args, std::string text)
{
    calls_.push_back({service, std::move(args), std::move(text)});
}

const char* FakeDeviceHost::keep(std::string text)
{
    std::string& slot = answers_[nextAnswer_];
    // The slots are used in a ring, so the 65th text overwrites the first. The vector keeps its
    // size, so storing one text does not disturb pointers into the other slots.
    nextAnswer_ = (nextAnswer_ + 1) % answers_.size();
    slot = std::move(text);
    return slot.c_str();
}

} // namespace wexftp::test
