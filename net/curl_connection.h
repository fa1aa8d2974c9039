// One libcurl handle and the FTP control connection it keeps between its
// transfers, driven on the caller's thread. A stop request ends any wait
// within about a tenth of a second, libcurl's blocking ones included, and
// closing waits a short fixed time at most for the server's answer to QUIT.
#pragma once

#include "net/curl_sockets.h"
#include "net/server_settings.h"

#include <curl/curl.h>

#include <chrono>
#include <cstddef>
#include <memory>
#include <stop_token>
#include <string_view>

namespace wexftp::net {

// The longest wait for the answer to QUIT when a connection is closed.
inline constexpr std::chrono::milliseconds kQuitLimit{2000};

// Every wait of a transfer bounded by timeout: the connection, each reply, the
// data connection, a stalled data transfer; a whole transfer by ten of them.
void boundWaits(CURL* easy, std::chrono::milliseconds timeout);

// The server's login, open mode and time-out (boundWaits), FTP only, with no
// proxy or .netrc from the environment, the user ID and password never in a
// URL, and the data connection always to the control connection's address.
// Check the texts with hasControlCharacter and the address with urlHost first.
void applyServerSettings(CURL* easy, const ServerSettings& settings);

// A CURLOPT_READFUNCTION that sends the bytes of the std::string_view its data
// points to, taking off what it sent; set CURLOPT_READDATA to that view.
std::size_t sendFromView(char* buffer, std::size_t size, std::size_t count, void* view);

class CurlConnection {
public:
    explicit CurlConnection(std::stop_token stop);
    CurlConnection(const CurlConnection&) = delete;
    CurlConnection& operator=(const CurlConnection&) = delete;
    ~CurlConnection();

    // False when libcurl could not be set up; nothing else may be called then.
    bool valid() const { return multi_ && easy_; }
    CURL* easy() const { return easy_.get(); }
    bool stopped() const { return stop_.stop_requested(); }

    // Runs one transfer as the handle is set; CURLE_ABORTED_BY_CALLBACK after
    // a stop request. The connection stays open for the next one.
    CURLcode perform();
    // Ends the connection (QUIT, at most kQuitLimit); later calls do nothing.
    void close();

private:
    struct ShutDown {
        CurlSockets* sockets;
        void operator()() const { sockets->shutDownAll(); }
    };

    std::stop_token stop_;
    CurlSockets sockets_;
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_;
    std::stop_callback<ShutDown> onStop_; // last: gone before the sockets
};

} // namespace wexftp::net
