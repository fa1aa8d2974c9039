// File names from a directory listing's bytes, as the check reads them: MLSD
// lines ("type=file;size=3; name") give files only; NLST lines give every name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wexftp::net {

// Names of the entries whose type fact is "file" (case ignored), in order.
std::vector<std::string> mlsdFileNames(std::string_view listing);

// Every line's name; a server may give "folder/name": only the last part is kept.
std::vector<std::string> nlstNames(std::string_view listing);

} // namespace wexftp::net
