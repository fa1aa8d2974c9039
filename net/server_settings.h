// A server as the network code takes it, with the stages and outcomes of
// reaching it that the connection test and the transfer check share.
#pragma once

#include "WexFTPClient.h"

#include <chrono>
#include <cstdint>
#include <optional>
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

// A reason to refuse the settings before anything is sent, or nothing: an
// address that names no host (or a reserved "invalid" one), port 0, a
// control character in the root directory, user ID or password.
std::optional<std::pair<ProbeOutcome, std::string>> refusedSettings(const ServerSettings& settings);

// Lower-case English names, for the tool and for logs.
std::string_view stageName(ProbeStage stage);
std::string_view outcomeName(ProbeOutcome outcome);

} // namespace wexftp::net
