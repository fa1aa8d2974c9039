// The two check sequences of the entry dialogs: destination folder and
// transfer source file. Each works on the typed text of its edit and the root
// in front of it, and returns the text for the edit, the normalisation report
// and the refusal, to be shown in that order.
#pragma once

#include <string_view>

#include "rules/message.h"

namespace wexftp::rules {

// The length rule of the dialog that runs the destination folder sequence.
enum class DestinationRule {
    FileTransfer,   // none here; the dialog checks folder plus file name later
    DeviceTransfer, // full path at most 248 bytes, else kSendFilePathTooLong
    LogTrace,       // full path without trailing "/" at most 246 bytes, else kRootLimit
};

FieldOutcome checkDestinationFolder(std::string_view root, std::string_view typed, DestinationRule rule);

// root: the server's root directory for GET, "/MMC/" for PUT.
FieldOutcome checkSourceFile(std::string_view root, std::string_view typed, bool get);

} // namespace wexftp::rules
