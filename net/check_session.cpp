#include "net/check_session.h"

#include "net/ftp_url.h"
#include "net/unique_file_name.h"

#include <algorithm>

namespace wexftp::net {
namespace {

using CommandList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

// Names enough for any folder a unit reads from; a longer listing is cut.
constexpr std::size_t kListingLimit = 1024 * 1024;
constexpr std::string_view kCheckFileText = "FTP client settings: transfer check file\r\n";

} // namespace

CheckSession::CheckSession(const ServerSettings& settings, std::string host, std::stop_token stop)
    : settings_(settings), host_(std::move(host)), connection_(settings, *this, std::move(stop))
{
}

CheckSession::~CheckSession() { connection_.close(CurlConnection::QuitAnswer::notWaited); }

void CheckSession::onReply(std::string_view line)
{
    const std::string_view code = finalReplyCode(line);
    if (code == "230" || code == "202") loggedIn_ = true;
    if (code == "150" || code == "125") storeBegan_ = true;
}

bool CheckSession::onBody(std::string_view bytes)
{
    if (body_ == nullptr) return true;
    if (body_->size() + bytes.size() > kListingLimit) {
        bodyCut_ = true;
        return false;
    }
    body_->append(bytes);
    return true;
}

SessionStep CheckSession::perform(const std::string& url)
{
    SessionStep step;
    connection_.clearErrorText();
    connection_.setLastReply({});
    curl_easy_setopt(connection_.easy(), CURLOPT_URL, url.c_str());
    step.code = connection_.perform();
    step.lastReply = connection_.lastReply();
    step.loggedIn = loggedIn_;
    step.dataPort = connection_.dataPort();
    step.took = connection_.took();
    if (step.code != CURLE_OK) step.error = connection_.failureText(step.code);
    step.osError = connection_.osError();
    return step;
}

ListingStep CheckSession::list(std::string_view folder, ListCommand command)
{
    ListingStep step;
    if (!ready()) {
        step.code = CURLE_FAILED_INIT;
        return step;
    }
    CURL* h = connection_.easy();
    const bool mlsd = command == ListCommand::Mlsd;
    curl_easy_setopt(h, CURLOPT_UPLOAD, 0L);
    curl_easy_setopt(h, CURLOPT_DIRLISTONLY, command == ListCommand::Nlst ? 1L : 0L);
    curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, mlsd ? "MLSD" : nullptr);
    // No change of directory: the folder goes with the command ("MLSD /a/b").
    if (mlsd) curl_easy_setopt(h, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_NOCWD));
    body_ = &step.listing;
    bodyCut_ = false;
    static_cast<SessionStep&>(step) = perform(ftpUrl(host_, settings_.port, folder));
    body_ = nullptr;
    curl_easy_setopt(h, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_SINGLECWD));
    curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, nullptr);
    curl_easy_setopt(h, CURLOPT_DIRLISTONLY, 0L);
    step.cut = bodyCut_;
    step.command = command;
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
    connection_.setUpload(kCheckFileText);
    storeBegan_ = false;
    curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(h, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(kCheckFileText.size()));
    curl_easy_setopt(h, CURLOPT_POSTQUOTE, deletion.get());
    static_cast<SessionStep&>(step) =
        perform(ftpUrl(host_, settings_.port, std::string(folder) + step.fileName));
    curl_easy_setopt(h, CURLOPT_POSTQUOTE, nullptr);
    curl_easy_setopt(h, CURLOPT_UPLOAD, 0L);
    step.leftover = step.code == CURLE_QUOTE_ERROR;
    if (step.code != CURLE_OK && step.code != CURLE_QUOTE_ERROR && storeBegan_)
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
