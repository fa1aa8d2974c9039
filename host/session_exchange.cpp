#include "host/session_exchange.h"

#include "model/device_codes.h"

#include <algorithm>
#include <iterator>
#include <numeric>
#include <utility>
#include <vector>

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

namespace {

// Indexes into numbers in ascending order of their numbers; empty when a
// number comes twice.
std::vector<std::size_t> ascendingOrder(std::span<const std::int32_t> numbers)
{
    std::vector<std::size_t> order(numbers.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return numbers[a] < numbers[b]; });
    const auto same = [&](std::size_t a, std::size_t b) { return numbers[a] == numbers[b]; };
    if (std::adjacent_find(order.begin(), order.end(), same) != order.end()) order.clear();
    return order;
}

// The map numbers[i] -> default unit, or nothing when a number comes twice.
std::optional<FtpClientUnitMap> unitsNumbered(std::span<const std::int32_t> numbers,
                                              const std::vector<std::size_t>& order)
{
    if (order.size() != numbers.size()) return std::nullopt;
    FtpClientUnitMap units;
    for (std::size_t i : order) units.emplace_hint(units.end(), numbers[i], FtpClientUnitData{});
    return units;
}

} // namespace

std::optional<HostUnitArrays> gatherHostUnits(std::span<const std::int32_t> numbers,
                                              std::span<const FtpClientUnitParam> records,
                                              const char* const* names)
{
    if (numbers.size() != records.size()) return std::nullopt;
    const std::vector<std::size_t> order = ascendingOrder(numbers);
    std::optional<FtpClientUnitMap> units = unitsNumbered(numbers, order);
    if (!units) return std::nullopt;
    HostUnitArrays gathered{std::move(*units), {}};
    gathered.names.reserve(order.size());
    auto unit = gathered.units.begin();
    for (std::size_t i : order) {
        (unit++)->second.record = records[i];
        gathered.names.emplace_back(names && names[i] ? names[i] : "");
    }
    return gathered;
}

bool giveHostUnitArrays(FtpClientSession& session, std::span<const std::int32_t> numbers,
                        std::span<FtpClientUnitParam> records)
{
    if (numbers.size() != records.size() || numbers.size() != session.workingRecords().size()) return false;
    const std::vector<std::size_t> order = ascendingOrder(numbers);
    std::optional<FtpClientUnitMap> units = unitsNumbered(numbers, order);
    if (!units) return false;
    giveHostUnits(session, &*units);
    auto unit = units->begin();
    for (std::size_t i : order) records[i] = (unit++)->second.record;
    return true;
}

} // namespace wexftp
