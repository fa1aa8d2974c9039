// The sockets that libcurl opens for one handle, kept so that another thread
// or a deadline can end every wait on them at once: a shut-down socket wakes
// libcurl's polls, its blocking ones (the QUIT of its clean-up) included.
#pragma once

#include <curl/curl.h>

#include <chrono>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace wexftp::net {

class CurlSockets {
public:
    CurlSockets() = default;
    CurlSockets(const CurlSockets&) = delete;
    CurlSockets& operator=(const CurlSockets&) = delete;
    ~CurlSockets();

    // Makes the handle open and close its sockets through this object, which
    // must outlive every connection the handle makes.
    void attach(CURL* easy);
    // Shuts down every open socket, and every one opened later. Any thread.
    void shutDownAll();
    // Shuts down the reading side of every open socket: what is sent still
    // goes out, and a wait for an answer ends at once. Any thread.
    void shutDownReading();

private:
    // libcurl closes some sockets without the callback (a connection attempt
    // that failed), on its own thread: a shut-down from another one goes
    // through a handle of the registry's own, so it never reaches a number
    // closed and handed out again meanwhile.
    struct Open {
        curl_socket_t fd;  // libcurl's
        curl_socket_t own; // the registry's (ownHandle)
        unsigned long long identity;
    };
    static void release(const Open& o);
    static curl_socket_t open(void* self, curlsocktype purpose, curl_sockaddr* address);
    static int close(void* self, curl_socket_t fd);
    template <class Call> void eachOpen(Call call);

    std::mutex mutex_;
    std::vector<Open> open_;
    bool shutDown_ = false;
};

// Shuts the sockets down once limit has passed, unless it goes first.
class SocketDeadline {
public:
    SocketDeadline(CurlSockets& sockets, std::chrono::milliseconds limit);

private:
    std::jthread timer_;
};

} // namespace wexftp::net
