#include "net/check_session.h"

#include "net/ftp_url.h"

#include <algorithm>
#include <random>

namespace wexftp::net {
namespace {

using CommandList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

constexpr std::size_t kReplyLimit = 512;
// Names enough for any folder a unit reads from; a longer listing is cut.
constexpr std::size_t kListingLimit = 1024 * 1024;
constexpr int kPollMilliseconds = 100;
constexpr int kTransferTimeoutFactor = 10;
constexpr std::string_view kCheckFileText = "FTP client settings: transfer check file\r\n";

std::size_t onReplyLine(char* data, std::size_t size, std::size_t count, void* user)
{
    auto& p = *static_cast<CheckSession::Progress*>(user);
    std::string_view line(data, size * count);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    if (line.empty()) return size * count;
    p.lastReply.assign(line.substr(0, kReplyLimit));
    if (line.size() >= 4 && line[3] == ' ') {
        const std::string_view code = line.substr(0, 3);
        if (code == "230" || code == "202") p.loggedIn = true;
        if (code == "150" || code == "125") p.storeBegan = true;
    }
    return size * count;
}

std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user)
{
    auto& p = *static_cast<CheckSession::Progress*>(user);
    const std::size_t n = size * count;
    if (p.body == nullptr) return n;
    if (p.body->size() + n > kListingLimit) {
        p.bodyCut = true;
        return 0;
    }
    p.body->append(data, n);
    return n;
}

std::size_t onUpload(char* buffer, std::size_t size, std::size_t count, void* user)
{
    auto& p = *static_cast<CheckSession::Progress*>(user);
    const std::size_t n = std::min(size * count, p.upload.size());
    std::copy_n(p.upload.data(), n, buffer);
    p.upload.remove_prefix(n);
    return n;
}

long wholeSeconds(std::chrono::milliseconds t) { return static_cast<long>((t.count() + 999) / 1000); }

std::string checkFileName()
{
    std::random_device random;
    std::uniform_int_distribution<unsigned> digit(0, 15);
    std::string name = "wexftp-check-";
    for (int i = 0; i < 16; ++i) name += "0123456789abcdef"[digit(random)];
    return name + ".txt";
}

} // namespace

CheckSession::CheckSession(const ServerSettings& settings, std::string host, std::stop_token stop)
    : settings_(settings), host_(std::move(host)), stop_(std::move(stop)),
      multi_(curl_multi_init(), curl_multi_cleanup), easy_(curl_easy_init(), curl_easy_cleanup)
{
    if (!ready()) return;
    CURL* h = easy_.get();
    const std::chrono::milliseconds timeout = std::max(settings_.timeout, std::chrono::milliseconds(1));
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(h, CURLOPT_PROXY, "");
    curl_easy_setopt(h, CURLOPT_NETRC, static_cast<long>(CURL_NETRC_IGNORED));
    curl_easy_setopt(h, CURLOPT_USERNAME, settings_.userId.c_str());
    curl_easy_setopt(h, CURLOPT_PASSWORD, settings_.password.c_str());
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(h, CURLOPT_SERVER_RESPONSE_TIMEOUT, wholeSeconds(timeout));
    curl_easy_setopt(h, CURLOPT_ACCEPTTIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, wholeSeconds(timeout));
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count() * kTransferTimeoutFactor));
    curl_easy_setopt(h, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_SINGLECWD));
    curl_easy_setopt(h, CURLOPT_FTP_SKIP_PASV_IP, 1L);
    curl_easy_setopt(h, CURLOPT_FTPPORT, settings_.passive ? nullptr : "-");
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, onReplyLine);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &progress_);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &progress_);
    curl_easy_setopt(h, CURLOPT_READFUNCTION, onUpload);
    curl_easy_setopt(h, CURLOPT_READDATA, &progress_);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorText_.data());
}

CheckSession::~CheckSession() = default;

SessionStep CheckSession::perform(const std::string& url)
{
    SessionStep step;
    CURLM* multi = multi_.get();
    CURL* easy = easy_.get();
    errorText_[0] = '\0';
    progress_.lastReply.clear();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    step.code = CURLE_FAILED_INIT;
    if (curl_multi_add_handle(multi, easy) == CURLM_OK) {
        {
            const std::stop_callback wake(stop_, [multi] { curl_multi_wakeup(multi); });
            for (bool done = false; !done;) {
                if (stop_.stop_requested()) {
                    step.code = CURLE_ABORTED_BY_CALLBACK;
                    break;
                }
                int running = 0;
                if (curl_multi_perform(multi, &running) != CURLM_OK) break;
                int queued = 0;
                while (CURLMsg* m = curl_multi_info_read(multi, &queued)) {
                    if (m->msg == CURLMSG_DONE && m->easy_handle == easy) {
                        step.code = m->data.result;
                        done = true;
                    }
                }
                if (done || running == 0) break;
                curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
            }
        }
        curl_multi_remove_handle(multi, easy);
    }
    step.lastReply = progress_.lastReply;
    step.loggedIn = progress_.loggedIn;
    if (step.code != CURLE_OK)
        step.error = errorText_[0] != '\0' ? std::string(errorText_.data()) : curl_easy_strerror(step.code);
    curl_easy_getinfo(easy, CURLINFO_OS_ERRNO, &step.osError);
    return step;
}

ListingStep CheckSession::list(std::string_view folder, std::string_view command)
{
    ListingStep step;
    if (!ready()) {
        step.code = CURLE_FAILED_INIT;
        return step;
    }
    CURL* h = easy_.get();
    const std::string request(command);
    curl_easy_setopt(h, CURLOPT_UPLOAD, 0L);
    curl_easy_setopt(h, CURLOPT_DIRLISTONLY, command == "NLST" ? 1L : 0L);
    curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, command == "MLSD" ? request.c_str() : nullptr);
    progress_.body = &step.listing;
    progress_.bodyCut = false;
    static_cast<SessionStep&>(step) = perform(ftpUrl(host_, settings_.port, folder));
    progress_.body = nullptr;
    curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, nullptr);
    curl_easy_setopt(h, CURLOPT_DIRLISTONLY, 0L);
    step.cut = progress_.bodyCut;
    if (step.code == CURLE_WRITE_ERROR && step.cut) step.code = CURLE_OK;
    return step;
}

StoreStep CheckSession::storeAndDelete(std::string_view folder)
{
    StoreStep step;
    if (!ready()) {
        step.code = CURLE_FAILED_INIT;
        return step;
    }
    CURL* h = easy_.get();
    step.fileName = checkFileName();
    CommandList deletion(curl_slist_append(nullptr, ("DELE " + step.fileName).c_str()), curl_slist_free_all);
    if (!deletion) {
        step.code = CURLE_OUT_OF_MEMORY;
        return step;
    }
    progress_.upload = kCheckFileText;
    progress_.storeBegan = false;
    curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(h, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(kCheckFileText.size()));
    curl_easy_setopt(h, CURLOPT_POSTQUOTE, deletion.get());
    static_cast<SessionStep&>(step) =
        perform(ftpUrl(host_, settings_.port, std::string(folder) + step.fileName));
    curl_easy_setopt(h, CURLOPT_POSTQUOTE, nullptr);
    curl_easy_setopt(h, CURLOPT_UPLOAD, 0L);
    step.stored = step.code == CURLE_OK || step.code == CURLE_QUOTE_ERROR;
    step.leftover = step.code == CURLE_QUOTE_ERROR;
    if (step.code != CURLE_OK && step.code != CURLE_QUOTE_ERROR && progress_.storeBegan)
        deleteLeftPart(folder, step.fileName, step);
    return step;
}

// A store that failed half-way may have left part of the file.
void CheckSession::deleteLeftPart(std::string_view folder, const std::string& name, StoreStep& step)
{
    step.leftover = true;
    if (stop_.stop_requested()) return;
    CommandList deletion(curl_slist_append(nullptr, ("DELE " + std::string(folder) + name).c_str()),
                         curl_slist_free_all);
    if (!deletion) return;
    CURL* h = easy_.get();
    curl_easy_setopt(h, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(h, CURLOPT_QUOTE, deletion.get());
    const SessionStep removal = perform(ftpUrl(host_, settings_.port, folder));
    curl_easy_setopt(h, CURLOPT_QUOTE, nullptr);
    curl_easy_setopt(h, CURLOPT_NOBODY, 0L);
    step.leftover = !(removal.code == CURLE_OK || removal.lastReply.starts_with("550"));
}

} // namespace wexftp::net
