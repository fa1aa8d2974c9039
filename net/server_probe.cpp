#include "net/server_probe.h"

#include "net/curl_connection.h"
#include "net/ftp_url.h"
#include "net/probe_outcome.h"
#include "net/unique_file_name.h"
#include "net/withheld_secret.h"

#include <curl/curl.h>

#include <array>
#include <exception>
#include <memory>
#include <utility>

namespace wexftp::net {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

using CommandList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

// Enough of a listing to know that listing works; an endless one is not waited for.
constexpr std::size_t kListingLimit = 64 * 1024;
constexpr std::string_view kTestFileText = "FTP client settings: connection test file\r\n";

class ServerTest final : public TransferEvents {
public:
    ServerTest(const ServerSettings& settings, const ProbeOptions& options, std::stop_token stop)
        : settings_(settings), options_(options), secret_(settings.password), stop_(std::move(stop))
    {
    }

    // The result once the connection is closed, with the time that took.
    ProbeResult run()
    {
        ProbeResult result = test();
        connection_.reset();
        result.passive = settings_.passive;
        result.elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start_);
        return result;
    }

private:
    void enter(ProbeStage next)
    {
        stage_ = next;
        if (options_.onStage) options_.onStage(next);
    }

    // The final line of a reply ("230 ...", not "230-...") moves the stage on.
    void onReply(std::string_view line) override
    {
        const std::string_view code = finalReplyCode(line);
        if (stage_ == ProbeStage::Connect && code == "220")
            enter(ProbeStage::Login);
        else if (stage_ == ProbeStage::Login && (code == "230" || code == "202"))
            enter(ProbeStage::RootDirectory);
        else if (stage_ == ProbeStage::RootDirectory && code == "250")
            enter(ProbeStage::List);
        else if (stage_ == ProbeStage::Write && (code == "150" || code == "125"))
            storeBegan_ = true;
    }

    bool onBody(std::string_view bytes) override
    {
        listed_ += bytes.size();
        if (listed_ <= kListingLimit) return true;
        listingCut_ = true;
        return false;
    }

    ProbeResult test()
    {
        enter(ProbeStage::Connect);
        if (const auto refused = refusedSettings(settings_)) return finish(refused->first, refused->second);
        if (stop_.stop_requested()) return finish(ProbeOutcome::Cancelled, "");
        connection_ = std::make_unique<CurlConnection>(settings_, *this, stop_);
        if (!connection_->valid()) return finish(ProbeOutcome::Other, "libcurl could not be set up");
        easy_ = connection_->easy();

        host_ = *urlHost(settings_.address);
        directory_ = directoryPath(settings_.rootDirectory);
        const std::string listUrl = ftpUrl(host_, settings_.port, directory_);
        curl_easy_setopt(easy_, CURLOPT_URL, listUrl.c_str());
        CURLcode code = connection_->perform();
        if (code == CURLE_WRITE_ERROR && listingCut_) code = CURLE_OK;
        if (code != CURLE_OK) return failed(code);
        if (!options_.write) return finish(ProbeOutcome::Reached, "");
        return writeTest();
    }

    ProbeResult writeTest()
    {
        enter(ProbeStage::Write);
        const std::string name = uniqueFileName("wexftp-test-");
        const std::string fileUrl = ftpUrl(host_, settings_.port, directory_ + name);
        CommandList deletion(curl_slist_append(nullptr, ("DELE " + name).c_str()), curl_slist_free_all);
        if (!deletion) return finish(ProbeOutcome::Other, "out of memory");
        connection_->setUpload(kTestFileText);
        curl_easy_setopt(easy_, CURLOPT_URL, fileUrl.c_str());
        curl_easy_setopt(easy_, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(easy_, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(kTestFileText.size()));
        curl_easy_setopt(easy_, CURLOPT_POSTQUOTE, deletion.get());
        connection_->clearErrorText();
        const CURLcode code = connection_->perform();
        curl_easy_setopt(easy_, CURLOPT_POSTQUOTE, nullptr);
        if (code == CURLE_OK) return finish(ProbeOutcome::Reached, "");
        if (code == CURLE_QUOTE_ERROR) {
            result_.leftoverFile = directory_ + name;
            return finish(ProbeOutcome::NotWritable, "the test file was stored but could not be deleted");
        }
        if (storeBegan_ && !removeTestFile(name)) result_.leftoverFile = directory_ + name;
        return failed(code);
    }

    // A store that failed half-way may have left part of the file.
    bool removeTestFile(const std::string& name)
    {
        if (stop_.stop_requested()) return false;
        CommandList deletion(curl_slist_append(nullptr, ("DELE " + directory_ + name).c_str()),
                             curl_slist_free_all);
        if (!deletion) return false;
        const std::string lastReply = connection_->lastReply();
        const std::string listUrl = ftpUrl(host_, settings_.port, directory_);
        curl_easy_setopt(easy_, CURLOPT_URL, listUrl.c_str());
        curl_easy_setopt(easy_, CURLOPT_UPLOAD, 0L);
        curl_easy_setopt(easy_, CURLOPT_NOBODY, 1L);
        curl_easy_setopt(easy_, CURLOPT_QUOTE, deletion.get());
        const CURLcode code = connection_->perform();
        curl_easy_setopt(easy_, CURLOPT_QUOTE, nullptr);
        const bool removed = code == CURLE_OK || connection_->lastReply().starts_with("550");
        connection_->setLastReply(lastReply);
        return removed;
    }

    ProbeResult failed(CURLcode code)
    {
        const long osError = connection_->osError();
        const ProbeOutcome outcome = outcomeOf(code, stage_, osError);
        // libcurl's text may be left from an earlier step, or name the control port.
        if (outcome == ProbeOutcome::TimedOut)
            return finish(outcome, timeoutDetail(code, stage_, settings_.passive, settings_.timeout,
                                                 connection_->took()));
        if (outcome == ProbeOutcome::DataConnectionFailed)
            return finish(outcome, dataConnectionDetail(settings_.passive, connection_->dataPort(), osError));
        return finish(outcome, connection_->failureText(code));
    }

    ProbeResult finish(ProbeOutcome outcome, std::string detail)
    {
        result_.stage = stage_;
        result_.outcome = outcome;
        if (connection_) result_.lastReply = connection_->lastReply();
        result_.detail =
            outcome == ProbeOutcome::Cancelled ? "cancelled" : withheldSecret(std::move(detail), secret_);
        return std::move(result_);
    }

    const ServerSettings& settings_;
    const ProbeOptions& options_;
    const SecretForms secret_;
    std::stop_token stop_;
    ProbeStage stage_ = ProbeStage::Connect;
    std::size_t listed_ = 0;
    bool listingCut_ = false;
    bool storeBegan_ = false;
    Clock::time_point start_ = Clock::now();
    std::unique_ptr<CurlConnection> connection_;
    CURL* easy_ = nullptr;
    std::string host_;
    std::string directory_;
    ProbeResult result_;
};

} // namespace

ProbeResult probeServer(const ServerSettings& settings, const ProbeOptions& options, std::stop_token stop)
{
    try {
        return ServerTest(settings, options, std::move(stop)).run();
    } catch (const std::exception& e) {
        ProbeResult r;
        r.detail = e.what();
        return r;
    }
}

} // namespace wexftp::net
