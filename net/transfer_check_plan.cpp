// Which entries a unit's check covers and what it looks at for each.
#include "net/transfer_check.h"

#include "model/unit_param.h"
#include "net/ftp_url.h"
#include "rules/path_text.h"

namespace wexftp::net {
namespace {

// A settled entry never gets to a server: the run copies this outcome and detail into its result
// and leaves it out of the server's list of entries.
void settle(EntryCheck& c, CheckOutcome outcome, std::string detail)
{
    c.settled = outcome;
    c.settledDetail = std::move(detail);
}

// What can be known before anything is sent.
void settleAhead(EntryCheck& c, const UnitCheckPlan& plan)
{
    // The range test has to come before the index. An entry can store a server number up to 15,
    // but plan.servers has only kServerCount places, so number 9 must stop here.
    const bool serverKnown = c.server >= 0 && c.server < kServerCount &&
                             plan.servers[static_cast<std::size_t>(c.server)].has_value();
    if (!serverKnown) {
        settle(c, CheckOutcome::NotChecked, "server " + std::to_string(c.server) + " is not configured");
    } else if (c.serverPath.empty()) {
        settle(c, CheckOutcome::NotChecked, "the entry has no path on the server");
    } else if (const auto refused = refusedPath(c.serverPath)) {
        settle(c, CheckOutcome::Other, *refused);
    } else if (c.what != CheckWhat::DestinationFolder && rules::fileNamePart(c.serverPath).empty()) {
        // Only a source needs a name part, because a destination path is a folder as a whole.
        // "/data/" is a valid destination, but as a source it is settled here.
        settle(c, CheckOutcome::Other, "the source path ends with \"/\": it names no file");
    }
}

EntryCheck fileTransferCheck(const FtpFileTransSetting& e, int id)
{
    EntryCheck c;
    c.block = EntryBlock::FileTransfer;
    c.id = id;
    c.server = serverNumber(e);
    // The entry's direction decides which of its two paths lies on the server: the destination
    // when the unit sends, the source for a GET. The other one is the memory card side, kept only
    // for files; with devices cardPath stays empty and the result row shows no card side.
    if (!isGet(e)) {
        c.what = CheckWhat::DestinationFolder;
        c.serverPath = destinationPath(e);
        if (!isDevice(e)) c.cardPath = sourcePath(e);
    } else {
        c.what = isDevice(e) ? CheckWhat::SourceFile : CheckWhat::SourceFiles;
        c.serverPath = sourcePath(e);
        if (!isDevice(e)) c.cardPath = destinationPath(e);
    }
    return c;
}

EntryCheck logTraceCheck(const FtpLogTraceSetting& e, int id)
{
    EntryCheck c;
    c.block = EntryBlock::LogTrace;
    c.id = id;
    c.server = serverNumber(e);
    c.what = CheckWhat::DestinationFolder;
    c.serverPath = destinationPath(e);
    return c;
}

} // namespace

UnitCheckPlan planUnitCheck(const FtpClientUnitParam& rec, PlanScope scope)
{
    UnitCheckPlan plan;
    for (int s = 0; s < kServerCount; ++s) {
        const FtpServerSetting& stored = server(rec, s);
        // A server that is not configured still takes its place, since entries index this vector
        // by server number. Leaving out server 1 would make entries of server 2 use the settings
        // of server 3.
        plan.servers.push_back(isConfigured(stored) ? std::optional(serverSettings(stored)) : std::nullopt);
    }
    // The ID is the place in the record, not in the plan: with transfers 0 and 4 configured,
    // plan.entries[1] has ID 4. Results are matched to entries by index, so the order built here
    // must not change afterwards.
    if (scope.fileTransfers)
        for (int n = 0; n < kFileTransCount; ++n)
            if (isConfigured(fileTrans(rec, n)))
                plan.entries.push_back(fileTransferCheck(fileTrans(rec, n), n));
    if (scope.logTraces)
        for (int n = 0; n < kLogTraceCount; ++n)
            if (isConfigured(logTrace(rec, n))) plan.entries.push_back(logTraceCheck(logTrace(rec, n), n));
    // Runs last because it looks up each entry's server in plan.servers, which must be complete by
    // then.
    for (EntryCheck& c : plan.entries) settleAhead(c, plan);
    return plan;
}

ListedPath listedPath(const EntryCheck& check)
{
    // A destination is listed whole and has no name to look for. A source is split: "/data/x.csv"
    // gives the folder "/data/" and the name "x.csv". The result texts call this function too, so
    // they name the folder that was really listed.
    if (check.what == CheckWhat::DestinationFolder) return {directoryPath(check.serverPath), ""};
    return {directoryPath(rules::folderPart(check.serverPath)),
            std::string(rules::fileNamePart(check.serverPath))};
}

std::optional<std::string> refusedPath(std::string_view path)
{
    // Asked when planning, again by the run before a path is used, and by the result rows to
    // choose their text. A new reason added here would also be shown there as a control character.
    if (hasControlCharacter(path)) return "the path holds a control character";
    return std::nullopt;
}

std::string_view outcomeWord(CheckOutcome outcome)
{
    switch (outcome) {
    case CheckOutcome::Ok:
        return "ok";
    case CheckOutcome::FolderMissing:
        return "folder-missing";
    case CheckOutcome::NoMatch:
        return "no-match";
    case CheckOutcome::NotWritable:
        return "not-writable";
    case CheckOutcome::LoginRefused:
        return "login-refused";
    case CheckOutcome::NotReached:
        return "not-reached";
    case CheckOutcome::Cancelled:
        return "cancelled";
    case CheckOutcome::Other:
        return "other";
    case CheckOutcome::NotChecked:
        return "not-checked";
    }
    return "other";
}

std::string_view blockWord(EntryBlock block) { return block == EntryBlock::LogTrace ? "log" : "file"; }

std::string_view checkWord(CheckWhat what)
{
    switch (what) {
    case CheckWhat::DestinationFolder:
        return "destination-folder";
    case CheckWhat::SourceFiles:
        return "source-files";
    case CheckWhat::SourceFile:
        return "source-file";
    }
    return "destination-folder";
}

} // namespace wexftp::net
