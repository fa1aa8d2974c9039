// The name a device transfer gives its file on the server: the stored name,
// "000" standing for the reference device's value, and "_" with the local
// date and time in the parts the file name options ask for.
#pragma once

#include "WexFTPClient.h"
#include "model/entry_flags.h"
#include "text/clock.h"
#include "text/text_buffer.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace wexftp {

std::string sendFileNameText(std::string_view name, FileNameOptions options, const Clock& clock);
std::string sendFileNameText(const FtpFileTransSetting& e, const Clock& clock);
void appendSendFileNameText(TextBuffer& out, std::string_view name, FileNameOptions options,
                            const Clock& clock);

} // namespace wexftp
