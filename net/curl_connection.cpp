#include "net/curl_connection.h"

#include <algorithm>

namespace wexftp::net {
namespace {

constexpr int kPollMilliseconds = 100;
// A server that answers each step just in time still cannot hold a transfer for long.
constexpr int kTransferTimeoutFactor = 10;

long wholeSeconds(std::chrono::milliseconds t) { return static_cast<long>((t.count() + 999) / 1000); }

void initialiseCurlOnce()
{
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    (void)initialised;
}

CURLM* newMulti()
{
    initialiseCurlOnce();
    return curl_multi_init();
}

} // namespace

void boundWaits(CURL* h, std::chrono::milliseconds timeout)
{
    timeout = std::max(timeout, std::chrono::milliseconds(1));
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(h, CURLOPT_SERVER_RESPONSE_TIMEOUT, wholeSeconds(timeout));
    curl_easy_setopt(h, CURLOPT_ACCEPTTIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, wholeSeconds(timeout));
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count() * kTransferTimeoutFactor));
}

std::size_t sendFromView(char* buffer, std::size_t size, std::size_t count, void* view)
{
    auto& bytes = *static_cast<std::string_view*>(view);
    const std::size_t n = std::min(size * count, bytes.size());
    std::copy_n(bytes.data(), n, buffer);
    bytes.remove_prefix(n);
    return n;
}

void applyServerSettings(CURL* h, const ServerSettings& s)
{
    boundWaits(h, s.timeout);
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "ftp");
    // Neither a proxy from the environment nor a .netrc entry may see the login.
    curl_easy_setopt(h, CURLOPT_PROXY, "");
    curl_easy_setopt(h, CURLOPT_NETRC, static_cast<long>(CURL_NETRC_IGNORED));
    curl_easy_setopt(h, CURLOPT_USERNAME, s.userId.c_str());
    curl_easy_setopt(h, CURLOPT_PASSWORD, s.password.c_str());
    curl_easy_setopt(h, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_SINGLECWD));
    // The data connection goes to the address of the control connection, never
    // to one the server names.
    curl_easy_setopt(h, CURLOPT_FTP_SKIP_PASV_IP, 1L);
    curl_easy_setopt(h, CURLOPT_FTPPORT, s.passive ? nullptr : "-");
}

CurlConnection::CurlConnection(std::stop_token stop)
    : stop_(std::move(stop)), multi_(newMulti(), curl_multi_cleanup),
      easy_(curl_easy_init(), curl_easy_cleanup), onStop_(stop_, ShutDown{&sockets_})
{
    if (!easy_) return;
    sockets_.attach(easy_.get());
    curl_easy_setopt(easy_.get(), CURLOPT_NOSIGNAL, 1L);
    // A name still being looked up is not waited for when the handle goes.
    curl_easy_setopt(easy_.get(), CURLOPT_QUICK_EXIT, 1L);
}

CurlConnection::~CurlConnection() { close(); }

CURLcode CurlConnection::perform()
{
    CURLM* multi = multi_.get();
    CURL* easy = easy_.get();
    if (curl_multi_add_handle(multi, easy) != CURLM_OK) return CURLE_FAILED_INIT;
    CURLcode result = CURLE_FAILED_INIT;
    {
        const std::stop_callback wake(stop_, [multi] { curl_multi_wakeup(multi); });
        for (bool done = false; !done;) {
            if (stop_.stop_requested()) break;
            int running = 0;
            if (curl_multi_perform(multi, &running) != CURLM_OK) break;
            int queued = 0;
            while (CURLMsg* m = curl_multi_info_read(multi, &queued)) {
                if (m->msg == CURLMSG_DONE && m->easy_handle == easy) {
                    result = m->data.result;
                    done = true;
                }
            }
            if (done || running == 0) break;
            curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
        }
    }
    curl_multi_remove_handle(multi, easy);
    // A stop shuts the sockets down, which libcurl may report as a failure of its own.
    return stop_.stop_requested() ? CURLE_ABORTED_BY_CALLBACK : result;
}

void CurlConnection::close()
{
    if (!multi_) return;
    const SocketDeadline quitAnswered(sockets_, kQuitLimit);
    easy_.reset();
    multi_.reset();
}

} // namespace wexftp::net
