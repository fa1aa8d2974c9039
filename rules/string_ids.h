// Numbers of the string table texts the rules insert or show: the generated
// names of res/strings.txt.
#pragma once

#include "res/ids.h"

namespace wexftp::rules {
namespace sid = wexftp::sid;
} // namespace wexftp::rules
