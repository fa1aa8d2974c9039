#include "host/session.h"

#include "model/unit_param.h"

#include <algorithm>

namespace wexftp {

void FtpClientSession::clear()
{
    workingRecords.clear();
    clearAllButWorkingRecords();
}

void FtpClientSession::clearAllButWorkingRecords()
{
    snapshot_.clear();
    snapshotPending_ = false;
    deviceNotation = 0;
    unitNames.clear();
    unitNumbers.clear();
    selectedUnit = 0;
    if (detachedInUse_) detached_ = FtpClientUnitData();
    detachedInUse_ = false;
}

const UnitMap& FtpClientSession::snapshotRecords() const
{
    settleSnapshot();
    return snapshot_;
}

void FtpClientSession::deferSnapshot()
{
    snapshot_.clear();
    snapshotPending_ = true;
}

void FtpClientSession::settleSnapshot() const
{
    if (!snapshotPending_) return;
    snapshot_ = workingRecords;
    snapshotPending_ = false;
}

void FtpClientSession::takeSnapshot()
{
    snapshotPending_ = true;
    settleSnapshot();
}

bool FtpClientSession::hasSelectedUnit() const { return selectedUnit < unitNumbers.size(); }

FtpClientUnitParam& FtpClientSession::selectedRecord()
{
    if (!hasSelectedUnit()) {
        detachedInUse_ = true;
        return detached_.record;
    }
    settleSnapshot();
    return workingRecords[unitNumbers[selectedUnit]].record;
}

std::int32_t FtpClientSession::selectedUnitNumber() const
{
    return hasSelectedUnit() ? unitNumbers[selectedUnit] : 0;
}

void FtpClientSession::selectUnitByNumber(std::int32_t number)
{
    const auto it = std::find(unitNumbers.begin(), unitNumbers.end(), number);
    selectedUnit = it == unitNumbers.end() ? 0u : static_cast<std::uint32_t>(it - unitNumbers.begin());
}

void FtpClientSession::replaceSelectedRecord(const FtpClientUnitParam& rec) { selectedRecord() = rec; }

bool FtpClientSession::isUnchanged() const
{
    // Compared by unit number rather than by position: a working map that
    // gained a unit must not shift the comparison onto another unit's record.
    const UnitMap& snapshot = snapshotRecords();
    return std::all_of(snapshot.begin(), snapshot.end(), [this](const auto& entry) {
        const auto it = workingRecords.find(entry.first);
        return it != workingRecords.end() && sameBytes(entry.second.record, it->second.record);
    });
}

std::vector<std::string> FtpClientSession::unitNamesCopy() const { return unitNames; }

std::string FtpClientSession::rootDirectoryOf(int n)
{
    if (n < 0 || n >= kServerCount) return {};
    return std::string(rootDirectory(server(selectedRecord(), n)));
}

} // namespace wexftp
