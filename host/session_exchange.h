// Moving records between the host's containers and the settings session.
#pragma once

#include "WexFTPClient.h"
#include "host/session.h"

#include <cstdint>

namespace wexftp {

// Replaces everything the session holds by copies of the host's units (record,
// attached number and text; attached values 0) with host device codes turned
// into library codes, a deferred snapshot of them, and the names. A null map
// or name list counts as empty. The names are cut or padded with empty names
// to one per unit so that name i always belongs to unit i. Should copying fail, the
// session may hold part of the units; the caller clears it.
void takeHostUnits(FtpClientSession& session, const FtpClientUnitMap* units, const FtpClientUnitNames* names,
                   std::int32_t deviceNotation);

// Writes the working records, device codes turned back into host codes, over
// the records of the host's map; the host's attached values stay. A unit the
// session does not hold gets a default record (also added to the working
// records). Does nothing when units is null or its size differs from the
// working records'. The session keeps its library codes.
void giveHostUnits(FtpClientSession& session, FtpClientUnitMap* units);

} // namespace wexftp
