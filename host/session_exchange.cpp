#include "host/session_exchange.h"

#include "model/device_codes.h"

#include <algorithm>
#include <utility>

namespace wexftp {

void takeHostUnits(FtpClientSession& session, const FtpClientUnitMap* units, const FtpClientUnitNames* names,
                   std::int32_t deviceNotation)
{
    // Built aside and moved in, so that a failure half-way leaves no mix of
    // two projects behind.
    UnitMap working;
    std::vector<std::int32_t> numbers;
    if (units) {
        numbers.reserve(units->size());
        for (const auto& [number, hostUnit] : *units) {
            FtpClientUnitData unit;
            unit.record = hostUnit.record;
            unit.attachedNumber = hostUnit.attachedNumber;
            unit.attachedText = hostUnit.attachedText;
            convertHostToLibrary(unit.record);
            working.emplace_hint(working.end(), number, std::move(unit));
            numbers.push_back(number);
        }
    }
    UnitMap snapshot = working;
    std::vector<std::string> unitNames;
    if (names)
        unitNames.assign(names->begin(), names->begin() + static_cast<std::ptrdiff_t>(
                                                              std::min(names->size(), numbers.size())));
    unitNames.resize(numbers.size());

    session.clear();
    session.workingRecords = std::move(working);
    session.snapshotRecords = std::move(snapshot);
    session.unitNames = std::move(unitNames);
    session.unitNumbers = std::move(numbers);
    session.deviceNotation = deviceNotation;
}

void giveHostUnits(FtpClientSession& session, FtpClientUnitMap* units)
{
    if (!units || units->size() != session.workingRecords.size()) return;
    // Insert the missing units first: the only step that can fail, so the
    // host's map is either written whole or not at all.
    for (const auto& entry : *units) session.workingRecords.try_emplace(entry.first);
    for (auto& [number, hostUnit] : *units) {
        hostUnit.record = session.workingRecords.find(number)->second.record;
        convertLibraryToHost(hostUnit.record);
    }
}

} // namespace wexftp
