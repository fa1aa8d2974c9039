// Checks of a file transfer entry that follow the two sequences: the path
// length limits of the file transfer dialog and the device panel, and the
// memory-card character checks.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rules/message.h"

namespace wexftp::rules {

// Trailing-slash completion of the destination folder followed by the file name.
std::string destinationFilePath(std::string_view destinationFullPath, std::string_view fileName);

// File transfer: the destination folder with the source's file-name part at
// most 248 bytes, else kServerDestinationPathTooLong (PUT) or kCardDestinationPathTooLong (GET).
std::optional<Refusal> checkDestinationFilePath(bool get, std::string_view destinationFullPath,
                                                std::string_view sourceFullPath);

// File transfer, after every other check: the card-side paths hold only
// characters the memory card takes (kCardCharacters).
std::optional<Refusal> checkMemoryCardCharacters(bool get, std::string_view destinationFullPath,
                                                 std::string_view sourceFullPath);

// Device panel: the typed send file name, given whether any file name option
// box is checked (kSendFileNameMissing, kSendFileNameCharacters, kTooLong in this order).
std::optional<Refusal> checkSendFileName(std::string_view name, bool anyOptionChecked);

// Device panel: the destination folder with the send file name text at most
// 248 bytes, else kSendFilePathTooLong.
std::optional<Refusal> checkSendFilePath(std::string_view destinationFullPath,
                                         std::string_view sendFileNameText);

} // namespace wexftp::rules
