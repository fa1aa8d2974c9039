// The session of a page or dialog test: one unit, named "U<number>" and
// selected, whose working record and snapshot are both data.
#pragma once

#include "host/session.h"

#include <cstdint>
#include <string>

namespace wexftp::test {

inline void holdOneUnit(FtpClientSession& session, std::int32_t number, const FtpClientUnitData& data)
{
    session.clear();
    session.workingUnit(number) = data;
    session.appendUnit(number, "U" + std::to_string(number));
    session.takeSnapshot();
    session.selectUnit(0);
}

} // namespace wexftp::test
