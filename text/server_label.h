// The server label "%d:%s" that names a transfer's connection target.
#pragma once

#include "WexFTPClient.h"
#include "text/text_buffer.h"

#include <string>
#include <string_view>

namespace wexftp {

std::string serverLabel(int serverNumber, std::string_view address);
// Label of server n of the block. A number outside 0..3 (the low four bits of
// an entry's flags can hold up to 15) names no server: its address is empty.
std::string serverLabel(const FtpServerBlock& block, int serverNumber);
void appendServerLabel(TextBuffer& out, const FtpServerBlock& block, int serverNumber);

} // namespace wexftp
