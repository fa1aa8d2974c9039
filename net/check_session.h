// One server's connection for a transfer check: logged in once, then reused
// for every listing and write test of that server's entries (CurlConnection
// keeps the control connection between the transfers of its handle).
#pragma once

#include "net/curl_connection.h"
#include "net/server_settings.h"

#include <curl/curl.h>

#include <chrono>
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
    std::chrono::milliseconds took{0};
};

enum class ListCommand {
    List, // LIST in the folder
    Nlst, // NLST in the folder
    // MLSD with the folder as its argument: no change of directory, so one
    // round trip less for each listing
    Mlsd,
};

struct ListingStep : SessionStep {
    ListCommand command = ListCommand::List;
    std::string listing;
    bool cut = false; // longer than the check reads
};

struct StoreStep : SessionStep {
    bool leftover = false; // the file reached the server and could not be deleted again
    std::string fileName;
};

class CheckSession final : public TransferEvents {
public:
    // host: the URL form of the server's address (urlHost); the settings
    // passed refusedSettings.
    CheckSession(const ServerSettings& settings, std::string host, std::stop_token stop);
    // The answer to QUIT is not waited for.
    ~CheckSession();

    bool ready() const { return connection_.valid(); }

    // Lists folder (ending with "/").
    ListingStep list(std::string_view folder, ListCommand command);
    // Stores a small uniquely named file in folder and deletes it again.
    StoreStep storeAndDelete(std::string_view folder);

private:
    void onReply(std::string_view line) override;
    bool onBody(std::string_view bytes) override;
    SessionStep perform(const std::string& url);
    void deleteLeftPart(std::string_view folder, const std::string& name, StoreStep& step);

    const ServerSettings& settings_;
    std::string host_;
    bool loggedIn_ = false;
    bool storeBegan_ = false;
    std::string* body_ = nullptr;
    bool bodyCut_ = false;
    CurlConnection connection_;
};

} // namespace wexftp::net
