#include "net/check_session.h"

#include "net/ftp_url.h"
#include "net/probe_outcome.h"
#include "net/unique_file_name.h"

#include <algorithm>

namespace wexftp::net {
namespace {

using CommandList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

constexpr std::size_t kReplyLimit = 512;
// Names enough for any folder a unit reads from; a longer listing is cut.
constexpr std::size_t kListingLimit = 1024 * 1024;
constexpr std::string_view kCheckFileText = "FTP client settings: transfer check file\r\n";

std::size_t onReplyLine(char* data, std::size_t size, std::size_t count, void* user)
{
    auto& p = *static_cast<CheckSession::Progress*>(user);
    std::string_view line(data, size * count);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    if (line.empty()) return size * count;
    p.lastReply = keptReply(line, p.secret, kReplyLimit);
    if (const std::uint16_t port = offeredDataPort(line)) p.dataPort = port;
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

} // namespace

CheckSession::CheckSession(const ServerSettings& settings, std::string host, std::stop_token stop)
    : settings_(settings), host_(std::move(host)), progress_(settings.password), connection_(std::move(stop))
{
    if (!ready()) return;
    CURL* h = connection_.easy();
    applyServerSettings(h, settings_);
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, onReplyLine);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &progress_);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &progress_);
    curl_easy_setopt(h, CURLOPT_READFUNCTION, sendFromView);
    curl_easy_setopt(h, CURLOPT_READDATA, &progress_.upload);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorText_.data());
}

SessionStep CheckSession::perform(const std::string& url)
{
    SessionStep step;
    CURL* easy = connection_.easy();
    errorText_[0] = '\0';
    progress_.lastReply.clear();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    step.code = connection_.perform();
    step.lastReply = progress_.lastReply;
    step.loggedIn = progress_.loggedIn;
    step.dataPort = progress_.dataPort;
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
    CURL* h = connection_.easy();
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
    CURL* h = connection_.easy();
    step.fileName = uniqueFileName("wexftp-check-");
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
    step.leftover = step.code == CURLE_QUOTE_ERROR;
    if (step.code != CURLE_OK && step.code != CURLE_QUOTE_ERROR && progress_.storeBegan)
        deleteLeftPart(folder, step.fileName, step);
    return step;
}

// A store that failed half-way may have left part of the file.
void CheckSession::deleteLeftPart(std::string_view folder, const std::string& name, StoreStep& step)
{
    step.leftover = true;
    if (connection_.stopped()) return;
    CommandList deletion(curl_slist_append(nullptr, ("DELE " + std::string(folder) + name).c_str()),
                         curl_slist_free_all);
    if (!deletion) return;
    CURL* h = connection_.easy();
    curl_easy_setopt(h, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(h, CURLOPT_QUOTE, deletion.get());
    const SessionStep removal = perform(ftpUrl(host_, settings_.port, folder));
    curl_easy_setopt(h, CURLOPT_QUOTE, nullptr);
    curl_easy_setopt(h, CURLOPT_NOBODY, 0L);
    step.leftover = !(removal.code == CURLE_OK || removal.lastReply.starts_with("550"));
}

} // namespace wexftp::net
