/*
 * Converts to local time; the Windows localtime_s returns 0 on success.
 */
#include "text/system_time.h"

namespace wexftp {

bool localTimeOf(std::time_t t, std::tm& out) { return localtime_s(&out, &t) == 0; }

} // namespace wexftp
