#include "net/curl_connection.h"

#include "net/probe_outcome.h"

#include <algorithm>

namespace wexftp::net {
namespace {

constexpr int kPollMilliseconds = 100;
constexpr std::size_t kReplyLimit = 512;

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

} // namespace

std::string_view finalReplyCode(std::string_view line)
{
    if (line.size() < 4 || line[3] != ' ') return {};
    return line.substr(0, 3);
}

CurlConnection::CurlConnection(const ServerSettings& settings, TransferEvents& events, std::stop_token stop)
    : events_(events), secret_(settings.password), stop_(std::move(stop)),
      multi_(newMulti(), curl_multi_cleanup), easy_(curl_easy_init(), curl_easy_cleanup),
      onStop_(stop_, ShutDown{&sockets_})
{
    if (easy_) setUp(settings);
}

void CurlConnection::setUp(const ServerSettings& s)
{
    CURL* h = easy_.get();
    sockets_.attach(h);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    // A name still being looked up is not waited for when the handle goes.
    curl_easy_setopt(h, CURLOPT_QUICK_EXIT, 1L);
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
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, &CurlConnection::onHeader);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &CurlConnection::onWrite);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(h, CURLOPT_READFUNCTION, &CurlConnection::onRead);
    curl_easy_setopt(h, CURLOPT_READDATA, this);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorText_.data());
}

CurlConnection::~CurlConnection() { close(); }

std::size_t CurlConnection::onHeader(char* data, std::size_t size, std::size_t count, void* self)
{
    auto& c = *static_cast<CurlConnection*>(self);
    std::string_view line(data, size * count);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    if (line.empty()) return size * count;
    c.lastReply_ = keptReply(line, c.secret_, kReplyLimit);
    if (const std::uint16_t port = offeredDataPort(line)) c.dataPort_ = port;
    c.events_.onReply(line);
    return size * count;
}

std::size_t CurlConnection::onWrite(char* data, std::size_t size, std::size_t count, void* self)
{
    auto& c = *static_cast<CurlConnection*>(self);
    return c.events_.onBody(std::string_view(data, size * count)) ? size * count : 0;
}

std::size_t CurlConnection::onRead(char* buffer, std::size_t size, std::size_t count, void* self)
{
    std::string_view& bytes = static_cast<CurlConnection*>(self)->upload_;
    const std::size_t n = std::min(size * count, bytes.size());
    std::copy_n(bytes.data(), n, buffer);
    bytes.remove_prefix(n);
    return n;
}

std::string CurlConnection::failureText(CURLcode code) const
{
    return errorText_[0] != '\0' ? std::string(errorText_.data()) : std::string(curl_easy_strerror(code));
}

long CurlConnection::osError() const
{
    long error = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_OS_ERRNO, &error);
    return error;
}

std::chrono::milliseconds CurlConnection::took() const
{
    curl_off_t microseconds = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_TOTAL_TIME_T, &microseconds);
    return std::chrono::milliseconds(microseconds / 1000);
}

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
            // libcurl can end a call with a step it could take at once and no
            // socket or timer to wake it for it (the data connection after an
            // EPSV answer that came within the call): a second call takes it,
            // instead of the poll's whole wait.
            if (running != 0 && curl_multi_perform(multi, &running) != CURLM_OK) break;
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

void CurlConnection::close(QuitAnswer answer)
{
    if (!multi_) return;
    // Reading shut: QUIT still goes out, and the wait for its answer ends at once.
    if (answer == QuitAnswer::notWaited) sockets_.shutDownReading();
    const SocketDeadline quitAnswered(sockets_, kQuitLimit);
    easy_.reset();
    multi_.reset();
}

} // namespace wexftp::net
