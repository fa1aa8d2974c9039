/*
 * Keeps the function addresses that the host's resolver hands out and wraps each service the
 * library uses in a typed call. A wrapper reads its address through slot(), casts it with as()
 * and, when the slot holds 0, returns a neutral answer instead of calling. The table index is the
 * service number itself, so slot 0 is never filled. Until fill() has run, the wrappers therefore
 * give their fallback answers. Texts are copied out of the host's memory, except by
 * formatDevTextView().
 */
#include "host/host_services.h"

namespace wexftp {

namespace {

// A std::string must not be built from a null pointer, so a null text from the host becomes an
// empty one.
std::string copyText(const char* text) { return text ? std::string(text) : std::string(); }

} // namespace

void FtpHostServices::fill(FtpHostResolver resolver)
{
    if (!resolver) return;
    for (int n = FTP_SVC_FIRST; n <= FTP_SVC_LAST; ++n) {
        const std::intptr_t answer = resolver(n);
        // Stored before the test, so the null answer that ends the loop also replaces an older
        // address. If service 5 answers 0, slots 1 to 4 are new, slot 5 is 0 and slots 6 to 21
        // stay as they were.
        slots_[static_cast<std::size_t>(n)] = answer;
        if (answer == 0) break;
    }
}

void FtpHostServices::clear() { slots_.fill(0); }

bool FtpHostServices::has(int n) const { return slot(n) != 0; }

std::intptr_t FtpHostServices::slot(int n) const
{
    // The range is checked before the cast, since a negative number would turn into a huge index.
    return (n >= 0 && n <= FTP_SVC_LAST) ? slots_[static_cast<std::size_t>(n)] : 0;
}

// The slots hold function addresses handed over by the host as integers.
template <class Fn> static Fn as(std::intptr_t value)
{
    return reinterpret_cast<Fn>(value); // NOLINT(performance-no-int-to-ptr)
}

const FtpDevLabelTable* FtpHostServices::devLabelTable(std::uint8_t labelType,
                                                       std::intptr_t labelContext) const
{
    auto fn = as<FtpGetDevLabelTableFn>(slot(FTP_SVC_GET_DEV_LABEL_TABLE));
    if (!fn) return nullptr;
    // Preset to null, so a service that leaves the pointer alone yields no table.
    const FtpDevLabelTable* table = nullptr;
    fn(labelType, labelContext, &table);
    return table;
}

std::string FtpHostServices::devTypeComment(std::uint8_t type) const
{
    auto fn = as<FtpGetDevTypeCommentFn>(slot(FTP_SVC_GET_DEV_TYPE_COMMENT));
    if (!fn) return {};
    const char* text = nullptr;
    fn(type, &text, 1);
    return copyText(text);
}

std::string FtpHostServices::devTypeName(std::uint8_t type) const
{
    auto fn = as<FtpGetDevTypeNameFn>(slot(FTP_SVC_GET_DEV_TYPE_NAME));
    return fn ? copyText(fn(type, 0)) : std::string();
}

std::string FtpHostServices::formatDev(std::uint8_t type, std::uint32_t number) const
{
    auto fn = as<FtpFormatDevFn>(slot(FTP_SVC_FORMAT_DEV));
    return fn ? copyText(fn(type, number, 0, 0)) : std::string();
}

void FtpHostServices::offsetDev(FtpDevRef& ref, std::int32_t steps) const
{
    // The host's service gets the whole reference and may change more than the number; the
    // fallback touches the number alone. It adds in 64 bits so that negative steps work: number 10
    // with steps -3 gives 7.
    auto fn = as<FtpOffsetDevFn>(slot(FTP_SVC_OFFSET_DEV));
    if (fn) {
        fn(&ref, steps, 0, 1);
        return;
    }
    // Without the host's service the number moves by plain positions.
    ref.number = static_cast<std::uint32_t>(static_cast<std::int64_t>(ref.number) + steps);
}

std::uint8_t FtpHostServices::labelDevType(std::uint8_t type) const
{
    auto fn = as<FtpGetLabelDevTypeFn>(slot(FTP_SVC_GET_LABEL_DEV_TYPE));
    return fn ? fn(type) : type;
}

std::optional<DevRange> FtpHostServices::devRange(std::uint8_t type) const
{
    auto fn = as<FtpGetDevRangeFn>(slot(FTP_SVC_GET_DEV_RANGE));
    if (!fn) return std::nullopt;
    DevRange r;
    // A zero answer discards both numbers, so a caller never mistakes the preset 0 to 0 for a real
    // range.
    if (fn(type, &r.smallest, &r.largest) == 0) return std::nullopt;
    return r;
}

bool FtpHostServices::isBitDev(std::uint8_t type) const
{
    auto fn = as<FtpIsBitDevFn>(slot(FTP_SVC_IS_BIT_DEV));
    return fn && fn(type) != 0;
}

bool FtpHostServices::hasWordFormats(std::uint8_t type) const
{
    auto fn = as<FtpHasWordFormatsFn>(slot(FTP_SVC_HAS_WORD_FORMATS));
    return fn && fn(type) != 0;
}

bool FtpHostServices::isDoubleWordDev(std::uint8_t type) const
{
    auto fn = as<FtpIsDoubleWordDevFn>(slot(FTP_SVC_IS_DOUBLE_WORD_DEV));
    return fn && fn(type) != 0;
}

std::intptr_t FtpHostServices::labelContext() const
{
    auto fn = as<FtpGetLabelContextFn>(slot(FTP_SVC_GET_LABEL_CONTEXT));
    return fn ? fn() : 0;
}

std::string FtpHostServices::devTypeAltName(std::uint8_t type) const
{
    auto fn = as<FtpGetDevTypeAltNameFn>(slot(FTP_SVC_GET_DEV_TYPE_ALT_NAME));
    return fn ? copyText(fn(type)) : std::string();
}

std::string FtpHostServices::formatDevText(std::int32_t hostContext, std::uint8_t type,
                                           std::uint32_t number) const
{
    // The view is copied at once, before another host call can invalidate the text behind it.
    return std::string(formatDevTextView(hostContext, type, number));
}

std::string_view FtpHostServices::formatDevTextView(std::int32_t hostContext, std::uint8_t type,
                                                    std::uint32_t number) const
{
    auto fn = as<FtpFormatDevTextFn>(slot(FTP_SVC_FORMAT_DEV_TEXT));
    // A missing service and a null text both end as an empty view.
    const char* text = fn ? fn(hostContext, type, number, 1, 1) : nullptr;
    return text ? std::string_view(text) : std::string_view();
}

std::string FtpHostServices::formatDevNumberAlt(std::uint8_t type, std::uint32_t number) const
{
    auto fn = as<FtpFormatDevNumberAltFn>(slot(FTP_SVC_FORMAT_DEV_NUMBER_ALT));
    return fn ? copyText(fn(type, number, 1, 0)) : std::string();
}

bool FtpHostServices::parseDevText(const std::string& text, FtpDevRef& ref) const
{
    auto fn = as<FtpParseDevTextFn>(slot(FTP_SVC_PARSE_DEV_TEXT));
    if (!fn) return false;
    // A local that only gives the service somewhere to write; callers get the outcome through ref
    // and the result.
    std::int32_t value = -975;
    return fn(text.c_str(), &ref, &value, 1, 1) != 0;
}

FtpHostServices& hostServices()
{
    // Constructed on the first call, with every slot 0.
    static FtpHostServices services;
    return services;
}

} // namespace wexftp
