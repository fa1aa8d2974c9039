// Texts of one FTP file transfer entry: the pieces the print letters use and
// the detail text shown under the file transfer table and handed to the host.
// Device type codes are the library's (19 and 4, not the host's 0x30 and 0x24).
#pragma once

#include "WexFTPClient.h"
#include "host/host_services.h"
#include "text/clock.h"

#include <cstdint>
#include <string>

namespace wexftp {

// What a transfer text needs beyond the record: the host's device services, the
// host context value handed to FormatDevText (-1: no device text) and the clock
// of the send file name.
struct TransferTextEnv {
    const FtpHostServices& services;
    std::int32_t hostContext;
    const Clock& clock;
};

// "文件" or "软元件".
std::string objectText(const FtpFileTransSetting& e);
// "发送(PUT)" or "获取(GET)".
std::string directionText(const FtpFileTransSetting& e);
// Server-side paths get "~" in front: the destination of a PUT, the source of a GET.
std::string destinationText(const FtpFileTransSetting& e);
std::string sourceText(const FtpFileTransSetting& e);
void appendDestinationText(std::string& out, const FtpFileTransSetting& e);
void appendSourceText(std::string& out, const FtpFileTransSetting& e);
// "(传输成功时删除文件)" or "(传输成功时不删除文件)".
std::string deleteText(const FtpFileTransSetting& e);
// Device text of the send device.
std::string deviceText(const FtpFileTransSetting& e, const FtpHostServices& services,
                       std::int32_t hostContext);
// Name of a data format code 0..7; empty for any other code.
std::string dataFormatName(std::uint8_t code);

// Lines separated and ended by CR LF; empty for an entry that is not configured.
std::string transferDetailText(const FtpFileTransSetting& e, const FtpServerBlock& servers,
                               const TransferTextEnv& env);
void appendTransferDetailText(std::string& out, const FtpFileTransSetting& e, const FtpServerBlock& servers,
                              const TransferTextEnv& env);

} // namespace wexftp
