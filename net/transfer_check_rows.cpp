/*
 * Turns a check plan and its results into the rows and the summary line of the result dialog. Each
 * entry is paired with the result at the same index; the outcome gives the result's words, and the
 * detail is worked out again from the outcome, the connection state and the entry's path. The
 * wording comes from the string table, and a result's own English detail is used only when no more
 * specific text fits. Nothing is kept between calls.
 */
#include "net/transfer_check_rows.h"

#include "net/probe_outcome_text.h"
#include "res/ids.h"
#include "text/string_table.h"

#include <algorithm>

namespace wexftp::net {
namespace {

int resultTextId(CheckOutcome outcome)
{
    switch (outcome) {
    case CheckOutcome::Ok:
        return sid::kCheckOk;
    case CheckOutcome::FolderMissing:
        return sid::kCheckFolderMissing;
    case CheckOutcome::NoMatch:
        return sid::kCheckNoMatch;
    case CheckOutcome::NotWritable:
        return sid::kCheckNotWritable;
    case CheckOutcome::LoginRefused:
        return sid::kCheckLoginRefused;
    case CheckOutcome::NotReached:
        return sid::kCheckNotReached;
    case CheckOutcome::Cancelled:
        return sid::kCheckCancelled;
    case CheckOutcome::Other:
        // Leaves the switch so that Other shares the final return with a value that is no
        // enumerator.
        break;
    case CheckOutcome::NotChecked:
        return sid::kCheckNotChecked;
    }
    return sid::kCheckOther;
}

std::string matchedNames(const EntryResult& r)
{
    // Sorted, so that the same folder reads the same whatever order the server lists it in.
    std::vector<std::string> sorted = r.firstMatches;
    std::sort(sorted.begin(), sorted.end());
    std::string names;
    for (const std::string& name : sorted) names += (names.empty() ? "" : ", ") + name;
    // matches counts every matching file, while firstMatches stops at kShownMatches. With 7
    // matches five names and ", ..." appear; with 5 the names stand alone.
    if (r.matches > r.firstMatches.size()) names += ", ...";
    return names;
}

std::string okDetail(const EntryCheck& c, const EntryResult& r)
{
    if (c.what != CheckWhat::DestinationFolder)
        return formatString(sid::kCheckDetailMatches,
                            {static_cast<std::int64_t>(r.matches), matchedNames(r)});
    // writeTested is set only after the check file was both stored and deleted; without the write
    // test the text claims no more than that the folder was listed.
    return loadString(r.writeTested ? sid::kCheckDetailWritten : sid::kCheckDetailFolderListed);
}

std::string resultDetail(const EntryCheck& c, const EntryResult& r, bool passive)
{
    switch (r.outcome) {
    case CheckOutcome::Ok:
        return okDetail(c, r);
    case CheckOutcome::FolderMissing:
        return loadString(sid::kCheckDetailFolderMissing);
    case CheckOutcome::NoMatch: {
        const ListedPath listed = listedPath(c);
        return formatString(sid::kCheckDetailNoMatch, {listed.folder, listed.name});
    }
    case CheckOutcome::NotWritable: {
        std::string text = loadString(sid::kCheckDetailNotWritable);
        // A check file that was stored but could not be deleted also ends as NotWritable.
        // leftoverFile holds its folder and name, so the user can find it.
        if (!r.leftoverFile.empty()) text += "; " + formatString(sid::kCheckDetailLeftover, {r.leftoverFile});
        return text;
    }
    case CheckOutcome::LoginRefused:
    case CheckOutcome::NotReached:
        return loadString(outcomeTextId(r.connection, passive));
    case CheckOutcome::Cancelled:
        return {};
    case CheckOutcome::NotChecked:
        // The connection is looked at first: an entry skipped after an earlier one failed has a
        // path and a configured server, and would otherwise be reported below as having no server
        // set. Entries settled by the plan keep the default Reached and pass both tests.
        if (r.connection == net::ProbeOutcome::TimedOut) return loadString(sid::kCheckDetailServerTimedOut);
        if (r.connection == net::ProbeOutcome::Other) return loadString(sid::kCheckDetailServerClosed);
        if (c.serverPath.empty()) return loadString(sid::kCheckDetailNoServerPath);
        return formatString(sid::kCheckDetailServerNotSet, {c.server});
    case CheckOutcome::Other:
        break;
    }
    // Other covers several causes, so they are tried from the specific to the general: a refused
    // path, then a failed connection, then a source without a file name. Only what is left shows
    // the English detail.
    if (refusedPath(c.serverPath)) return loadString(sid::kCheckDetailControlCharacter);
    // A failed data connection or a late answer after the login.
    if (r.connection != ProbeOutcome::Reached) return loadString(outcomeTextId(r.connection, passive));
    if (c.what != CheckWhat::DestinationFolder && listedPath(c).name.empty())
        return loadString(sid::kCheckDetailNoFileName);
    return formatString(sid::kCheckDetailOther, {r.detail});
}

} // namespace

std::string checkedText(const EntryCheck& c)
{
    // "~" goes before the stored path, so "/data/out" reads "~/data/out". A path refused for a
    // control character still gets a row, hence shownReply here as well.
    const std::string path = shownReply("~" + c.serverPath);
    switch (c.what) {
    case CheckWhat::DestinationFolder:
        break;
    case CheckWhat::SourceFiles:
        return formatString(sid::kCheckedSourceFiles, {path});
    case CheckWhat::SourceFile:
        return formatString(sid::kCheckedDeviceSourceFile, {path});
    }
    return formatString(sid::kCheckedDestinationFolder, {path});
}

std::string entryLineText(const EntryCheck& c)
{
    return formatString(sid::kCheckEntryLine, {loadString(idHeaderId(c.block)), c.id, checkedText(c)});
}

int idHeaderId(EntryBlock block)
{
    return block == EntryBlock::LogTrace ? sid::kLogIdHeader : sid::kTransferIdHeader;
}

std::vector<TransferCheckRow> transferCheckRows(const UnitCheckPlan& plan,
                                                const std::vector<EntryResult>& results)
{
    std::vector<TransferCheckRow> rows;
    // Stops at the shorter of the two vectors, so a result list that does not fit the plan loses
    // rows instead of being read past its end.
    for (std::size_t i = 0; i < plan.entries.size() && i < results.size(); ++i) {
        const EntryCheck& c = plan.entries[i];
        const EntryResult& r = results[i];
        TransferCheckRow row;
        row.entry = c.id;
        row.outcome = r.outcome;
        row.id = std::to_string(c.id);
        row.checked = checkedText(c);
        row.result = loadString(resultTextId(r.outcome));
        const auto s = static_cast<std::size_t>(c.server);
        // An entry settled as NotChecked may name a server outside the plan or one not configured.
        // Size, then presence, then the mode are tested in that order, and such an entry counts as
        // not passive. A negative number becomes a huge one in the cast and fails the size test.
        const bool passive = s < plan.servers.size() && plan.servers[s] && plan.servers[s]->passive;
        row.detail = resultDetail(c, r, passive);
        // For log/trace entries and devices cardPath is empty, and both card texts stay empty with
        // it.
        if (!c.cardPath.empty()) {
            row.cardSide = loadString(sid::kCheckNotChecked);
            row.cardPathNote = formatString(sid::kCheckDetailCardSide, {shownReply(c.cardPath)});
        }
        row.reply = shownReply(r.lastReply);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string transferCheckSummary(const std::vector<EntryResult>& results)
{
    const auto count = [&results](auto pred) {
        return static_cast<std::int64_t>(std::count_if(results.begin(), results.end(), pred));
    };
    const std::int64_t ok = count([](const EntryResult& r) { return r.outcome == CheckOutcome::Ok; });
    // A cancelled entry was not checked: it is no problem of the entry.
    const std::int64_t notChecked = count([](const EntryResult& r) {
        return r.outcome == CheckOutcome::NotChecked || r.outcome == CheckOutcome::Cancelled;
    });
    const auto all = static_cast<std::int64_t>(results.size());
    // Problems are what remains after the two counts, which no entry can be in twice. Three Ok,
    // one NoMatch and one Cancelled give 5 in all, 3 ok, 5 - 3 - 1 = 1 problem and 1 not checked.
    // A new outcome counts as a problem unless it is added to a count above.
    return formatString(sid::kCheckSummary, {all, ok, all - ok - notChecked, notChecked});
}

} // namespace wexftp::net
