/*
 * Holds the records being edited together with a snapshot to compare them against. The snapshot is
 * copied lazily: deferSnapshot() only sets a flag, and settleSnapshot() makes the copy before the
 * first edit or comparison. Members that hand out or remove working records therefore settle
 * first. The selection is an index into the unit number list, and the number found there is the
 * key into the record map.
 */
#include "host/session.h"

#include "model/unit_param.h"

#include <algorithm>
#include <utility>

namespace wexftp {

void FtpClientSession::clear()
{
    snapshot_.clear();
    // A flag left set would make the next settle copy whatever records exist by then.
    snapshotPending_ = false;
    workingRecords_.clear();
    deviceNotation_ = 0;
    unitNames_.clear();
    unitNumbers_.clear();
    selectedUnit_ = 0;
    detached_ = FtpClientUnitData();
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
    snapshot_ = workingRecords_;
    // Cleared after the copy, so a copy that throws leaves the snapshot pending.
    snapshotPending_ = false;
}

void FtpClientSession::takeSnapshot()
{
    // Setting the flag forces a fresh copy even when a snapshot was already taken.
    snapshotPending_ = true;
    settleSnapshot();
}

bool FtpClientSession::hasSelectedUnit() const { return selectedUnit_ < unitNumbers_.size(); }

FtpClientUnitParam& FtpClientSession::selectedRecord()
{
    if (!hasSelectedUnit()) return detached_.record;
    // Must precede the lookup, which may insert a default record and returns a reference the
    // caller can write through.
    settleSnapshot();
    return workingRecords_[unitNumbers_[selectedUnit_]].record;
}

std::int32_t FtpClientSession::selectedUnitNumber() const
{
    return hasSelectedUnit() ? unitNumbers_[selectedUnit_] : 0;
}

void FtpClientSession::selectUnitByNumber(std::int32_t number)
{
    const auto it = std::find(unitNumbers_.begin(), unitNumbers_.end(), number);
    // With numbers 3, 7, 9, asking for 7 gives index 1 and asking for 8 gives 0. In an empty list
    // index 0 still selects nothing.
    selectedUnit_ = it == unitNumbers_.end() ? 0u : static_cast<std::uint32_t>(it - unitNumbers_.begin());
}

void FtpClientSession::replaceSelectedRecord(const FtpClientUnitParam& rec) { selectedRecord() = rec; }

bool FtpClientSession::isUnchanged() const
{
    // Compared by unit number rather than by position: a working map that
    // gained a unit must not shift the comparison onto another unit's record.
    const UnitMap& snapshot = snapshotRecords();
    // Only the record bytes count, not the attached values; an empty snapshot compares as
    // unchanged.
    return std::all_of(snapshot.begin(), snapshot.end(), [this](const auto& entry) {
        const auto it = workingRecords_.find(entry.first);
        return it != workingRecords_.end() && sameBytes(entry.second.record, it->second.record);
    });
}

FtpClientUnitData& FtpClientSession::workingUnit(std::int32_t number)
{
    settleSnapshot();
    return workingRecords_[number];
}

void FtpClientSession::dropWorkingUnit(std::int32_t number)
{
    // Settled first so that the snapshot keeps the unit and isUnchanged() sees its removal.
    settleSnapshot();
    workingRecords_.erase(number);
}

void FtpClientSession::appendUnit(std::int32_t number, std::string name)
{
    unitNumbers_.push_back(number);
    unitNames_.push_back(std::move(name));
}

void FtpClientSession::setUnitNumbers(std::vector<std::int32_t> numbers)
{
    // The selected index is not adjusted, so a shorter list can leave no unit selected.
    unitNumbers_ = std::move(numbers);
}

void FtpClientSession::setUnitNames(std::vector<std::string> names) { unitNames_ = std::move(names); }

std::vector<std::string> FtpClientSession::unitNamesCopy() const { return unitNames_; }

std::string FtpClientSession::rootDirectoryOf(int n)
{
    if (n < 0 || n >= kServerCount) return {};
    return std::string(rootDirectory(server(selectedRecord(), n)));
}

} // namespace wexftp
