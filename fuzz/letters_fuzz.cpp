// The letters exports on arbitrary records: get, check what was handed over,
// release; the core's server and log/trace texts on the same bytes.
// Input: a 10264-byte record (shorter input is zero-padded), then optionally
// four bytes of host context.
#include "WexFTPClient.h"
#include "demo/sample_services.h"
#include "text/log_trace_text.h"
#include "text/server_text.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

// Traps instead of using assert, so the checks also hold in builds that define NDEBUG.
void check(bool ok)
{
    if (!ok) __builtin_trap();
}

// The size counts the closing NUL: "abc" has size 4. A letter of size 0 must carry a null pointer,
// not an empty string.
void checkLetter(const FtpLetter& l)
{
    if (l.size == 0) {
        check(l.text == nullptr);
        return;
    }
    check(l.text != nullptr && std::strlen(l.text) + 1 == l.size);
}

bool allZero(const void* p, std::size_t n)
{
    const auto* b = static_cast<const unsigned char*>(p);
    for (std::size_t i = 0; i < n; ++i)
        if (b[i]) return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The static's initialiser installs the resolver before the first export call and only once
    // for all inputs of the process.
    static const bool once = (dllFTPClientSetGFunction(wexftp::demo::sampleResolver()), true);
    (void)once;

    FtpClientUnitParam rec;
    std::memset(&rec, 0, sizeof rec);
    std::memcpy(&rec, data, size < sizeof rec ? size : sizeof rec);
    std::int32_t context = 0;
    if (size >= sizeof rec + sizeof context) std::memcpy(&context, data + sizeof rec, sizeof context);
    FtpClientUnitParam before;
    // Copied with memcpy so that padding bytes match too; the memcmp below compares every byte.
    std::memcpy(&before, &rec, sizeof rec);

    std::array<FtpFileTransPrintLetters, 10> print{};
    check(dllFTPClientGetPrintLetters(context, &rec, 0, print.data()) == 1);
    for (const auto& p : print) {
        // Walks the struct as a plain row of letters, which relies on it holding nothing but
        // FtpLetter members.
        const auto* letters = reinterpret_cast<const FtpLetter*>(&p);
        for (std::size_t i = 0; i < sizeof p / sizeof(FtpLetter); ++i) checkLetter(letters[i]);
    }
    dllFTPClientReleasePrintLetters(print.data());
    // Release has to clear the entries as well as free the texts, so that no stale pointer or size
    // stays behind.
    check(allZero(print.data(), sizeof print));

    std::array<FtpLetter, 10> detail{};
    check(dllFTPClientGetDetailLetters(context, &rec, 0, detail.data()) == 1);
    for (const auto& l : detail) checkLetter(l);
    dllFTPClientReleaseDetailLetters(detail.data());
    check(allZero(detail.data(), sizeof detail));

    // The exports get a pointer to the record itself; neither getting nor releasing letters may
    // change it.
    check(std::memcmp(&rec, &before, sizeof rec) == 0);

    for (const auto& s : rec.serverBlock.servers) check(!wexftp::serverDetailText(s).empty());
    for (const auto& e : rec.logTraceBlock.entries) (void)wexftp::logTraceDetailText(e, rec.serverBlock);
    return 0;
}
