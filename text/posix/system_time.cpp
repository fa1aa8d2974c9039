#include "text/system_time.h"

namespace wexftp {

bool localTimeOf(std::time_t t, std::tm& out) { return localtime_r(&t, &out) != nullptr; }

} // namespace wexftp
