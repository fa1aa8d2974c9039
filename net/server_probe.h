// Connection test of one FTP server from this PC: connect, log in, change to
// the root directory, list it and, when asked, store a small file there and
// delete it again. Runs on the caller's thread; another thread may cancel it.
#pragma once

#include "WexFTPClient.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>

namespace wexftp::net {

enum class ProbeStage { Connect, Login, RootDirectory, List, Write };

enum class ProbeOutcome {
    Reached,
    AddressNotFound,
    ConnectionRefused,
    TimedOut,
    DataConnectionFailed, // the control connection works, the data connection does not
    LoginRefused,
    DirectoryMissing,
    NotWritable,
    Cancelled,
    Other,
};

// A server as the record holds it. Texts are code-page bytes and are sent as
// they are; a text with a control character is refused before anything is sent.
struct ServerSettings {
    std::string address; // dotted IPv4 address, IPv6 address or host name
    std::string rootDirectory;
    std::string userId;
    std::string password;
    std::uint16_t port = 21;
    bool passive = false;
    // The longest wait for any one step: the connection, a reply, the data connection.
    std::chrono::milliseconds timeout{std::chrono::seconds(60)};
};

// The record's time-out is taken within its 30 to 300 seconds, so that a
// damaged record can neither wait forever nor give up at once.
ServerSettings serverSettings(const FtpServerSetting& server);

struct ProbeOptions {
    bool write = false;
    // Called on the testing thread as each stage begins.
    std::function<void(ProbeStage)> onStage;
};

struct ProbeResult {
    ProbeStage stage = ProbeStage::Connect; // the stage the test ended in
    ProbeOutcome outcome = ProbeOutcome::Other;
    // The server's last reply line without its line end; withheld when it holds the password.
    std::string lastReply;
    std::string detail;       // what went wrong, in English; empty when reached
    std::string leftoverFile; // the write test's file, when it could not be deleted again
    bool passive = false;     // the open mode tested
    // From the start to the connection closed (the answer to QUIT waited for
    // kQuitLimit at most).
    std::chrono::milliseconds elapsed{0};
};

// Never throws. Returns within about a tenth of a second of a stop request,
// in every stage and while the connection closes.
// A reason to refuse the settings before anything is sent, or nothing: an
// address that names no host (or a reserved "invalid" one), port 0, a
// control character in the root directory, user ID or password.
std::optional<std::pair<ProbeOutcome, std::string>> refusedSettings(const ServerSettings& settings);

ProbeResult probeServer(const ServerSettings& settings, const ProbeOptions& options,
                        std::stop_token stop = {});

// Lower-case English names, for the tool and for logs.
std::string_view stageName(ProbeStage stage);
std::string_view outcomeName(ProbeOutcome outcome);

} // namespace wexftp::net
