// Length limits of the texts the rules check, in bytes (half-width characters).
#pragma once

#include <cstddef>

#include "WexFTPClient.h"

namespace wexftp::rules {

inline constexpr std::size_t kAddressLimit = FTP_ADDRESS_CAPACITY;        // 256
inline constexpr std::size_t kRootDirectoryLimit = FTP_ROOT_DIR_CAPACITY; // 248
inline constexpr std::size_t kUserIdLimit = FTP_USER_ID_CAPACITY;         // 32
inline constexpr std::size_t kPasswordLimit = FTP_PASSWORD_CAPACITY;      // 32
// Every full path, and a destination path followed by its file name.
inline constexpr std::size_t kPathLimit = FTP_PATH_CAPACITY; // 248
// A log/trace destination without its trailing slashes.
inline constexpr std::size_t kLogTracePathLimit = 246;
inline constexpr std::size_t kSendFileNameLimit = FTP_SEND_FILE_NAME_CAPACITY; // 16

} // namespace wexftp::rules
