// Runs a unit's check plan: the entries of each server over one connection,
// the servers at the same time, each on a thread of its own.
#include "net/check_session.h"
#include "net/ftp_url.h"
#include "net/listing_names.h"
#include "net/name_pattern.h"
#include "net/probe_outcome.h"
#include "net/transfer_check.h"
#include "net/withheld_secret.h"

#include <exception>
#include <mutex>
#include <system_error>
#include <thread>

namespace wexftp::net {
namespace {

EntryResult resultOf(CheckOutcome outcome, std::string detail, std::string lastReply = {})
{
    EntryResult r;
    r.outcome = outcome;
    r.detail = std::move(detail);
    r.lastReply = std::move(lastReply);
    return r;
}

// A server whose settings could carry a command, or name no host, gets no connection.
std::optional<EntryResult> refusedServer(const ServerSettings& s)
{
    const auto refused = refusedSettings(s);
    if (!refused) return std::nullopt;
    const bool reachable = refused->first != ProbeOutcome::AddressNotFound;
    EntryResult r = resultOf(reachable ? CheckOutcome::Other : CheckOutcome::NotReached, refused->second);
    r.connection = refused->first;
    return r;
}

// The server refused the listing command itself (a 5xx reply, no data connection failure).
bool isListingRefused(const SessionStep& step)
{
    return step.code == CURLE_FTP_COULDNT_RETR_FILE && step.lastReply.starts_with("5");
}

// 500, 502 and 504 say the server does not know MLSD. 501 does not: pyftpdlib,
// for one, gives it for MLSD of a folder that is not there.
bool isUnknownCommand(const SessionStep& step)
{
    return isListingRefused(step) && (step.lastReply.starts_with("500") ||
                                      step.lastReply.starts_with("502") || step.lastReply.starts_with("504"));
}

// After login, the control connection ended by the server rather than by a time-out.
bool isConnectionLost(CURLcode code)
{
    return code == CURLE_RECV_ERROR || code == CURLE_GOT_NOTHING || code == CURLE_PARTIAL_FILE ||
           code == CURLE_SEND_ERROR;
}

// What a run learns of a server's listing commands, once per session.
enum class MlsdKnown { notYet, works, missing };

class ServerCheck {
public:
    ServerCheck(const UnitCheckPlan& plan, const ServerSettings& settings, const UnitCheckOptions& options,
                std::stop_token stop, std::vector<EntryResult>& results)
        : plan_(plan), settings_(settings), options_(options), stop_(std::move(stop)), results_(results)
    {
    }

    void run(const std::vector<std::size_t>& entries)
    {
        if (const auto refused = refusedServer(settings_)) {
            for (const std::size_t i : entries) results_[i] = *refused;
            return;
        }
        CheckSession session(settings_, *urlHost(settings_.address), stop_);
        for (std::size_t k = 0; k < entries.size(); ++k) {
            const std::size_t i = entries[k];
            if (stop_.stop_requested()) {
                results_[i] = resultOf(CheckOutcome::Cancelled, "cancelled");
                continue;
            }
            // One slow server costs one limit: after an entry waited a whole
            // limit, or lost the connection, the server is not asked again
            // (nor logged in again).
            if (!restNotChecked_.empty()) {
                results_[i] = resultOf(CheckOutcome::NotChecked, restNotChecked_);
                results_[i].connection = restWhy_;
                continue;
            }
            if (options_.onEntry) options_.onEntry(i);
            if (!session.ready()) {
                results_[i] = resultOf(CheckOutcome::Other, "libcurl could not be set up");
                continue;
            }
            EntryResult r = checkEntry(session, plan_.entries[i]);
            r.detail = withheldSecret(std::move(r.detail), secret_);
            const bool serverFailed =
                r.outcome == CheckOutcome::LoginRefused || r.outcome == CheckOutcome::NotReached;
            results_[i] = r;
            // One login attempt per server: a refused or unreachable server
            // is not asked again for each of its entries.
            if (serverFailed) {
                for (std::size_t rest = k + 1; rest < entries.size(); ++rest) results_[entries[rest]] = r;
                return;
            }
        }
    }

private:
    // MLSD with the folder as its argument while the server may know it; the
    // change of directory and fallback otherwise. A refused MLSD of a folder
    // that the fallback lists too tells that the server has no MLSD.
    ListingStep listFolder(CheckSession& session, const std::string& folder, ListCommand fallback)
    {
        if (mlsd_ != MlsdKnown::missing) {
            ListingStep step = session.list(folder, ListCommand::Mlsd);
            // libcurl takes a 450 to a listing for an empty one; to MLSD of a
            // folder it may say there is no such folder, which CWD tells.
            const bool unsure = step.code == CURLE_OK && step.lastReply.starts_with("450");
            if (step.code == CURLE_OK && !unsure) mlsd_ = MlsdKnown::works;
            if (!unsure && !isListingRefused(step)) return step;
            if (isUnknownCommand(step)) mlsd_ = MlsdKnown::missing;
        }
        ListingStep step = session.list(folder, fallback);
        if (step.code == CURLE_OK && mlsd_ == MlsdKnown::notYet) mlsd_ = MlsdKnown::missing;
        return step;
    }

    EntryResult checkEntry(CheckSession& session, const EntryCheck& check)
    {
        const ListedPath listed = listedPath(check);
        if (check.what == CheckWhat::DestinationFolder) {
            const ListingStep step = listFolder(session, listed.folder, ListCommand::List);
            if (step.code != CURLE_OK) return failure(step, "the folder", "the listing");
            if (!options_.write) return resultOf(CheckOutcome::Ok, "", step.lastReply);
            const StoreStep store = session.storeAndDelete(listed.folder);
            EntryResult r = storeResult(store);
            if (store.leftover) r.leftoverFile = listed.folder + store.fileName;
            return r;
        }
        const ListingStep step = listFolder(session, listed.folder, ListCommand::Nlst);
        if (step.code != CURLE_OK) return failure(step, "the source folder", "the listing");
        const std::vector<std::string> names =
            step.command == ListCommand::Mlsd ? mlsdFileNames(step.listing) : nlstNames(step.listing);
        EntryResult r = resultOf(CheckOutcome::Ok, "", step.lastReply);
        for (const std::string& name : names) {
            if (!matchesNamePattern(listed.name, name)) continue;
            if (r.firstMatches.size() < kShownMatches) r.firstMatches.push_back(name);
            ++r.matches;
        }
        if (r.matches == 0) {
            r.outcome = CheckOutcome::NoMatch;
            r.detail = "no file in " + listed.folder + " matches " + listed.name;
        }
        if (step.cut) r.detail += (r.detail.empty() ? "" : "; ") + std::string("the listing was cut");
        return r;
    }

    EntryResult storeResult(const StoreStep& store)
    {
        if (store.code == CURLE_OK) {
            EntryResult r = resultOf(CheckOutcome::Ok, "", store.lastReply);
            r.writeTested = true;
            return r;
        }
        if (store.code == CURLE_QUOTE_ERROR)
            return resultOf(CheckOutcome::NotWritable, "the check file was stored but could not be deleted",
                            store.lastReply);
        if (outcomeOf(store.code, ProbeStage::Write, store.osError) == ProbeOutcome::NotWritable)
            return resultOf(CheckOutcome::NotWritable, store.error, store.lastReply);
        return failure(store, "the folder", "the store of the check file");
    }

    EntryResult failure(const SessionStep& step, std::string_view what, std::string_view during)
    {
        if (step.code == CURLE_ABORTED_BY_CALLBACK) return resultOf(CheckOutcome::Cancelled, "cancelled");
        if (!step.loggedIn) {
            const ProbeOutcome o = step.code == CURLE_LOGIN_DENIED
                                       ? ProbeOutcome::LoginRefused
                                       : outcomeOf(step.code, ProbeStage::Connect, step.osError);
            EntryResult r = o == ProbeOutcome::LoginRefused
                                ? resultOf(CheckOutcome::LoginRefused, step.error, step.lastReply)
                                : resultOf(CheckOutcome::NotReached, connectDetail(step, o), step.lastReply);
            r.connection = o;
            return r;
        }
        if (step.code == CURLE_REMOTE_ACCESS_DENIED)
            return resultOf(CheckOutcome::FolderMissing, std::string(what) + " does not exist",
                            step.lastReply);
        if (step.code == CURLE_FTP_COULDNT_RETR_FILE && step.lastReply.starts_with("55"))
            return resultOf(CheckOutcome::FolderMissing, std::string(what) + " cannot be listed",
                            step.lastReply);
        // Logged in: what fails now is the data connection or a late answer.
        const ProbeOutcome o = outcomeOf(step.code, ProbeStage::List, step.osError);
        EntryResult r = resultOf(CheckOutcome::Other, step.error, step.lastReply);
        if (o == ProbeOutcome::DataConnectionFailed) {
            r.detail = dataConnectionDetail(settings_.passive, step.dataPort, step.osError);
            r.connection = o;
        } else if (o == ProbeOutcome::TimedOut) {
            r.detail =
                timeoutDetail(step.code, ProbeStage::List, settings_.passive, settings_.timeout, step.took);
            r.connection = o;
            restNotChecked_ =
                "not checked: an earlier entry of this server ran out of time (" + r.detail + ")";
            restWhy_ = ProbeOutcome::TimedOut;
        } else if (isConnectionLost(step.code)) {
            // libcurl's text and errno would tell of an earlier socket call.
            r.detail = "the server closed the connection during " + std::string(during);
            restNotChecked_ = "not checked: the server closed the connection during an earlier entry";
            restWhy_ = ProbeOutcome::Other;
        }
        return r;
    }

    std::string connectDetail(const SessionStep& step, ProbeOutcome o) const
    {
        const std::string why =
            o == ProbeOutcome::TimedOut
                ? timeoutDetail(step.code, ProbeStage::Connect, settings_.passive, settings_.timeout)
                : step.error;
        return std::string(outcomeName(o)) + ": " + why;
    }

    const UnitCheckPlan& plan_;
    const ServerSettings& settings_;
    const UnitCheckOptions& options_;
    const SecretForms secret_{settings_.password};
    std::stop_token stop_;
    std::vector<EntryResult>& results_;
    MlsdKnown mlsd_ = MlsdKnown::notYet;
    std::string restNotChecked_; // why the server's later entries are not checked
    ProbeOutcome restWhy_ = ProbeOutcome::Reached;
};

// Settles what needs no server and returns, per server, the entries left to check.
std::vector<std::vector<std::size_t>> entriesByServer(const UnitCheckPlan& plan,
                                                      std::vector<EntryResult>& results)
{
    std::vector<std::vector<std::size_t>> byServer(plan.servers.size());
    for (std::size_t i = 0; i < plan.entries.size(); ++i) {
        const EntryCheck& c = plan.entries[i];
        const bool known = c.server >= 0 && static_cast<std::size_t>(c.server) < plan.servers.size() &&
                           plan.servers[static_cast<std::size_t>(c.server)].has_value();
        // Whoever made the plan, no path that could carry a command is sent.
        if (c.settled)
            results[i] = resultOf(*c.settled, c.settledDetail);
        else if (const auto refused = refusedPath(c.serverPath))
            results[i] = resultOf(CheckOutcome::Other, *refused);
        else if (!known)
            results[i] = resultOf(CheckOutcome::NotChecked, "the server is not configured");
        else
            byServer[static_cast<std::size_t>(c.server)].push_back(i);
    }
    return byServer;
}

void checkServer(const UnitCheckPlan& plan, const ServerSettings& settings, const UnitCheckOptions& options,
                 const std::stop_token& stop, const std::vector<std::size_t>& entries,
                 std::vector<EntryResult>& results)
{
    try {
        ServerCheck(plan, settings, options, stop, results).run(entries);
    } catch (const std::exception& e) {
        for (const std::size_t i : entries)
            if (results[i].outcome == CheckOutcome::Other && results[i].detail.empty())
                results[i].detail = e.what();
    }
}

} // namespace

std::vector<EntryResult> checkUnit(const UnitCheckPlan& plan, const UnitCheckOptions& options,
                                   std::stop_token stop)
{
    std::vector<EntryResult> results(plan.entries.size());
    try {
        const std::vector<std::vector<std::size_t>> byServer = entriesByServer(plan, results);
        // The servers' threads write results of their own entries only; the
        // progress they report arrives one call at a time.
        std::mutex reporting;
        UnitCheckOptions serial = options;
        if (options.onEntry)
            serial.onEntry = [&reporting, &options](std::size_t i) {
                const std::lock_guard lock(reporting);
                options.onEntry(i);
            };
        std::vector<std::jthread> servers;
        for (std::size_t s = 0; s < byServer.size(); ++s) {
            if (byServer[s].empty()) continue;
            const auto work = [&, s] {
                checkServer(plan, *plan.servers[s], serial, stop, byServer[s], results);
            };
            try {
                servers.emplace_back(work);
            } catch (const std::system_error&) {
                work(); // no thread to be had: this server on this one
            }
        }
    } catch (const std::exception& e) {
        for (EntryResult& r : results)
            if (r.outcome == CheckOutcome::Other && r.detail.empty()) r.detail = e.what();
    }
    return results;
}

} // namespace wexftp::net
