/*
 * Runs the checks on a typed path in a fixed order and stops at the first refusal. Character tests
 * come first, on root plus typed text, and a refusal there leaves the field as typed. Then the
 * text is normalised, and the tests for doubled slashes and length see the path as it will be
 * used. From that point on, a refusal also carries the repaired text and its report.
 */
#include "rules/path_sequences.h"

#include "rules/limits.h"
#include "rules/messages.h"
#include "rules/normalisation.h"
#include "rules/path_text.h"
#include "rules/string_ids.h"

#include <string>

namespace wexftp::rules {

namespace {

// Adds no separator, so the root has to bring its trailing slash: "/MMC/" and "a.csv" give
// "/MMC/a.csv".
std::string joined(std::string_view root, std::string_view text)
{
    std::string s(root);
    s += text;
    return s;
}

FieldOutcome refused(std::string text, std::optional<Message> report, Message m, Field focus)
{
    return {std::move(text), std::move(report), Refusal{std::move(m), focus}};
}

std::optional<Message> destinationLengthRefusal(const std::string& fullPath, DestinationRule rule)
{
    switch (rule) {
    case DestinationRule::FileTransfer:
        return std::nullopt;
    case DestinationRule::DeviceTransfer:
        if (fullPath.size() > kPathLimit) return sendFilePathTooLongMessage();
        return std::nullopt;
    case DestinationRule::LogTrace:
        // Trailing slashes do not count: a path of 247 bytes that ends in one slash measures 246
        // and passes.
        if (trimTrailingSlashes(fullPath).size() > kLogTracePathLimit)
            return rootLimitMessage(sid::kDestinationFolder, sid::kServerRootLabel, kLogTracePathLimit);
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

FieldOutcome checkDestinationFolder(std::string_view root, std::string_view typed, DestinationRule rule)
{
    constexpr Field focus = Field::DestinationFolder;
    const std::string typedFull = joined(root, typed);
    // The root is tested too, so a wildcard in it refuses every folder typed below it.
    if (!passesWildcardTest(typedFull))
        return refused(std::string(typed), {}, wildcardInFolderMessage(), focus);
    // The folder set does not contain the backslash, which passes here and is converted by the
    // next step.
    if (!passesForbiddenTest(typedFull, CharSet::Folder))
        return refused(std::string(typed), {}, forbiddenCharactersMessage(), focus);

    Normalised n = normaliseField(typed, sid::kDestinationFolder);
    const std::string fullPath = joined(root, n.text);
    // Must follow normalisation: "a\/b" shows its doubled slash only after conversion, while a
    // typed leading slash, which would double the root's own, is gone by now.
    if (!passesDoubledTest(fullPath, '/'))
        return refused(std::move(n.text), std::move(n.report), doubledSlashMessage(), focus);
    if (auto m = destinationLengthRefusal(fullPath, rule))
        return refused(std::move(n.text), std::move(n.report), std::move(*m), focus);
    return {std::move(n.text), std::move(n.report), std::nullopt};
}

FieldOutcome checkSourceFile(std::string_view root, std::string_view typed, bool get)
{
    constexpr Field focus = Field::SourceFile;
    const std::string typedFull = joined(root, typed);
    // A backslash will become a folder separator, so it already ends a folder here:
    // "d*\a.csv" has its wildcard in a folder.
    if (!passesWildcardTest(folderPart(convertBackslashes(typedFull).text)))
        return refused(std::string(typed), {}, wildcardInFolderMessage(), focus);
    // A wildcard can now be only in the file name, where single asterisks are allowed.
    if (!passesDoubledTest(typedFull, '*'))
        return refused(std::string(typed), {}, doubledAsteriskMessage(), focus);
    if (!passesForbiddenTest(typedFull, CharSet::Folder))
        return refused(std::string(typed), {}, forbiddenCharactersMessage(), focus);

    Normalised n = normaliseField(typed, sid::kSourceFile);
    // Moves the text and report out of n, so it may run only once; each use returns at once.
    auto refuse = [&](Message m) {
        return refused(std::move(n.text), std::move(n.report), std::move(m), focus);
    };
    // Tested after normalisation, because a lone "/" or "\" leaves nothing.
    if (n.text.empty()) return refuse(missingInputMessage(sid::kSourceFile));
    const std::string fullPath = joined(root, n.text);
    if (!passesDoubledTest(fullPath, '/')) return refuse(doubledSlashMessage());
    if (endsWithSlash(n.text)) return refuse(folderNotAllowedMessage());
    // Root and text count together, so the label names the root that used up part of the 248
    // bytes: the server's for GET, the card's for PUT.
    if (fullPath.size() > kPathLimit)
        return refuse(rootLimitMessage(sid::kSourceFile, get ? sid::kServerRootLabel : sid::kCardRootLabel,
                                       kPathLimit));
    return {std::move(n.text), std::move(n.report), std::nullopt};
}

} // namespace wexftp::rules
