/*
 * Keeps the transfer entries of a record in step with its server block. storeServerBlock moves the
 * paths of entries whose server got a new root, while releaseServer resets the entries of a server
 * that has lost its configuration. entriesReleasedWith runs releaseServer on a copy and counts the
 * differences, so the count follows whatever the release does.
 */
#include "rules/server_block.h"

#include "model/unit_param.h"
#include "rules/limits.h"
#include "rules/path_text.h"
#include "rules/root_directory.h"

#include <cstring>
#include <string>

namespace wexftp::rules {

namespace {

template <typename Setter>
void reroot(std::string_view path, std::string_view o, std::string_view r, Setter set)
{
    // A moved path that is too long is cut at a character boundary. The setter gets a view into
    // moved, which ends with this call.
    if (const auto moved = rerootedPath(path, o, r)) set(fitToBytes(*moved, kPathLimit));
}

} // namespace

void storeServerBlock(FtpClientUnitParam& rec, const FtpServerBlock& newBlock)
{
    // Both roots are needed for each server, and the record is written to during the loop, so the
    // two blocks are copied first.
    const FtpServerBlock oldBlock = rec.serverBlock;
    const FtpServerBlock incoming = newBlock; // newBlock may be the record's own block
    for (int s = 0; s < kServerCount; ++s) {
        const std::string o(rootDirectory(oldBlock.servers[s]));
        const std::string r(rootDirectory(incoming.servers[s]));
        // An unchanged root leaves every path as stored, "/data" for "/data/" included.
        if (o == r) continue;
        for (int i = 0; i < kFileTransCount; ++i) {
            FtpFileTransSetting& e = fileTrans(rec, i);
            if (serverNumber(e) != s || !isConfigured(e)) continue;
            // The path on the server side is the source for a GET and the destination for the
            // others; the other path of the entry is not touched.
            if (isGet(e))
                reroot(sourcePath(e), o, r, [&](std::string_view p) { setSourcePath(e, p); });
            else
                reroot(destinationPath(e), o, r, [&](std::string_view p) { setDestinationPath(e, p); });
        }
        for (int i = 0; i < kLogTraceCount; ++i) {
            FtpLogTraceSetting& e = logTrace(rec, i);
            if (serverNumber(e) != s || !isConfigured(e)) continue;
            reroot(destinationPath(e), o, r, [&](std::string_view p) { setDestinationPath(e, p); });
        }
    }
    rec.serverBlock = incoming;
}

void releaseServer(FtpClientUnitParam& rec, int s)
{
    // A server that is still configured keeps its entries, so its settings must be cleared before
    // this is called.
    if (s < 0 || s >= kServerCount || isConfigured(server(rec, s))) return;
    for (int i = 0; i < kFileTransCount; ++i)
        if (serverNumber(fileTrans(rec, i)) == s) fileTrans(rec, i) = defaultFileTrans();
    for (int i = 0; i < kLogTraceCount; ++i)
        if (serverNumber(logTrace(rec, i)) == s) logTrace(rec, i) = defaultLogTrace();
}

int entriesReleasedWith(const FtpClientUnitParam& rec, int s)
{
    if (s < 0 || s >= kServerCount) return 0;
    FtpClientUnitParam released = rec;
    // Without an address the server counts as unconfigured, so the release goes ahead on the copy.
    setAddress(server(released, s), {});
    releaseServer(released, s);
    // Compares whole entries byte by byte. An entry that names the server but already equals the
    // default is not counted.
    const auto differs = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof a) != 0; };
    int count = 0;
    for (int i = 0; i < kFileTransCount; ++i) count += differs(fileTrans(rec, i), fileTrans(released, i));
    for (int i = 0; i < kLogTraceCount; ++i) count += differs(logTrace(rec, i), logTrace(released, i));
    return count;
}

} // namespace wexftp::rules
