#include "host/session_exchange.h"

#include "model/device_codes.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace wexftp {

void takeHostUnits(FtpClientSession& session, const FtpClientUnitMap* units, const FtpClientUnitNames* names,
                   std::int32_t deviceNotation)
{
    session.clearAllButWorkingRecords();
    // Assigned over the old project rather than cleared and refilled: the map
    // reuses its nodes, so the memory is neither given back nor faulted in again.
    UnitMap& working = session.workingRecords_;
    if (units)
        working = *units;
    else
        working.clear();
    session.unitNumbers_.reserve(working.size());
    for (auto& [number, unit] : working) {
        std::fill(std::begin(unit.attachedValues), std::end(unit.attachedValues), 0);
        convertHostToLibrary(unit.record);
        session.unitNumbers_.push_back(number);
    }
    // Most hand-overs never open the window, so the snapshot waits for it.
    session.deferSnapshot();
    const std::size_t count = session.unitNumbers_.size();
    if (names)
        session.unitNames_.assign(
            names->begin(), names->begin() + static_cast<std::ptrdiff_t>(std::min(names->size(), count)));
    session.unitNames_.resize(count);
    session.deviceNotation_ = deviceNotation;
}

void giveHostUnits(FtpClientSession& session, FtpClientUnitMap* units)
{
    if (!units || units->size() != session.workingRecords_.size()) return;
    // Insert the missing units first: the only step that can fail, so the
    // host's map is either written whole or not at all. Both maps are sorted,
    // so each walk pairs every unit in one pass.
    UnitMap& working = session.workingRecords_;
    auto w = working.begin();
    for (const auto& entry : *units) {
        while (w != working.end() && w->first < entry.first) ++w;
        if (w == working.end() || w->first != entry.first) {
            // A deferred snapshot must not take in the unit added here.
            session.settleSnapshot();
            w = working.try_emplace(w, entry.first);
        }
    }
    w = working.begin();
    for (auto& entry : *units) {
        while (w->first < entry.first) ++w;
        FtpClientUnitParam& target = entry.second.record;
        target = w->second.record;
        convertLibraryToHost(target);
    }
}

} // namespace wexftp
