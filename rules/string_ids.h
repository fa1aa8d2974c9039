// Numbers of the string table texts the rules insert or show.
#pragma once

namespace wexftp::rules::sid {

// Field names.
inline constexpr int kAddress = 21018;
inline constexpr int kRootDirectory = 21019;
inline constexpr int kUserId = 21020;
inline constexpr int kPassword = 21021;
inline constexpr int kDestinationFolder = 21084;
inline constexpr int kSourceFile = 21090;
inline constexpr int kSendFileName = 21092;
inline constexpr int kCardSource = 21135;
inline constexpr int kCardDestination = 21136;
inline constexpr int kCardSourceFileName = 21137;

// Root labels of message 21126.
inline constexpr int kServerRootLabel = 21132;
inline constexpr int kCardRootLabel = 21133;

// Slash positions inserted into 21080.
inline constexpr int kAtStart = 21081;
inline constexpr int kAtEnd = 21082;
inline constexpr int kAtBoth = 21083;

// Messages.
inline constexpr int kBackslashConverted = 21078;
inline constexpr int kLeadingSlashRemoved = 21079;
inline constexpr int kSlashAdded = 21080;
inline constexpr int kForbiddenCharacters = 21085;
inline constexpr int kDoubledSlash = 21086;
inline constexpr int kDoubledAsterisk = 21087;
inline constexpr int kWildcardInFolder = 21088;
inline constexpr int kTooLong = 21089;
inline constexpr int kMissingInput = 21091;
inline constexpr int kIntegerRange = 21093;
inline constexpr int kInvalidDevice = 21094;
inline constexpr int kDeviceOutOfRange = 21095;
inline constexpr int kRootTooLong = 21096;
inline constexpr int kAddressNotUsable = 21097;
inline constexpr int kSendFileNameCharacters = 21112;
inline constexpr int kRootLimit = 21126;
inline constexpr int kSendFileNameMissing = 21127;
inline constexpr int kSendFilePathTooLong = 21128;
inline constexpr int kFolderNotAllowed = 21129;
inline constexpr int kServerDestinationPathTooLong = 21130;
inline constexpr int kCardDestinationPathTooLong = 21131;
inline constexpr int kCardCharacters = 21134;

} // namespace wexftp::rules::sid
