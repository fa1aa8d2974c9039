#include "host/session_exchange.h"

#include "model/device_codes.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace wexftp {

void takeHostUnits(FtpClientSession& session, const FtpClientUnitMap* units, const FtpClientUnitNames* names,
                   std::int32_t deviceNotation)
{
    // Cleared first, so that the old project's memory serves the new one.
    session.clear();
    if (units) {
        session.unitNumbers_.reserve(units->size());
        for (const auto& [number, hostUnit] : *units) {
            // Copied in place: the record is 10 KB, a temporary would double the work.
            FtpClientUnitData& unit =
                session.workingRecords_.emplace_hint(session.workingRecords_.end(), number, hostUnit)->second;
            std::fill(std::begin(unit.attachedValues), std::end(unit.attachedValues), 0);
            convertHostToLibrary(unit.record);
            session.unitNumbers_.push_back(number);
        }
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
    // so one walk pairs every unit; the copies then need no second walk.
    UnitMap& working = session.workingRecords_;
    std::vector<std::pair<FtpClientUnitParam*, const FtpClientUnitParam*>> copies;
    copies.reserve(units->size());
    auto w = working.begin();
    for (auto& entry : *units) {
        while (w != working.end() && w->first < entry.first) ++w;
        if (w == working.end() || w->first != entry.first) {
            // A deferred snapshot must not take in the unit added here.
            session.settleSnapshot();
            w = working.try_emplace(w, entry.first);
        }
        copies.emplace_back(&entry.second.record, &w->second.record);
    }
    for (const auto& [target, source] : copies) {
        *target = *source;
        convertLibraryToHost(*target);
    }
}

} // namespace wexftp
