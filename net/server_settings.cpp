/*
 * Turns a stored server record into the settings a connection is made with, gives a reason to
 * refuse such settings before anything is sent, and puts stages and outcomes into words. The
 * conversion corrects the time-out alone and takes the address, port and texts as stored. Settings
 * made here therefore still have to pass refusedSettings, as the transfer check makes them do
 * before it opens a session.
 */
#include "net/server_settings.h"

#include "model/unit_param.h"
#include "net/ftp_url.h"

#include <algorithm>

namespace wexftp::net {
namespace {

// Takes the field's label and not its content, so a refused password does not end up in the
// message.
std::string refusal(std::string_view field)
{
    return "the " + std::string(field) + " holds a control character";
}

} // namespace

std::optional<std::pair<ProbeOutcome, std::string>> refusedSettings(const ServerSettings& s)
{
    const std::optional<std::string> host = urlHost(s.address);
    // The transfer check dereferences urlHost of the same address without a test once this
    // function has returned nothing, so this test has to stay.
    if (!host)
        return std::pair(ProbeOutcome::AddressNotFound,
                         std::string("the address is no host name or IP address"));
    if (isReservedInvalidName(*host))
        return std::pair(ProbeOutcome::AddressNotFound,
                         std::string("names in the reserved domain \"invalid\" never resolve"));
    // The outcome chosen matters to the transfer check: AddressNotFound turns into NotReached
    // there, while Other, as here and for the control characters below, stays Other.
    if (s.port == 0) return std::pair(ProbeOutcome::Other, std::string("port 0 is no port number"));
    if (hasControlCharacter(s.rootDirectory))
        return std::pair(ProbeOutcome::Other, refusal("root directory"));
    if (hasControlCharacter(s.userId)) return std::pair(ProbeOutcome::Other, refusal("user ID"));
    if (hasControlCharacter(s.password)) return std::pair(ProbeOutcome::Other, refusal("password"));
    return std::nullopt;
}

ServerSettings serverSettings(const FtpServerSetting& server)
{
    ServerSettings s;
    s.address = address(server);
    s.rootDirectory = rootDirectory(server);
    s.userId = userId(server);
    s.password = password(server);
    s.port = server.portNumber;
    // Passive needs exactly 1; with another stored value the settings say active.
    s.passive = server.openMode == 1;
    // A stored 5 becomes 30 s, 120 stays 120 s. The explicit int lets the field's type and the two
    // literal bounds meet in one clamp.
    s.timeout = std::chrono::seconds(std::clamp<int>(server.timeout, 30, 300));
    return s;
}

std::string_view stageName(ProbeStage stage)
{
    switch (stage) {
    case ProbeStage::Connect:
        return "connect";
    case ProbeStage::Login:
        return "login";
    case ProbeStage::RootDirectory:
        return "root directory";
    case ProbeStage::List:
        return "list";
    case ProbeStage::Write:
        return "write";
    }
    return "connect";
}

// The transfer check puts this name before the detail of a failed connection, as in "timed out:
// ...", so a changed word shows up there too.
std::string_view outcomeName(ProbeOutcome outcome)
{
    switch (outcome) {
    case ProbeOutcome::Reached:
        return "reached";
    case ProbeOutcome::AddressNotFound:
        return "address not found";
    case ProbeOutcome::ConnectionRefused:
        return "connection refused";
    case ProbeOutcome::TimedOut:
        return "timed out";
    case ProbeOutcome::DataConnectionFailed:
        return "data connection failed";
    case ProbeOutcome::LoginRefused:
        return "login refused";
    case ProbeOutcome::DirectoryMissing:
        return "directory missing";
    case ProbeOutcome::NotWritable:
        return "not writable";
    case ProbeOutcome::Cancelled:
        return "cancelled";
    case ProbeOutcome::Other:
        return "other";
    }
    return "other";
}

} // namespace wexftp::net
