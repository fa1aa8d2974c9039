// Host-side unit maps for the export tests, built from the public header only.
#pragma once

#include "WexFTPClient.h"

#include <cstring>
#include <initializer_list>
#include <string>

namespace wexftp::test {

// A record that tells units apart: its FTP function switch and the address of
// server 0 hold the unit number.
inline FtpClientUnitParam recordOfUnit(int number)
{
    FtpClientUnitParam rec;
    FtpMakeDefaultUnitParam(&rec);
    rec.functionSwitch = 1;
    const std::string address = "10.0.0." + std::to_string(number);
    std::memcpy(rec.serverBlock.servers[0].address, address.data(), address.size());
    return rec;
}

inline FtpClientUnitMap hostUnits(std::initializer_list<int> numbers)
{
    FtpClientUnitMap units;
    for (int n : numbers) {
        FtpClientUnitData& unit = units[n];
        unit.record = recordOfUnit(n);
        unit.attachedNumber = static_cast<int16_t>(100 + n);
        unit.attachedText = "text " + std::to_string(n);
        unit.attachedValues[0] = 1000 + n;
        unit.attachedValues[1] = -n;
        unit.attachedValues[2] = 7;
    }
    return units;
}

inline bool sameRecord(const FtpClientUnitParam& a, const FtpClientUnitParam& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace wexftp::test
