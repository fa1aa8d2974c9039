#include "rules/messages.h"

#include "rules/limits.h"
#include "rules/string_ids.h"

namespace wexftp::rules {

namespace {

// Loads the string behind an ID as a %s argument, so that field names come from the same table as
// the messages.
FormatArg text(int id) { return std::string_view(loadString(id)); }
// Converts a size to the signed 64-bit type that the bounds of integerRangeMessage also have.
FormatArg number(std::size_t n) { return static_cast<std::int64_t>(n); }

} // namespace

std::string backslashConvertedLine(int fieldNameId)
{
    return formatString(sid::kBackslashConverted, {text(fieldNameId)});
}

std::string leadingSlashRemovedLine(int fieldNameId)
{
    return formatString(sid::kLeadingSlashRemoved, {text(fieldNameId)});
}

std::string slashAddedLine(SlashAdded where)
{
    // Any value other than AtStart and AtEnd gets the text for both ends, so a new enumerator
    // needs its own branch here.
    const int id = where == SlashAdded::AtStart ? sid::kAtStart
                   : where == SlashAdded::AtEnd ? sid::kAtEnd
                                                : sid::kAtBoth;
    return formatString(sid::kSlashAdded, {text(id)});
}

// The path sequences use the default kind, Information; a caller that wants another icon passes
// it.
Message forbiddenCharactersMessage(BoxKind kind) { return makeMessage(sid::kForbiddenCharacters, kind); }
Message doubledSlashMessage() { return makeMessage(sid::kDoubledSlash, BoxKind::Information); }
Message doubledAsteriskMessage() { return makeMessage(sid::kDoubledAsterisk, BoxKind::Information); }
Message wildcardInFolderMessage() { return makeMessage(sid::kWildcardInFolder, BoxKind::Information); }

// The name goes in before the limit, and the string's placeholders have to follow that order.
Message tooLongMessage(int fieldNameId, std::size_t limit)
{
    return makeMessage(sid::kTooLong, BoxKind::Warning, {text(fieldNameId), number(limit)});
}

Message missingInputMessage(int fieldNameId)
{
    return makeMessage(sid::kMissingInput, BoxKind::Warning, {text(fieldNameId)});
}

// Both bounds are themselves allowed values: for the port, checkDetailValues passes 1 and 65535
// and refuses only what lies outside.
Message integerRangeMessage(std::int64_t lowest, std::int64_t highest)
{
    return makeMessage(sid::kIntegerRange, BoxKind::Information, {lowest, highest});
}

Message invalidDeviceMessage() { return makeMessage(sid::kInvalidDevice, BoxKind::Warning); }
Message deviceOutOfRangeMessage() { return makeMessage(sid::kDeviceOutOfRange, BoxKind::Warning); }

// The number shown comes from kPathLimit, so the text follows a change of that constant.
Message rootTooLongMessage()
{
    return makeMessage(sid::kRootTooLong, BoxKind::Warning, {number(kPathLimit)});
}

Message addressNotUsableMessage() { return makeMessage(sid::kAddressNotUsable, BoxKind::Warning); }

Message sendFileNameCharactersMessage()
{
    return makeMessage(sid::kSendFileNameCharacters, BoxKind::Information);
}

// The limit is a parameter because it differs by use: checkDestinationFolder passes 246 for log
// and trace folders, checkSourceFile 248. The root label tells the user which root was counted in.
Message rootLimitMessage(int fieldNameId, int rootLabelId, std::size_t limit)
{
    return makeMessage(sid::kRootLimit, BoxKind::Warning,
                       {text(fieldNameId), text(rootLabelId), number(limit)});
}

Message sendFileNameMissingMessage() { return makeMessage(sid::kSendFileNameMissing, BoxKind::Warning); }
Message sendFilePathTooLongMessage() { return makeMessage(sid::kSendFilePathTooLong, BoxKind::Warning); }
Message folderNotAllowedMessage() { return makeMessage(sid::kFolderNotAllowed, BoxKind::Warning); }

// The flag selects only the string; box kind and the absence of arguments are the same for both.
Message destinationFilePathTooLongMessage(bool onMemoryCard)
{
    return makeMessage(onMemoryCard ? sid::kCardDestinationPathTooLong : sid::kServerDestinationPathTooLong,
                       BoxKind::Warning);
}

Message cardCharactersMessage(int fieldNameId)
{
    return makeMessage(sid::kCardCharacters, BoxKind::Warning, {text(fieldNameId)});
}

Message unlistedChoiceMessage(int fieldNameId, std::string_view allowed)
{
    return makeMessage(sid::kUnlistedChoice, BoxKind::Warning, {text(fieldNameId), allowed});
}

} // namespace wexftp::rules
