// The connection test's handling of stored texts and server replies: the
// host, the root's encoding, the control character checks, the withholding
// of the password and the data port of a passive reply.
// Input: one byte n, then n bytes of stored text (address, root, password
// alike), then a reply line.
#include "net/ftp_url.h"
#include "net/probe_outcome.h"
#include "net/withheld_secret.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using namespace wexftp::net;

// A trap ends the process at once, which the fuzzer records as a crash for this input; unlike
// assert, it stays active when NDEBUG is defined.
void check(bool ok)
{
    if (!ok) __builtin_trap();
}

bool isHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

// Only for characters that isHexDigit accepts: digits sort before letters, so '7' gives 7 and 'B'
// gives 66 - 65 + 10 = 11.
int hexValue(char c) { return c <= '9' ? c - '0' : c - 'A' + 10; }

void checkHost(std::string_view address)
{
    const auto host = urlHost(address);
    if (!host) return;
    check(!host->empty() && !hasControlCharacter(*host));
    check(host->find_first_of("@/?# %\\") == std::string::npos);
    if (host->front() != '[') {
        // A host without brackets must be the stored address unchanged, and without a colon, which
        // a URL would read as the start of a port.
        check(*host == address && host->find(':') == std::string::npos);
        return;
    }
    check(host->back() == ']');
    // The front and back checks leave at least two characters, so size() - 2 cannot wrap: "[::1]"
    // gives "::1".
    const std::string inner = host->substr(1, host->size() - 2);
    check(inner.find_first_of("[]") == std::string::npos);
    std::array<unsigned char, 16> binary{};
    check(inet_pton(AF_INET6, inner.c_str(), binary.data()) == 1);
}

// Unreserved characters and %XX only, and decoding gives the bytes back.
void checkEncoding(std::string_view bytes)
{
    const std::string encoded = percentEncoded(bytes);
    std::string decoded;
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        if (encoded[i] != '%') {
            // Bytes from 0x80 up fail here whether char is signed (negative, so below 0x20) or
            // unsigned (above 0x7F).
            check(encoded[i] > 0x20 && encoded[i] < 0x7F && encoded[i] != '/' && encoded[i] != ';');
            decoded += encoded[i];
            continue;
        }
        // The length is tested first, so a '%' near the end never leads to a read past it.
        check(i + 2 < encoded.size() && isHexDigit(encoded[i + 1]) && isHexDigit(encoded[i + 2]));
        // "%2F" gives 2 * 16 + 15 = 47, the slash.
        decoded += static_cast<char>(hexValue(encoded[i + 1]) * 16 + hexValue(encoded[i + 2]));
        i += 2;
    }
    check(decoded == bytes);
    const std::string url = ftpUrl("[::1]", 21, directoryPath(bytes));
    check(!hasControlCharacter(url) && url.ends_with("%2F"));
}

void checkControlCharacters(std::string_view text)
{
    const bool any = std::any_of(text.begin(), text.end(), [](char c) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed and count as
        // below 0x20.
        const auto b = static_cast<unsigned char>(c);
        return b < 0x20 || b == 0x7F;
    });
    check(hasControlCharacter(text) == any);
}

void checkWithholding(std::string_view password, std::string_view reply)
{
    const SecretForms secret(password);
    for (const std::size_t limit : {std::size_t{8}, std::size_t{512}}) {
        const std::string kept = keptReply(reply, secret, limit);
        check(kept == kWithheldReply || (!secret.shownIn(kept) && kept.size() <= limit));
        // Judged on the whole reply, so a password lying past the limit, or cut in two by it, must
        // still withhold everything.
        if (!password.empty() && secret.shownIn(reply)) check(kept == kWithheldReply);
    }
    check(withheldSecret(std::string(reply), secret) == kWithheldReply || !secret.shownIn(reply));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    // The length byte is capped at what follows it: 3 before "abcdef" gives "abc" and the reply
    // "def", while 200 takes all six and leaves an empty reply.
    const std::string_view stored = input.substr(0, std::min<std::size_t>(data[0], input.size()));
    const std::string_view reply = input.substr(stored.size());
    checkHost(stored);
    (void)isReservedInvalidName(stored);
    checkEncoding(stored);
    checkControlCharacters(stored);
    checkWithholding(stored, reply);
    (void)offeredDataPort(reply);
    return 0;
}
