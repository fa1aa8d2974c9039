// Moving records between the host's containers and the settings session.
#pragma once

#include "WexFTPClient.h"
#include "host/session.h"

#include <cstdint>
#include <optional>
#include <span>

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

// The host's units as the plain-C exports pass them, gathered into the
// containers the two functions above take.
struct HostUnitArrays {
    FtpClientUnitMap units;
    FtpClientUnitNames names; // one per unit, in the map's order
};

// numbers[i] -> records[i], names[i] (names may be null, as may an element:
// empty names). Nothing when a number is given twice or the spans differ in size.
std::optional<HostUnitArrays> gatherHostUnits(std::span<const std::int32_t> numbers,
                                              std::span<const FtpClientUnitParam> records,
                                              const char* const* names);

// giveHostUnits for arrays: records[i] gets the record of numbers[i]. False,
// and nothing written, when the sizes differ from each other or from the
// working records', or a number is given twice.
bool giveHostUnitArrays(FtpClientSession& session, std::span<const std::int32_t> numbers,
                        std::span<FtpClientUnitParam> records);

} // namespace wexftp
