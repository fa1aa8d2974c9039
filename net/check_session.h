// One server's connection for a transfer check: logged in once, then reused
// for every listing and write test of that server's entries (CurlConnection
// keeps the control connection between the transfers of its handle).
#pragma once

#include "net/curl_connection.h"
#include "net/server_settings.h"
#include "net/withheld_secret.h"

#include <curl/curl.h>

#include <array>
#include <cstdint>
#include <stop_token>
#include <string>
#include <string_view>

namespace wexftp::net {

struct SessionStep {
    CURLcode code = CURLE_OK;
    std::string lastReply; // without its line end; withheld when it shows the password
    std::string error;     // libcurl's text when the step failed
    bool loggedIn = false; // the server accepted the login (now or before)
    long osError = 0;
    std::uint16_t dataPort = 0; // the port the server offered for the data connection
};

struct ListingStep : SessionStep {
    std::string listing;
    bool cut = false; // longer than the check reads
};

struct StoreStep : SessionStep {
    bool leftover = false; // the file reached the server and could not be deleted again
    std::string fileName;
};

class CheckSession {
public:
    // host: the URL form of the server's address (urlHost); the settings
    // passed refusedSettings.
    CheckSession(const ServerSettings& settings, std::string host, std::stop_token stop);

    bool ready() const { return connection_.valid(); }

    // Lists folder (ending with "/"): command "" for LIST, "MLSD", or "NLST".
    ListingStep list(std::string_view folder, std::string_view command);
    // Stores a small uniquely named file in folder and deletes it again.
    StoreStep storeAndDelete(std::string_view folder);

    // Filled by the libcurl callbacks.
    struct Progress {
        explicit Progress(std::string_view password) : secret(password) {}
        const SecretForms secret;
        std::string lastReply;
        std::uint16_t dataPort = 0;
        bool loggedIn = false;
        bool storeBegan = false;
        std::string* body = nullptr;
        bool bodyCut = false;
        std::string_view upload;
    };

private:
    SessionStep perform(const std::string& url);
    void deleteLeftPart(std::string_view folder, const std::string& name, StoreStep& step);

    const ServerSettings& settings_;
    std::string host_;
    Progress progress_;
    std::array<char, CURL_ERROR_SIZE> errorText_{};
    CurlConnection connection_;
};

} // namespace wexftp::net
