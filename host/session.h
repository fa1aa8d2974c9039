// The settings session: the records the window edits between the host's calls.
#pragma once

#include "WexFTPClient.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace wexftp {

using UnitMap = std::map<std::int32_t, FtpClientUnitData>;

class FtpClientSession {
public:
    virtual ~FtpClientSession() = default;

    UnitMap snapshotRecords;
    UnitMap workingRecords;
    std::int32_t deviceNotation = 0;
    std::vector<std::string> unitNames;
    std::vector<std::int32_t> unitNumbers;
    std::uint32_t selectedUnit = 0;

    void clear();
    // Working record of unitNumbers[selectedUnit] (inserted as a default record
    // when missing).
    FtpClientUnitParam& selectedRecord();
    // Host's number of the selected unit (0 when the session holds no units).
    std::int32_t selectedUnitNumber() const;
    void selectUnitByNumber(std::int32_t number);
    void replaceSelectedRecord(const FtpClientUnitParam& rec);
    bool isUnchanged() const;
    std::vector<std::string> unitNamesCopy() const;
    // Root directory text of server n (0..3) of the selected record.
    std::string rootDirectoryOf(int server);
};

} // namespace wexftp
