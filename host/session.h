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
    // The snapshot: see snapshotRecords(). Mutable because taking a deferred
    // one changes no value, only when the copy is made.
    mutable UnitMap snapshot_;
    mutable bool snapshotPending_ = false;

    UnitMap workingRecords_;
    std::int32_t deviceNotation_ = 0;
    std::vector<std::string> unitNames_;
    std::vector<std::int32_t> unitNumbers_;
    std::uint32_t selectedUnit_ = 0;

    friend void takeHostUnits(FtpClientSession&, const FtpClientUnitMap*, const FtpClientUnitNames*,
                              std::int32_t);
    friend void giveHostUnits(FtpClientSession&, FtpClientUnitMap*);

public:
    virtual ~FtpClientSession() = default;

    const UnitMap& workingRecords() const { return workingRecords_; }
    std::int32_t deviceNotation() const { return deviceNotation_; }
    const std::vector<std::string>& unitNames() const { return unitNames_; }
    const std::vector<std::int32_t>& unitNumbers() const { return unitNumbers_; }
    // Index into unitNumbers() of the unit the window shows.
    std::uint32_t selectedUnit() const { return selectedUnit_; }

    // The working unit numbered number, inserted as a default unit when
    // missing; settles the snapshot first, as the caller may edit it.
    FtpClientUnitData& workingUnit(std::int32_t number);
    // Removes the working unit numbered number; its place in the unit list stays.
    void dropWorkingUnit(std::int32_t number);
    // Appends a unit to the unit list (without a working record).
    void appendUnit(std::int32_t number, std::string name);
    void setUnitNumbers(std::vector<std::int32_t> numbers);
    void setUnitNames(std::vector<std::string> names);
    void setDeviceNotation(std::int32_t notation) { deviceNotation_ = notation; }
    // Makes unit index (into unitNumbers()) the selected one; an index past
    // the end selects no unit (see selectedRecord()).
    void selectUnit(std::uint32_t index) { selectedUnit_ = index; }

    void clear();
    // The working records as the last hand-over left them: what Cancel
    // compares against. A deferred snapshot is copied here, on first use.
    const UnitMap& snapshotRecords() const;
    // Makes the snapshot a copy of the working records as they stand at its
    // first use, which saves the hand-over a copy of every record. Sound
    // because every way of editing the working records settles it first.
    void deferSnapshot();
    // Copies a deferred snapshot now; keeps one already taken.
    void settleSnapshot() const;
    // Replaces the snapshot by a copy of the working records now.
    void takeSnapshot();
    // Working record of unitNumbers[selectedUnit] (inserted as a default record
    // when missing); settles the snapshot first, as the caller may edit it.
    // A session without units, or with selectedUnit past the end, answers a
    // detached default record instead: edits to it never reach the working
    // records or the host, and clear() resets it.
    FtpClientUnitParam& selectedRecord();
    // True when selectedUnit names one of the session's units.
    bool hasSelectedUnit() const;
    // Host's number of the selected unit (0 when no unit is selected).
    std::int32_t selectedUnitNumber() const;
    // Selects the first unit with that number; the first unit when it is not there.
    void selectUnitByNumber(std::int32_t number);
    // Copies the record bytes over the selected record; the attached values stay.
    void replaceSelectedRecord(const FtpClientUnitParam& rec);
    // True when every snapshot record equals the working record of its unit
    // byte for byte. A snapshot unit missing from the working records counts
    // as changed; working units without a snapshot are not compared.
    bool isUnchanged() const;
    std::vector<std::string> unitNamesCopy() const;
    // Root directory text of server n (0..3) of the selected record; empty for
    // any other n.
    std::string rootDirectoryOf(int server);

private:
    FtpClientUnitData detached_;
};

} // namespace wexftp
