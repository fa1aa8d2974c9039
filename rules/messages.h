// One builder per message of the path, name and server field rules. Each
// returns the finished text in the active code page and its box kind.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "rules/message.h"

namespace wexftp::rules {

// Lines of a normalisation report (without the line break that follows them).
std::string backslashConvertedLine(int fieldNameId);  // 21078
std::string leadingSlashRemovedLine(int fieldNameId); // 21079
enum class SlashAdded { AtStart, AtEnd, AtBoth };
std::string slashAddedLine(SlashAdded where); // 21080 with 21081/21082/21083

Message forbiddenCharactersMessage(BoxKind kind = BoxKind::Information);       // 21085
Message doubledSlashMessage();                                                 // 21086
Message doubledAsteriskMessage();                                              // 21087
Message wildcardInFolderMessage();                                             // 21088
Message tooLongMessage(int fieldNameId, std::size_t limit);                    // 21089
Message missingInputMessage(int fieldNameId);                                  // 21091
Message integerRangeMessage(std::int64_t lowest, std::int64_t highest);        // 21093
Message invalidDeviceMessage();                                                // 21094
Message deviceOutOfRangeMessage();                                             // 21095
Message rootTooLongMessage();                                                  // 21096 with 248
Message addressNotUsableMessage();                                             // 21097
Message sendFileNameCharactersMessage();                                       // 21112
Message rootLimitMessage(int fieldNameId, int rootLabelId, std::size_t limit); // 21126
Message sendFileNameMissingMessage();                                          // 21127
Message sendFilePathTooLongMessage();                                          // 21128
Message folderNotAllowedMessage();                                             // 21129
// 21130 for a destination on the server, 21131 for one on the memory card.
Message destinationFilePathTooLongMessage(bool onMemoryCard);
Message cardCharactersMessage(int fieldNameId); // 21134

} // namespace wexftp::rules
