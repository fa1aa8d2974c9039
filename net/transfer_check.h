// Check of a unit's transfer entries against their servers from this PC:
// which entries can be checked and what is checked for each (the plan), one
// login per server for all its entries, and a result per entry. The memory
// card side of an entry lies in the unit and is never checked.
#pragma once

#include "WexFTPClient.h"
#include "net/server_settings.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace wexftp::net {

enum class EntryBlock { FileTransfer, LogTrace };

enum class CheckWhat {
    DestinationFolder, // PUT of a file or of devices, log/trace: the folder can be listed
    SourceFiles,       // GET of a file: the folder can be listed and the name part matches a file
    SourceFile,        // GET of devices: the named file is there
};

enum class CheckOutcome {
    Ok,
    FolderMissing,
    NoMatch,
    NotWritable,
    LoginRefused,
    NotReached,
    Cancelled,
    Other,
    NotChecked, // nothing the PC can check: no server settings or no server-side path
};

// One configured entry as it will be checked. Paths are the record's bytes.
struct EntryCheck {
    EntryBlock block = EntryBlock::FileTransfer;
    int id = 0;     // 0 to 9 in its block
    int server = 0; // the entry's server number as stored (0 to 15)
    CheckWhat what = CheckWhat::DestinationFolder;
    std::string serverPath; // the folder (DestinationFolder) or the source path
    std::string cardPath;   // "/MMC/" side, not checked; empty for log/trace and GET of devices
    // Set when the plan already knows the result (NotChecked, or Other for a
    // path that could carry a command); such an entry sends nothing.
    std::optional<CheckOutcome> settled;
    std::string settledDetail;
};

struct UnitCheckPlan {
    std::vector<EntryCheck> entries; // file transfers by ID, then log/trace entries by ID
    // Connection settings of servers 0 to 3; nothing for one that is not configured.
    std::vector<std::optional<ServerSettings>> servers;
};

// Which blocks to plan: the window checks the entries of one page, the tool all.
struct PlanScope {
    bool fileTransfers = true;
    bool logTraces = true;
};

UnitCheckPlan planUnitCheck(const FtpClientUnitParam& rec, PlanScope scope = {});

// The folder a check lists and the name part it looks for (empty for DestinationFolder).
struct ListedPath {
    std::string folder; // ends with "/"; "/" for a name at the top
    std::string name;
};
ListedPath listedPath(const EntryCheck& check);

// A reason to send nothing for this path, or nothing: a control character
// (line end, NUL) would end the command and start another one.
std::optional<std::string> refusedPath(std::string_view path);

constexpr std::size_t kShownMatches = 5;

struct EntryResult {
    CheckOutcome outcome = CheckOutcome::Other;
    // The server's last reply line for this entry; withheld when it holds the password.
    std::string lastReply;
    std::string detail; // in English; empty when ok
    // NotReached and LoginRefused: how reaching the server failed. NotChecked
    // after an earlier entry of the server: TimedOut when that one waited its
    // limit, Other when the server closed the connection.
    ProbeOutcome connection = ProbeOutcome::Reached;
    std::size_t matches = 0;               // SourceFiles and SourceFile: files that match
    std::vector<std::string> firstMatches; // up to kShownMatches names, in listing order
    bool writeTested = false;              // a file was stored and deleted (DestinationFolder with write)
    std::string leftoverFile;              // the write test's file, when it could not be deleted again
};

struct UnitCheckOptions {
    bool write = false;
    // Called as entry index (into plan.entries) begins, on the thread that
    // checks its server (one per server), never two calls at once.
    std::function<void(std::size_t index)> onEntry;
};

// One result per plan entry, in the plan's order. The servers are checked at
// the same time, each over a connection of its own. Never throws; returns
// within about a tenth of a second of a stop request.
std::vector<EntryResult> checkUnit(const UnitCheckPlan& plan, const UnitCheckOptions& options,
                                   std::stop_token stop = {});

// Words of the tool ("ok", "folder-missing", ...) and of its JSON.
std::string_view outcomeWord(CheckOutcome outcome);
std::string_view blockWord(EntryBlock block); // "file", "log"
std::string_view checkWord(CheckWhat what);   // "destination-folder", "source-files", "source-file"

} // namespace wexftp::net
