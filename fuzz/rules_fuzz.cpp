// Fuzz target of the path, name and server field rules: the check sequences
// and normalisations on arbitrary byte strings, and the record operations on
// an arbitrary unit settings record.
//
// Input: one mode byte, then either texts separated by NUL bytes (mode even)
// or a 10264-byte record followed by a server number and a root (mode odd).

#include "common/local_time.h"
#include "model/unit_param.h"
#include "res/ids.h"
#include "rules/detail_values.h"
#include "rules/normalisation.h"
#include "rules/path_sequences.h"
#include "rules/path_text.h"
#include "rules/root_directory.h"
#include "rules/server_block.h"
#include "rules/server_completeness.h"
#include "rules/server_fields.h"
#include "rules/transfer_checks.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

using namespace wexftp;
using namespace wexftp::rules;

namespace {

void require(bool ok)
{
    if (!ok) std::abort();
}

// A fixed time makes the outcome depend on the input alone, so a failing input fails again when
// replayed.
const FixedClock kClock(test::localTime(2024, 3, 5, 10, 20, 30));

// Returns exactly four views into data, so callers can index without checking. "a", NUL, "b" gives
// "a", "b" and two empty parts; whatever follows a fourth NUL is dropped.
std::vector<std::string_view> splitAtNul(std::string_view data)
{
    std::vector<std::string_view> parts;
    while (parts.size() < 4) {
        const std::size_t nul = data.find('\0');
        parts.push_back(data.substr(0, nul));
        if (nul == std::string_view::npos) break;
        data.remove_prefix(nul + 1);
    }
    while (parts.size() < 4) parts.emplace_back();
    return parts;
}

void fuzzTexts(std::string_view data)
{
    const auto parts = splitAtNul(data);
    const std::string_view root = parts[0], typed = parts[1], other = parts[2];

    for (const auto rule :
         {DestinationRule::FileTransfer, DestinationRule::DeviceTransfer, DestinationRule::LogTrace}) {
        const FieldOutcome out = checkDestinationFolder(root, typed, rule);
        // Tested on the joined path, because a doubled slash can arise where root and text meet
        // even if neither contains one.
        if (out.accepted()) require(passesDoubledTest(std::string(root) + out.text, '/'));
    }
    for (const bool get : {false, true}) {
        const FieldOutcome out = checkSourceFile(root, typed, get);
        if (out.accepted()) {
            // An accepted source must name a file, not a folder, and the limit of 248 bytes
            // applies to root and text together.
            require(!out.text.empty() && !endsWithSlash(out.text));
            require(root.size() + out.text.size() <= 248);
        }
        (void)checkDestinationFilePath(get, root, typed);
        (void)checkMemoryCardCharacters(get, root, typed);
    }

    const Normalised n = normaliseField(typed, sid::kDestinationFolder);
    // Converting a second time must find nothing left to do.
    require(convertBackslashes(n.text).changed == false);
    require(n.text.empty() || n.text.front() != '/');

    const RootDirectoryOutcome r = checkRootDirectory(defaultRecord(), 0, typed, kClock);
    if (r.accepted()) {
        // Byte-wise: a lone lead byte typed at the end pairs with the added "/".
        require(!r.text.empty() && r.text.front() == '/' && r.text.back() == '/' && r.text.size() <= 248);
        require(passesDoubledTest(r.text, '/') && passesWildcardTest(r.text));
    } else {
        // A refusal has to hand back the typed text unchanged.
        require(r.text == typed);
    }

    // The form test and the value parser must agree on every string: a value exists exactly when
    // the form is accepted.
    require(isIpAddressForm(typed) == ipAddressValue(typed).has_value());
    (void)checkAddress(typed);
    (void)checkUserId(typed);
    (void)checkPassword(typed);
    (void)checkSendFileName(typed, !other.empty());
    (void)checkSendFilePath(root, other);
    (void)checkDetailValues({parts[0], parts[1], parts[2], parts[3]}, typed.empty() ? 0 : typed[0]);
    (void)passesMemoryCardTest(typed);
    (void)passesForbiddenTest(typed, CharSet::SendFileName);
    (void)passesDoubledTest(typed, '*');
    // Less than the whole is allowed, since a separator may belong to neither part, but the two
    // together can never exceed the input.
    require(fileNamePart(typed).size() + folderPart(typed).size() <= typed.size());
    require(trimTrailingSlashes(typed).size() <= typed.size());
    // The limit runs from 0 to 299, so both an empty result and limits above most texts' length
    // are tried.
    const std::size_t cut = other.size() % 300;
    require(fitToBytes(typed, cut).size() <= cut);
}

// Needs at least a full record in data; the entry point checks this before calling.
void fuzzRecord(std::string_view data)
{
    FtpClientUnitParam rec;
    std::memcpy(&rec, data.data(), sizeof rec);
    data.remove_prefix(sizeof rec);
    // Gives 0 to 5; a byte of 13 selects 1. The cast keeps high bytes from giving a negative
    // index. The number may lie beyond the server table on purpose, so the direct index further
    // down is guarded.
    const int s = data.empty() ? 0 : static_cast<unsigned char>(data[0]) % 6;
    const std::string_view newRoot = data.empty() ? std::string_view{} : data.substr(1);

    (void)usesHostName(rec);
    (void)checkCompleteness(rec, true);
    (void)rootChangeFits(rec, s, newRoot, kClock);
    const RootDirectoryOutcome root = checkRootDirectory(rec, s, newRoot, kClock);

    FtpClientUnitParam copy = rec;
    // Storing a block that has not changed must leave every transfer path as it was.
    storeServerBlock(copy, copy.serverBlock);
    for (int i = 0; i < kFileTransCount; ++i) {
        require(destinationPath(fileTrans(copy, i)) == destinationPath(fileTrans(rec, i)));
        require(sourcePath(fileTrans(copy, i)) == sourcePath(fileTrans(rec, i)));
    }

    // The new root goes into a separate block, so rec still holds the old one when
    // storeServerBlock is called.
    FtpServerBlock block = rec.serverBlock;
    if (root.accepted() && s < kServerCount) setRootDirectory(block.servers[s], root.text);
    storeServerBlock(rec, block);
    // Holds even for an arbitrary record with a newly stored root: no log or trace path may exceed
    // 248 bytes.
    for (int i = 0; i < kLogTraceCount; ++i) require(destinationPath(logTrace(rec, i)).size() <= 248);
    // Released last because the checks above need the servers in place. The second number reaches
    // up to 9, which tries values outside the table; only a clean return is expected.
    releaseServer(rec, s);
    releaseServer(rec, s + 4);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Without this, reading the mode byte would overrun the input and size - 1 would wrap around.
    if (size == 0) return 0;
    const std::string_view in(reinterpret_cast<const char*>(data) + 1, size - 1);
    if ((data[0] & 1) == 0)
        fuzzTexts(in);
    else if (in.size() >= sizeof(FtpClientUnitParam))
        fuzzRecord(in);
    return 0;
}
