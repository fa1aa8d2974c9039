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

constexpr std::size_t kReplyLimit = 512;
// Enough of a listing to know that listing works; an endless one is not waited for.
constexpr std::size_t kListingLimit = 64 * 1024;
constexpr std::string_view kTestFileText = "FTP client settings: connection test file\r\n";

// What the callbacks learn while a transfer runs.
struct Progress {
    Progress(const ProbeOptions& o, std::string_view password) : options(o), secret(password) {}

    const ProbeOptions& options;
    const SecretForms secret;
    ProbeStage stage = ProbeStage::Connect;
    std::string lastReply;
    std::uint16_t dataPort = 0; // offered for the data connection in passive mode
    std::size_t listed = 0;
    bool listingCut = false;
    bool storeBegan = false;
    std::string_view upload;

    void enter(ProbeStage next)
    {
        stage = next;
        if (options.onStage) options.onStage(next);
    }
};

// The final line of a reply ("230 ...", not "230-...") moves the stage on.
void followReply(Progress& p, std::string_view line)
{
    if (line.size() < 4 || line[3] != ' ') return;
    const std::string_view code = line.substr(0, 3);
    if (p.stage == ProbeStage::Connect && code == "220")
        p.enter(ProbeStage::Login);
    else if (p.stage == ProbeStage::Login && (code == "230" || code == "202"))
        p.enter(ProbeStage::RootDirectory);
    else if (p.stage == ProbeStage::RootDirectory && code == "250")
        p.enter(ProbeStage::List);
    else if (p.stage == ProbeStage::Write && (code == "150" || code == "125"))
        p.storeBegan = true;
}

std::size_t onReplyLine(char* data, std::size_t size, std::size_t count, void* user)
{
    auto& p = *static_cast<Progress*>(user);
    std::string_view line(data, size * count);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    if (line.empty()) return size * count;
    p.lastReply = keptReply(line, p.secret, kReplyLimit);
    if (const std::uint16_t port = offeredDataPort(line)) p.dataPort = port;
    followReply(p, line);
    return size * count;
}

std::size_t onListing(char*, std::size_t size, std::size_t count, void* user)
{
    auto& p = *static_cast<Progress*>(user);
    p.listed += size * count;
    if (p.listed <= kListingLimit) return size * count;
    p.listingCut = true;
    return 0;
}

void setProbeOptions(CURL* h, const ServerSettings& s, Progress& p, char* errorText)
{
    applyServerSettings(h, s);
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, onReplyLine);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &p);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, onListing);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &p);
    curl_easy_setopt(h, CURLOPT_READFUNCTION, sendFromView);
    curl_easy_setopt(h, CURLOPT_READDATA, &p.upload);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorText);
}

std::string failureText(CURLcode code, const char* errorText)
{
    return errorText[0] != '\0' ? std::string(errorText) : std::string(curl_easy_strerror(code));
}

class ServerTest {
public:
    ServerTest(const ServerSettings& settings, const ProbeOptions& options, std::stop_token stop)
        : settings_(settings), stop_(std::move(stop)), progress_(options, settings.password)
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
    ProbeResult test()
    {
        progress_.enter(ProbeStage::Connect);
        if (const auto refused = refusedSettings(settings_)) return finish(refused->first, refused->second);
        if (stop_.stop_requested()) return finish(ProbeOutcome::Cancelled, "");
        connection_ = std::make_unique<CurlConnection>(stop_);
        if (!connection_->valid()) return finish(ProbeOutcome::Other, "libcurl could not be set up");
        easy_ = connection_->easy();
        setProbeOptions(easy_, settings_, progress_, errorText_.data());

        host_ = *urlHost(settings_.address);
        directory_ = directoryPath(settings_.rootDirectory);
        const std::string listUrl = ftpUrl(host_, settings_.port, directory_);
        curl_easy_setopt(easy_, CURLOPT_URL, listUrl.c_str());
        CURLcode code = connection_->perform();
        if (code == CURLE_WRITE_ERROR && progress_.listingCut) code = CURLE_OK;
        if (code != CURLE_OK) return failed(code);
        if (!progress_.options.write) return finish(ProbeOutcome::Reached, "");
        return writeTest();
    }

    ProbeResult writeTest()
    {
        progress_.enter(ProbeStage::Write);
        const std::string name = uniqueFileName("wexftp-test-");
        const std::string fileUrl = ftpUrl(host_, settings_.port, directory_ + name);
        CommandList deletion(curl_slist_append(nullptr, ("DELE " + name).c_str()), curl_slist_free_all);
        if (!deletion) return finish(ProbeOutcome::Other, "out of memory");
        progress_.upload = kTestFileText;
        curl_easy_setopt(easy_, CURLOPT_URL, fileUrl.c_str());
        curl_easy_setopt(easy_, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(easy_, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(kTestFileText.size()));
        curl_easy_setopt(easy_, CURLOPT_POSTQUOTE, deletion.get());
        errorText_[0] = '\0';
        const CURLcode code = connection_->perform();
        curl_easy_setopt(easy_, CURLOPT_POSTQUOTE, nullptr);
        if (code == CURLE_OK) return finish(ProbeOutcome::Reached, "");
        if (code == CURLE_QUOTE_ERROR) {
            result_.leftoverFile = directory_ + name;
            return finish(ProbeOutcome::NotWritable, "the test file was stored but could not be deleted");
        }
        if (progress_.storeBegan && !removeTestFile(name)) result_.leftoverFile = directory_ + name;
        return failed(code);
    }

    // A store that failed half-way may have left part of the file.
    bool removeTestFile(const std::string& name)
    {
        if (stop_.stop_requested()) return false;
        CommandList deletion(curl_slist_append(nullptr, ("DELE " + directory_ + name).c_str()),
                             curl_slist_free_all);
        if (!deletion) return false;
        const std::string lastReply = progress_.lastReply;
        const std::string listUrl = ftpUrl(host_, settings_.port, directory_);
        curl_easy_setopt(easy_, CURLOPT_URL, listUrl.c_str());
        curl_easy_setopt(easy_, CURLOPT_UPLOAD, 0L);
        curl_easy_setopt(easy_, CURLOPT_NOBODY, 1L);
        curl_easy_setopt(easy_, CURLOPT_QUOTE, deletion.get());
        const CURLcode code = connection_->perform();
        curl_easy_setopt(easy_, CURLOPT_QUOTE, nullptr);
        const bool removed = code == CURLE_OK || progress_.lastReply.starts_with("550");
        progress_.lastReply = lastReply;
        return removed;
    }

    ProbeResult failed(CURLcode code)
    {
        long osError = 0;
        curl_easy_getinfo(easy_, CURLINFO_OS_ERRNO, &osError);
        const ProbeOutcome outcome = outcomeOf(code, progress_.stage, osError);
        // libcurl's text may be left from an earlier step, or name the control port.
        if (outcome == ProbeOutcome::TimedOut)
            return finish(outcome,
                          timeoutDetail(code, progress_.stage, settings_.passive, settings_.timeout));
        if (outcome == ProbeOutcome::DataConnectionFailed)
            return finish(outcome, dataConnectionDetail(settings_.passive, progress_.dataPort, osError));
        return finish(outcome, failureText(code, errorText_.data()));
    }

    ProbeResult finish(ProbeOutcome outcome, std::string detail)
    {
        result_.stage = progress_.stage;
        result_.outcome = outcome;
        result_.lastReply = withheldSecret(std::move(progress_.lastReply), progress_.secret);
        result_.detail = outcome == ProbeOutcome::Cancelled
                             ? "cancelled"
                             : withheldSecret(std::move(detail), progress_.secret);
        return std::move(result_);
    }

    const ServerSettings& settings_;
    std::stop_token stop_;
    Progress progress_;
    Clock::time_point start_ = Clock::now();
    std::array<char, CURL_ERROR_SIZE> errorText_{};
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
