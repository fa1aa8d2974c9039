/*
 * Checks a typed root directory, repairs it, and works out where the paths below the old root
 * would land. checkRootDirectory tests the characters, then repairs the text, then measures it.
 * Its last step, rootChangeFits, tries the new root on the entries of the server without writing
 * anything, using the same rerootedPath that shows where a path moves. The record must still hold
 * the old root during the check, because that root is read from it.
 */
#include "rules/root_directory.h"

#include "model/unit_param.h"
#include "rules/limits.h"
#include "rules/messages.h"
#include "rules/normalisation.h"
#include "rules/path_text.h"
#include "rules/string_ids.h"
#include "rules/transfer_checks.h"
#include "text/send_file_name_text.h"

namespace wexftp::rules {

namespace {

// Only the server-side path moves with the root: the source of a GET, otherwise the destination. A
// path that does not lie below the old root stays where it is, so it cannot stop the change.
bool fileTransFits(const FtpFileTransSetting& e, std::string_view o, std::string_view r, const Clock& clock)
{
    if (isGet(e)) {
        const auto src = rerootedPath(sourcePath(e), o, r);
        return !src || src->size() <= kPathLimit;
    }
    const auto dst = rerootedPath(destinationPath(e), o, r);
    if (!dst) return true;
    // The limit covers folder and file name together, so the name must be known here. For a device
    // entry it is built from the options and the clock.
    const std::string name =
        isDevice(e) ? sendFileNameText(e, clock) : std::string(fileNamePart(sourcePath(e)));
    return destinationFilePath(*dst, name).size() <= kPathLimit;
}

bool logTraceFits(const FtpLogTraceSetting& e, std::string_view o, std::string_view r)
{
    const auto below = partBelowRoot(destinationPath(e), o);
    if (!below) return true;
    // Slashes at the end of the path do not count. With "/old/trace/" moved from "/old/" to
    // "/data/", "trace" gives 6 + 5 = 11 bytes.
    return r.size() + trimTrailingSlashes(*below).size() <= kLogTracePathLimit;
}

// Slashes added by the root completion.
struct Completed {
    std::string text;
    bool atStart = false;
    bool atEnd = false;
};

// "data" becomes "/data/" with both flags set, and "/data" becomes "/data/" with atEnd only.
Completed completeRoot(std::string_view text)
{
    Completed c;
    c.atStart = text.empty() || text.front() != '/';
    if (c.atStart) c.text.push_back('/');
    c.text.append(text);
    // An empty text becomes "/", which counts as added at the start only.
    c.atEnd = !endsWithSlash(c.text);
    if (c.atEnd) c.text.push_back('/');
    return c;
}

} // namespace

std::optional<std::string> rerootedPath(std::string_view path, std::string_view oldRoot,
                                        std::string_view newRoot)
{
    const auto below = partBelowRoot(path, oldRoot);
    if (!below) return std::nullopt;
    std::string out(newRoot);
    // Joined without a separator, so newRoot must bring its own "/" at the end: "/data/a" moved
    // from "/data/" to "/new/" gives "/new/a".
    out += *below;
    return out;
}

bool rootChangeFits(const FtpClientUnitParam& rec, int s, std::string_view newRoot, const Clock& clock)
{
    if (s < 0 || s >= kServerCount) return true;
    const std::string_view o = rootDirectory(server(rec, s));
    for (int i = 0; i < kFileTransCount; ++i) {
        const FtpFileTransSetting& e = fileTrans(rec, i);
        if (serverNumber(e) == s && isConfigured(e) && !fileTransFits(e, o, newRoot, clock)) return false;
    }
    for (int i = 0; i < kLogTraceCount; ++i) {
        const FtpLogTraceSetting& e = logTrace(rec, i);
        if (serverNumber(e) == s && isConfigured(e) && !logTraceFits(e, o, newRoot)) return false;
    }
    return true;
}

RootDirectoryOutcome checkRootDirectory(const FtpClientUnitParam& rec, int s, std::string_view typed,
                                        const Clock& clock)
{
    // The text starts as typed and is replaced only on acceptance, so each refusal hands the typed
    // text back.
    RootDirectoryOutcome out{std::string(typed), std::nullopt, std::nullopt};
    if (!passesWildcardTest(typed)) {
        out.refusal = wildcardInFolderMessage();
        return out;
    }
    if (!passesForbiddenTest(typed, CharSet::Folder)) {
        out.refusal = forbiddenCharactersMessage(BoxKind::NoIcon);
        return out;
    }

    const Repaired converted = convertBackslashes(typed);
    if (converted.changed)
        appendReportLine(out.report, sid::kBackslashConverted, backslashConvertedLine(sid::kRootDirectory));
    // Completion follows the conversion, so "\data" already starts with "/" and gets only the one
    // at the end. The tests below measure the completed text, added slashes included.
    const Completed t = completeRoot(converted.text);
    if (t.atStart || t.atEnd) {
        const SlashAdded where = t.atStart && t.atEnd ? SlashAdded::AtBoth
                                 : t.atStart          ? SlashAdded::AtStart
                                                      : SlashAdded::AtEnd;
        appendReportLine(out.report, sid::kSlashAdded, slashAddedLine(where));
    }

    // On these refusals the cell keeps the text as typed: the repairs are not kept.
    if (!passesDoubledTest(t.text, '/'))
        out.refusal = doubledSlashMessage();
    else if (t.text.size() > kRootDirectoryLimit)
        out.refusal = tooLongMessage(sid::kRootDirectory, kRootDirectoryLimit);
    else if (!rootChangeFits(rec, s, t.text, clock))
        out.refusal = rootTooLongMessage();
    else
        out.text = t.text;
    return out;
}

} // namespace wexftp::rules
