// One builder per message of the path, name and server field rules. Each
// returns the finished text in the active code page and its box kind.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "rules/message.h"

namespace wexftp::rules {

// Lines of a normalisation report (without the line break that follows them).
std::string backslashConvertedLine(int fieldNameId);  // kBackslashConverted
std::string leadingSlashRemovedLine(int fieldNameId); // kLeadingSlashRemoved
enum class SlashAdded { AtStart, AtEnd, AtBoth };
std::string slashAddedLine(SlashAdded where); // kSlashAdded with kAtStart/kAtEnd/kAtBoth

Message forbiddenCharactersMessage(BoxKind kind = BoxKind::Information);       // kForbiddenCharacters
Message doubledSlashMessage();                                                 // kDoubledSlash
Message doubledAsteriskMessage();                                              // kDoubledAsterisk
Message wildcardInFolderMessage();                                             // kWildcardInFolder
Message tooLongMessage(int fieldNameId, std::size_t limit);                    // kTooLong
Message missingInputMessage(int fieldNameId);                                  // kMissingInput
Message integerRangeMessage(std::int64_t lowest, std::int64_t highest);        // kIntegerRange
Message invalidDeviceMessage();                                                // kInvalidDevice
Message deviceOutOfRangeMessage();                                             // kDeviceOutOfRange
Message rootTooLongMessage();                                                  // kRootTooLong with 248
Message addressNotUsableMessage();                                             // kAddressNotUsable
Message sendFileNameCharactersMessage();                                       // kSendFileNameCharacters
Message rootLimitMessage(int fieldNameId, int rootLabelId, std::size_t limit); // kRootLimit
Message sendFileNameMissingMessage();                                          // kSendFileNameMissing
Message sendFilePathTooLongMessage();                                          // kSendFilePathTooLong
Message folderNotAllowedMessage();                                             // kFolderNotAllowed
// kServerDestinationPathTooLong for a destination on the server, kCardDestinationPathTooLong for one on the
// memory card.
Message destinationFilePathTooLongMessage(bool onMemoryCard);
Message cardCharactersMessage(int fieldNameId); // kCardCharacters
// kUnlistedChoice: the field's list holds a stored item it does not offer; allowed: the offered items.
Message unlistedChoiceMessage(int fieldNameId, std::string_view allowed);

} // namespace wexftp::rules
