// One server's connection for a transfer check: logged in once, then reused
// for every listing and write test of that server's entries (libcurl keeps
// the control connection between transfers of one handle).
#pragma once

#include "net/server_probe.h"

#include <curl/curl.h>

#include <array>
#include <memory>
#include <stop_token>
#include <string>
#include <string_view>

namespace wexftp::net {

struct SessionStep {
    CURLcode code = CURLE_OK;
    std::string lastReply; // without its line end, not yet withheld
    std::string error;     // libcurl's text when the step failed
    bool loggedIn = false; // the server accepted the login (now or before)
    long osError = 0;
};

struct ListingStep : SessionStep {
    std::string listing;
    bool cut = false; // longer than the check reads
};

struct StoreStep : SessionStep {
    bool stored = false;   // the file reached the server
    bool leftover = false; // and could not be deleted again
    std::string fileName;
};

class CheckSession {
public:
    // host: the URL form of the server's address (urlHost).
    CheckSession(const ServerSettings& settings, std::string host, std::stop_token stop);
    CheckSession(const CheckSession&) = delete;
    CheckSession& operator=(const CheckSession&) = delete;
    ~CheckSession();

    bool ready() const { return multi_ && easy_; }

    // Lists folder (ending with "/"): command "" for LIST, "MLSD", or "NLST".
    ListingStep list(std::string_view folder, std::string_view command);
    // Stores a small uniquely named file in folder and deletes it again.
    StoreStep storeAndDelete(std::string_view folder);

    // Filled by the libcurl callbacks.
    struct Progress {
        std::string lastReply;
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
    std::stop_token stop_;
    Progress progress_;
    std::array<char, CURL_ERROR_SIZE> errorText_{};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_;
};

} // namespace wexftp::net
