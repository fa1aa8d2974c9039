// The system's conversion to local time: one implementation per platform.
#pragma once

#include <ctime>

namespace wexftp {

// The local broken-down time of t; false when the system cannot give it.
bool localTimeOf(std::time_t t, std::tm& out);

} // namespace wexftp
