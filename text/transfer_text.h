// Texts of one FTP file transfer entry: the pieces the print letters use and
// the detail text shown under the file transfer table and handed to the host.
// Device type codes are the library's (19 and 4, not the host's 0x30 and 0x24):
// a caller with a host's entry converts a copy first.
#pragma once

#include "WexFTPClient.h"
#include "text/clock.h"
#include "text/device_words.h"
#include "text/text_buffer.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace wexftp {

// What a transfer text needs beyond the record: the host's device services, the
// host context value handed to FormatDevText (-1: no device text) and the clock
// of the send file name.
struct TransferTextEnv {
    const DeviceWords& services;
    std::int32_t hostContext;
    const Clock& clock;
};

// objectText, directionText and dataFormatName answer the string table's own
// texts, which stay valid until the active code page changes.
// "文件" or "软元件".
const std::string& objectText(const FtpFileTransSetting& e);
// "发送(PUT)" or "获取(GET)".
const std::string& directionText(const FtpFileTransSetting& e);
// Server-side paths get "~" in front: the destination of a PUT, the source of a GET.
std::string destinationText(const FtpFileTransSetting& e);
std::string sourceText(const FtpFileTransSetting& e);
void appendDestinationText(TextBuffer& out, const FtpFileTransSetting& e);
void appendSourceText(TextBuffer& out, const FtpFileTransSetting& e);
// The same for a path already read from the entry.
void appendDestinationText(TextBuffer& out, const FtpFileTransSetting& e, std::string_view destination);
void appendSourceText(TextBuffer& out, const FtpFileTransSetting& e, std::string_view source);
// Name of a data format code 0..7; empty for any other code.
const std::string& dataFormatName(std::uint8_t code);

// Lines separated and ended by CR LF; empty for an entry that is not configured.
std::string transferDetailText(const FtpFileTransSetting& e, const FtpServerBlock& servers,
                               const TransferTextEnv& env);
void appendTransferDetailText(TextBuffer& out, const FtpFileTransSetting& e, const FtpServerBlock& servers,
                              const TransferTextEnv& env);

} // namespace wexftp
