#include "tools/transfer_check_report.h"

#include "tools/terminal_text.h"

#include <algorithm>

namespace wexftp::tools {
namespace {

using net::CheckOutcome;
using net::CheckWhat;

std::string whatChecked(const net::EntryCheck& c)
{
    const std::string path = "~" + terminalText(c.serverPath);
    switch (c.what) {
    case CheckWhat::DestinationFolder:
        return "destination folder " + path;
    case CheckWhat::SourceFiles:
        return "source " + path;
    case CheckWhat::SourceFile:
        return "source file " + path;
    }
    return path;
}

std::string matchList(const net::EntryResult& r)
{
    std::string names;
    for (const std::string& name : r.firstMatches) names += (names.empty() ? "" : ", ") + terminalText(name);
    if (r.matches > r.firstMatches.size()) names += ", ...";
    return names;
}

std::string okFinding(const net::EntryCheck& c, const net::EntryResult& r)
{
    if (c.what == CheckWhat::DestinationFolder)
        return r.writeTested ? "listed, a file stored and deleted again" : "listed";
    const std::string count =
        std::to_string(r.matches) + (r.matches == 1 ? " file matches: " : " files match: ");
    return count + matchList(r);
}

std::string finding(const net::EntryCheck& c, const net::EntryResult& r)
{
    if (r.outcome != CheckOutcome::Ok) return terminalText(r.detail);
    // An ok result's detail qualifies it (a cut listing): never left out.
    if (r.detail.empty()) return okFinding(c, r);
    return okFinding(c, r) + "; " + terminalText(r.detail);
}

} // namespace

std::string entryLine(const net::EntryCheck& c, const net::EntryResult& r)
{
    std::string line = std::string(net::blockWord(c.block)) + " " + std::to_string(c.id) + ": " +
                       std::string(net::outcomeWord(r.outcome)) + " server " + std::to_string(c.server) +
                       ", " + whatChecked(c);
    if (const std::string f = finding(c, r); !f.empty()) line += ": " + f;
    if (!c.cardPath.empty()) line += "; memory card side " + terminalText(c.cardPath) + " not checked";
    if (!r.leftoverFile.empty()) line += "; left on the server: " + terminalText(r.leftoverFile);
    if (!r.lastReply.empty()) line += "; reply: " + terminalText(r.lastReply);
    return line;
}

Json entryJson(const net::EntryCheck& c, const net::EntryResult& r)
{
    Json j;
    j["block"] = net::blockWord(c.block);
    j["id"] = c.id;
    j["server"] = c.server;
    j["check"] = net::checkWord(c.what);
    j["serverPath"] = terminalText(c.serverPath);
    j["cardPath"] = c.cardPath.empty() ? Json(nullptr) : Json(terminalText(c.cardPath));
    j["result"] = net::outcomeWord(r.outcome);
    j["detail"] = terminalText(r.detail);
    j["reply"] = terminalText(r.lastReply);
    if (c.what != CheckWhat::DestinationFolder && r.outcome == CheckOutcome::Ok) {
        j["matches"] = r.matches;
        Json names = Json::array();
        for (const std::string& name : r.firstMatches) names.push_back(terminalText(name));
        j["firstMatches"] = names;
    }
    if (c.what == CheckWhat::DestinationFolder) j["writeTested"] = r.writeTested;
    if (!r.leftoverFile.empty()) j["leftoverFile"] = terminalText(r.leftoverFile);
    return j;
}

bool everyCheckedEntryOk(const std::vector<net::EntryResult>& results)
{
    return std::all_of(results.begin(), results.end(), [](const net::EntryResult& r) {
        return r.outcome == CheckOutcome::Ok || r.outcome == CheckOutcome::NotChecked;
    });
}

} // namespace wexftp::tools
