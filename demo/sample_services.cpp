/*
 * Answers a client's questions about devices from the sample device model and records the
 * questions that arrive. A client passes a service number to sampleResolve or to one of the
 * stopping resolvers; both end in the switch of serviceAddress, which gives a function address as
 * an integer. The called service logs itself through note, looks the type up and answers by return
 * value or through the caller's pointers. The log and the text ring are plain statics shared by
 * all services, so calls must come one at a time.
 */
#include "demo/sample_services.h"

#include "demo/sample_device_model.h"

#include <cstring>
#include <string>
#include <utility>

namespace wexftp::demo {

namespace {

// The log is built on first use, so it is ready even if a service runs while other static objects
// are still being set up.
SampleServiceLog& serviceLog()
{
    static SampleServiceLog l;
    return l;
}

// The service number is used as an array index without a check, so pass an FTP_SVC_ constant up to
// FTP_SVC_LAST. The last call is replaced as a whole, so no argument of an earlier call survives
// in it.
void note(int service, int type = 0, std::uint32_t number = 0, std::int32_t context = 0)
{
    SampleServiceLog& l = serviceLog();
    ++l.count[static_cast<std::size_t>(service)];
    l.last[static_cast<std::size_t>(service)] = SampleServiceCall{type, number, context};
}

// Texts made per call live in a ring, so each stays valid for the next
// kRingSize - 1 texts: far longer than the library, which copies a text
// before its next call into the host, needs.
constexpr std::size_t kRingSize = 64;

// The returned pointer belongs to a ring slot and ends when that slot is assigned again. After
// slot 63 the index becomes (63 + 1) % 64 = 0, and the oldest text is the one replaced.
const char* keep(std::string text)
{
    static std::array<std::string, kRingSize> ring;
    static std::size_t next = 0;
    std::string& slot = ring[next];
    next = (next + 1) % kRingSize;
    slot = std::move(text);
    return slot.c_str();
}

// Static storage, so an answer for an unknown code takes no ring slot and its pointer holds for
// the whole run.
const char* const kEmpty = "";

// Hosts may call with any code; an unknown one gets empty or "no" answers.
const SampleDevType* typeOf(std::uint8_t code) { return findSampleDevType(code); }

// Services 1, 7, 13, 15, 18 and 20 are handed over but never called.
int32_t WEXFTP_CALL reservedService() { return 0; }

void WEXFTP_CALL getDevLabelTable(uint8_t type, intptr_t labelContext, const FtpDevLabelTable** table)
{
    // Logged before the pointer check, so the count tells how often the service was called, not
    // how often it could answer.
    note(FTP_SVC_GET_DEV_LABEL_TABLE, type);
    if (!table) return;
    *table = labelContext == kSampleLabelContext ? sampleLabelTable(type) : nullptr;
}

void WEXFTP_CALL getDevTypeComment(uint8_t type, const char** text, int32_t)
{
    note(FTP_SVC_GET_DEV_TYPE_COMMENT, type);
    if (!text) return;
    // The text is handed out straight from the model entry, without the ring, so the pointer is
    // good for as long as that entry's string stays unchanged.
    const SampleDevType* t = typeOf(type);
    *text = t ? t->comment.c_str() : kEmpty;
}

const char* WEXFTP_CALL getDevTypeName(uint8_t type, int32_t)
{
    note(FTP_SVC_GET_DEV_TYPE_NAME, type);
    const SampleDevType* t = typeOf(type);
    return t ? t->name.c_str() : kEmpty;
}

const char* WEXFTP_CALL formatDev(uint8_t type, uint32_t number, int32_t, int32_t)
{
    note(FTP_SVC_FORMAT_DEV, type, number);
    return keep(formatSampleDev(type, number));
}

void WEXFTP_CALL offsetDev(FtpDevRef* ref, int32_t steps, int32_t, int32_t)
{
    if (!ref) return;
    // Here the null check has to come first because the log entry reads the reference. The logged
    // number is the one before the move.
    note(FTP_SVC_OFFSET_DEV, ref->type, ref->number);
    // Saturates at the ends of the type's range (of 32 bits for an unknown type).
    std::int64_t lo = 0;
    std::int64_t hi = UINT32_MAX;
    if (const SampleDevType* t = typeOf(ref->type)) {
        lo = t->smallest;
        hi = t->largest;
    }
    // The sum needs 64 signed bits: number 5 with steps -10 gives -5, which is below any lower end
    // and is raised to it, where 32 unsigned bits would wrap to 4294967291.
    const std::int64_t moved = static_cast<std::int64_t>(ref->number) + steps;
    ref->number = static_cast<std::uint32_t>(moved < lo ? lo : (moved > hi ? hi : moved));
}

uint8_t WEXFTP_CALL getLabelDevType(uint8_t type)
{
    note(FTP_SVC_GET_LABEL_DEV_TYPE, type);
    const SampleDevType* t = typeOf(type);
    // An unknown type counts as its own label type, so the caller gets back a code it already has.
    return t ? t->labelType : type;
}

int32_t WEXFTP_CALL getDevRange(uint8_t type, uint32_t* smallest, uint32_t* largest)
{
    note(FTP_SVC_GET_DEV_RANGE, type);
    const SampleDevType* t = typeOf(type);
    // Both ends are written or neither: with one pointer null the other target keeps its old value
    // and the answer is 0.
    if (!t || !smallest || !largest) return 0;
    *smallest = t->smallest;
    *largest = t->largest;
    return 1;
}

int32_t WEXFTP_CALL isBitDev(uint8_t type)
{
    note(FTP_SVC_IS_BIT_DEV, type);
    const SampleDevType* t = typeOf(type);
    // The kind is a single value, so no type answers 1 both here and in isDoubleWordDev. An
    // unknown type answers 0 to both.
    return t && t->kind == DevKind::Bit ? 1 : 0;
}

int32_t WEXFTP_CALL hasWordFormats(uint8_t type)
{
    note(FTP_SVC_HAS_WORD_FORMATS, type);
    const SampleDevType* t = typeOf(type);
    return t && t->wordFormats ? 1 : 0;
}

int32_t WEXFTP_CALL isDoubleWordDev(uint8_t type)
{
    note(FTP_SVC_IS_DOUBLE_WORD_DEV, type);
    const SampleDevType* t = typeOf(type);
    return t && t->kind == DevKind::DoubleWord ? 1 : 0;
}

intptr_t WEXFTP_CALL getLabelContext()
{
    note(FTP_SVC_GET_LABEL_CONTEXT);
    // getDevLabelTable compares its context with this same constant and gives no table for another
    // value, so the two must change together.
    return kSampleLabelContext;
}

const char* WEXFTP_CALL getDevTypeAltName(uint8_t type)
{
    note(FTP_SVC_GET_DEV_TYPE_ALT_NAME, type);
    const SampleDevType* t = typeOf(type);
    return t ? t->altName.c_str() : kEmpty;
}

// Bit 0 of the host context selects the alternative notation.
const char* WEXFTP_CALL formatDevText(int32_t hostContext, uint8_t type, uint32_t number, int32_t, int32_t)
{
    note(FTP_SVC_FORMAT_DEV_TEXT, type, number, hostContext);
    // The other bits have no effect here but are logged: context 3 selects the alternative
    // notation, context 2 the standard one.
    const Notation notation = (hostContext & 1) ? Notation::Alternative : Notation::Standard;
    return keep(formatSampleDev(type, number, notation));
}

const char* WEXFTP_CALL formatDevNumberAlt(uint8_t type, uint32_t number, int32_t, int32_t)
{
    note(FTP_SVC_FORMAT_DEV_NUMBER_ALT, type, number);
    return typeOf(type) ? keep(std::to_string(number)) : kEmpty;
}

int32_t WEXFTP_CALL parseDevText(const char* text, FtpDevRef* ref, int32_t*, int32_t, int32_t)
{
    note(FTP_SVC_PARSE_DEV_TEXT);
    if (!text || !ref) return 0;
    // The reference is written after the parse has succeeded, so a refused text leaves the
    // caller's reference as it was.
    const auto device = parseSampleDev(text);
    if (!device) return 0;
    ref->type = device->code;
    ref->extra = 0;
    ref->number = device->number;
    ref->value = 0;
    // The text is made anew from the parsed device, so the reference carries the model's spelling
    // rather than what was typed.
    const std::string canonical = formatSampleDev(device->code, device->number);
    std::memset(ref->text, 0, sizeof ref->text);
    // One byte less than the field is copied at most. With the zero fill before it this keeps a
    // terminator, and a longer text is cut.
    std::memcpy(ref->text, canonical.data(), std::min(canonical.size(), sizeof ref->text - 1));
    return 1;
}

// The integer no longer carries the signature, so the caller must cast it back to exactly the
// function type and calling convention of that service number.
template <class Fn> intptr_t address(Fn fn) { return reinterpret_cast<intptr_t>(fn); }

intptr_t serviceAddress(int32_t n)
{
    switch (n) {
    case 1:
    case 7:
    case 13:
    case 15:
    case 18:
    case 20:
        // Reserved numbers need a real address, because a 0 ends the library's table: a 0 for
        // service 1 would hide all the later ones.
        return address(&reservedService);
    case FTP_SVC_GET_DEV_LABEL_TABLE:
        return address(&getDevLabelTable);
    case FTP_SVC_GET_DEV_TYPE_COMMENT:
        return address(&getDevTypeComment);
    case FTP_SVC_GET_DEV_TYPE_NAME:
        return address(&getDevTypeName);
    case FTP_SVC_FORMAT_DEV:
        return address(&formatDev);
    case FTP_SVC_OFFSET_DEV:
        return address(&offsetDev);
    case FTP_SVC_GET_LABEL_DEV_TYPE:
        return address(&getLabelDevType);
    case FTP_SVC_GET_DEV_RANGE:
        return address(&getDevRange);
    case FTP_SVC_IS_BIT_DEV:
        return address(&isBitDev);
    case FTP_SVC_HAS_WORD_FORMATS:
        return address(&hasWordFormats);
    case FTP_SVC_IS_DOUBLE_WORD_DEV:
        return address(&isDoubleWordDev);
    case FTP_SVC_GET_LABEL_CONTEXT:
        return address(&getLabelContext);
    case FTP_SVC_GET_DEV_TYPE_ALT_NAME:
        return address(&getDevTypeAltName);
    case FTP_SVC_FORMAT_DEV_TEXT:
        return address(&formatDevText);
    case FTP_SVC_FORMAT_DEV_NUMBER_ALT:
        return address(&formatDevNumberAlt);
    case FTP_SVC_PARSE_DEV_TEXT:
        return address(&parseDevText);
    default:
        return 0;
    }
}

// A resolver is a plain function pointer with no room for state, so the stop number is fixed as a
// template argument. With Stop 5, service 4 is answered while 5 and 6 give 0.
template <int Stop> intptr_t WEXFTP_CALL resolveBefore(int32_t n) { return n < Stop ? serviceAddress(n) : 0; }

template <int... Stops>
constexpr std::array<FtpHostResolver, sizeof...(Stops)>
makeStoppingResolvers(std::integer_sequence<int, Stops...>)
{
    // The sequence starts at 0 without gaps, which is what makes the array index equal the stop
    // number.
    return {&resolveBefore<Stops>...};
}

// Entry n stops at service n; entry 0 is unused.
constexpr auto kStoppingResolvers =
    makeStoppingResolvers(std::make_integer_sequence<int, FTP_SVC_LAST + 1>{});

} // namespace

FtpHostResolver sampleResolver() { return &sampleResolve; }

FtpHostResolver sampleResolverStoppingAt(int serviceNumber)
{
    // This check also guards the array index below.
    if (serviceNumber < FTP_SVC_FIRST || serviceNumber > FTP_SVC_LAST) return sampleResolver();
    return kStoppingResolvers[static_cast<std::size_t>(serviceNumber)];
}

const SampleServiceLog& sampleServiceLog() { return serviceLog(); }
// The log is overwritten in place, so a reference taken earlier from sampleServiceLog stays valid
// and then shows zeros.
void clearSampleServiceLog() { serviceLog() = SampleServiceLog{}; }

} // namespace wexftp::demo

extern "C" intptr_t WEXFTP_CALL sampleResolve(int32_t serviceNumber)
{
    return wexftp::demo::serviceAddress(serviceNumber);
}
