// Names for the small files that write tests store on a server: a stem, 16
// random hex digits and ".txt", so that no file already there is touched.
#pragma once

#include <string>
#include <string_view>

namespace wexftp::net {

std::string uniqueFileName(std::string_view stem);

} // namespace wexftp::net
