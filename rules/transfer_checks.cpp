/*
 * Checks the paths and names of a transfer entry against the length limit and the character rules.
 * Each check stands alone and returns its first refusal, paired with the field it concerns, or
 * nothing. Both path length checks measure the text built by destinationFilePath, so they count
 * the joining slash alike.
 */
#include "rules/transfer_checks.h"

#include "rules/limits.h"
#include "rules/messages.h"
#include "rules/path_text.h"
#include "rules/string_ids.h"

namespace wexftp::rules {

// "/a" and "b.txt" give "/a/b.txt", 8 bytes. An empty folder gets no slash, leaving the bare file
// name.
std::string destinationFilePath(std::string_view destinationFullPath, std::string_view fileName)
{
    std::string s = completeTrailingSlash(destinationFullPath);
    s += fileName;
    return s;
}

// The direction changes only the message, not the measurement; a path of exactly kPathLimit bytes
// passes.
std::optional<Refusal> checkDestinationFilePath(bool get, std::string_view destinationFullPath,
                                                std::string_view sourceFullPath)
{
    if (destinationFilePath(destinationFullPath, fileNamePart(sourceFullPath)).size() <= kPathLimit)
        return std::nullopt;
    return Refusal{destinationFilePathTooLongMessage(get), Field::DestinationFolder};
}

std::optional<Refusal> checkMemoryCardCharacters(bool get, std::string_view destinationFullPath,
                                                 std::string_view sourceFullPath)
{
    // For a GET the card receives the destination folder and the file name, so the server folders
    // in the source are not tested. Otherwise the whole source path is on the card. An empty text
    // fails the test too, as does a GET source ending in "/".
    if (get) {
        if (!passesMemoryCardTest(destinationFullPath))
            return Refusal{cardCharactersMessage(sid::kCardDestination), Field::DestinationFolder};
        if (!passesMemoryCardTest(fileNamePart(sourceFullPath)))
            return Refusal{cardCharactersMessage(sid::kCardSourceFileName), Field::SourceFile};
        return std::nullopt;
    }
    if (!passesMemoryCardTest(sourceFullPath))
        return Refusal{cardCharactersMessage(sid::kCardSource), Field::SourceFile};
    return std::nullopt;
}

std::optional<Refusal> checkSendFileName(std::string_view name, bool anyOptionChecked)
{
    // An empty name is accepted once an option is checked, because the options add text of their
    // own.
    if (name.empty() && !anyOptionChecked) return Refusal{sendFileNameMissingMessage(), Field::SendFileName};
    if (!passesForbiddenTest(name, CharSet::SendFileName))
        return Refusal{sendFileNameCharactersMessage(), Field::SendFileName};
    if (name.size() > kSendFileNameLimit)
        return Refusal{tooLongMessage(sid::kSendFileName, kSendFileNameLimit), Field::SendFileName};
    return std::nullopt;
}

std::optional<Refusal> checkSendFilePath(std::string_view destinationFullPath,
                                         std::string_view sendFileNameText)
{
    if (destinationFilePath(destinationFullPath, sendFileNameText).size() <= kPathLimit) return std::nullopt;
    return Refusal{sendFilePathTooLongMessage(), Field::SendFileName};
}

} // namespace wexftp::rules
