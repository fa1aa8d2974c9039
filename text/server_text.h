// Texts of one FTP server entry: the value words the server dialog offers and
// the eight-line detail text under the server table.
#pragma once

#include "WexFTPClient.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace wexftp {

// "60秒".
std::string timeoutText(std::uint16_t seconds);
// 0 "秒", 1 "分", 2 "小时"; any other unit byte: empty.
std::string unitWord(std::uint8_t unit);
// "15分": the value directly followed by the unit word.
std::string retryIntervalText(std::uint16_t value, std::uint8_t unit);
// 0 "Active", 1 "Passive"; any other byte: empty.
std::string openModeWord(std::uint8_t mode);
// One '*' per byte of the password.
std::string passwordMask(std::string_view password);
// Eight lines, each label + value + CR LF: address, user ID, password mask,
// time-out, retry count, retry interval, open mode, port number.
std::string serverDetailText(const FtpServerSetting& s);

} // namespace wexftp
