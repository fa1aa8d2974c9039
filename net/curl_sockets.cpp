#include "net/curl_sockets.h"

#include "net/socket_calls.h"

#include <algorithm>
#include <condition_variable>

namespace wexftp::net {

CurlSockets::~CurlSockets()
{
    for (const Open& o : open_) release(o);
}

void CurlSockets::attach(CURL* easy)
{
    curl_easy_setopt(easy, CURLOPT_OPENSOCKETFUNCTION, &CurlSockets::open);
    curl_easy_setopt(easy, CURLOPT_OPENSOCKETDATA, this);
    curl_easy_setopt(easy, CURLOPT_CLOSESOCKETFUNCTION, &CurlSockets::close);
    curl_easy_setopt(easy, CURLOPT_CLOSESOCKETDATA, this);
}

void CurlSockets::release(const Open& o)
{
    if (o.own != o.fd) closeOwnHandle(o.own, o.fd);
}

curl_socket_t CurlSockets::open(void* self, curlsocktype, curl_sockaddr* address)
{
    auto& sockets = *static_cast<CurlSockets*>(self);
    const std::lock_guard lock(sockets.mutex_);
    if (sockets.shutDown_) return CURL_SOCKET_BAD;
    const curl_socket_t fd = openSocket(address->family, address->socktype, address->protocol);
    if (fd == CURL_SOCKET_BAD) return fd;
    // The number was free: libcurl closed its socket without the callback
    // (it does for a connection attempt that failed).
    std::erase_if(sockets.open_, [fd](const Open& o) {
        if (o.fd == fd) release(o);
        return o.fd == fd;
    });
    const curl_socket_t own = ownHandle(fd);
    if (own == CURL_SOCKET_BAD) {
        closeSocket(fd);
        return CURL_SOCKET_BAD;
    }
    sockets.open_.push_back({fd, own, socketIdentity(own)});
    return fd;
}

int CurlSockets::close(void* self, curl_socket_t fd)
{
    auto& sockets = *static_cast<CurlSockets*>(self);
    const std::lock_guard lock(sockets.mutex_);
    std::erase_if(sockets.open_, [fd](const Open& o) {
        if (o.fd == fd) release(o);
        return o.fd == fd;
    });
    return closeSocket(fd);
}

// Through the registry's own handles, under the lock: no handle used here is
// closed meanwhile, and none names another socket.
template <class Call> void CurlSockets::eachOpen(Call call)
{
    for (const Open& o : open_)
        if (socketIdentity(o.own) == o.identity) call(o.own);
}

void CurlSockets::shutDownAll()
{
    const std::lock_guard lock(mutex_);
    shutDown_ = true;
    eachOpen(shutDownSocket);
}

void CurlSockets::shutDownReading()
{
    const std::lock_guard lock(mutex_);
    eachOpen(net::shutDownReading);
}

SocketDeadline::SocketDeadline(CurlSockets& sockets, std::chrono::milliseconds limit)
    : timer_([&sockets, limit](std::stop_token gone) {
          std::mutex mutex;
          std::condition_variable_any wake;
          std::unique_lock lock(mutex);
          wake.wait_for(lock, gone, limit, [] { return false; });
          if (!gone.stop_requested()) sockets.shutDownAll();
      })
{
}

} // namespace wexftp::net
