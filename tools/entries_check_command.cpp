// wexftp-settings test FILE --entries: the unit's transfer entries against
// their servers, one line (or JSON object) per configured entry.
#include "tools/commands.h"
#include "tools/settings_image.h"
#include "tools/transfer_check_report.h"

#include "net/transfer_check.h"

namespace wexftp::tools {

// Plans the checks from the settings record, runs them, then reports in one of two forms. The
// caller must supply at least one file operand, as the first is read without a test.
int runEntriesCheck(const CommandArgs& args, Streams io)
{
    const SettingsImage image = loadSettings(args.files[0]);
    const net::UnitCheckPlan plan = net::planUnitCheck(image.record);
    net::UnitCheckOptions options;
    options.write = args.write;
    // The results run parallel to plan.entries: both reports pair them by index.
    const std::vector<net::EntryResult> results = net::checkUnit(plan, options);
    const bool ok = everyCheckedEntryOk(results);
    if (args.json) {
        // Made an array from the start, so a unit without configured entries prints [] and not
        // null.
        Json entries = Json::array();
        for (std::size_t i = 0; i < plan.entries.size(); ++i)
            entries.push_back(entryJson(plan.entries[i], results[i]));
        Json out;
        out["write"] = args.write;
        out["ok"] = ok;
        out["entries"] = entries;
        io.out << out.dump(2) << "\n";
    } else {
        if (plan.entries.empty()) io.out << "no configured entries\n";
        for (std::size_t i = 0; i < plan.entries.size(); ++i)
            io.out << entryLine(plan.entries[i], results[i]) << "\n";
    }
    // The exit status is the same for both report forms.
    return ok ? kExitOk : kExitFindings;
}

} // namespace wexftp::tools
