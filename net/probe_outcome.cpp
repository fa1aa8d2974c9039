#include "net/probe_outcome.h"

#include "net/curl_connection.h"

#include <algorithm>
#include <cerrno>
#include <vector>

namespace wexftp::net {

ProbeOutcome outcomeOf(CURLcode code, ProbeStage stage, long osError)
{
    switch (code) {
    case CURLE_OK:
        return ProbeOutcome::Reached;
    case CURLE_ABORTED_BY_CALLBACK:
        return ProbeOutcome::Cancelled;
    case CURLE_COULDNT_RESOLVE_HOST:
        return ProbeOutcome::AddressNotFound;
    case CURLE_COULDNT_CONNECT:
        if (stage == ProbeStage::List || stage == ProbeStage::Write)
            return ProbeOutcome::DataConnectionFailed;
        return osError == ECONNREFUSED ? ProbeOutcome::ConnectionRefused : ProbeOutcome::Other;
    case CURLE_FTP_ACCEPT_FAILED:
    case CURLE_FTP_CANT_GET_HOST:
        return ProbeOutcome::DataConnectionFailed;
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_FTP_ACCEPT_TIMEOUT:
        return ProbeOutcome::TimedOut;
    case CURLE_LOGIN_DENIED:
        return ProbeOutcome::LoginRefused;
    case CURLE_REMOTE_ACCESS_DENIED:
        if (stage == ProbeStage::RootDirectory) return ProbeOutcome::DirectoryMissing;
        if (stage == ProbeStage::Write) return ProbeOutcome::NotWritable;
        return ProbeOutcome::Other;
    case CURLE_UPLOAD_FAILED:
    case CURLE_QUOTE_ERROR:
        return stage == ProbeStage::Write ? ProbeOutcome::NotWritable : ProbeOutcome::Other;
    default:
        return ProbeOutcome::Other;
    }
}

namespace {

std::string modeName(bool passive) { return passive ? "passive mode" : "active mode"; }

std::string_view awaited(ProbeStage stage)
{
    switch (stage) {
    case ProbeStage::Connect:
        return "the connection or the server's greeting";
    case ProbeStage::Login:
        return "the answer to the login";
    case ProbeStage::RootDirectory:
        return "the answer to the change to the root directory";
    case ProbeStage::List:
        return "the data connection or the listing";
    case ProbeStage::Write:
        return "the data connection or the answer to storing the test file";
    }
    return "the server";
}

std::string_view transferOf(ProbeStage stage)
{
    switch (stage) {
    case ProbeStage::List:
        return "the listing";
    case ProbeStage::Write:
        return "storing the test file";
    default:
        return "the login";
    }
}

std::string seconds(std::chrono::milliseconds t) { return std::to_string((t.count() + 999) / 1000) + " s"; }

} // namespace

std::string timeoutDetail(CURLcode code, ProbeStage stage, bool passive, std::chrono::milliseconds timeout,
                          std::chrono::milliseconds took)
{
    const std::string limit = seconds(timeout);
    const std::chrono::milliseconds whole =
        std::max(timeout, std::chrono::milliseconds(1)) * kTransferTimeoutFactor;
    // A server that keeps sending a little never lets a single wait run out;
    // libcurl ends the transfer at about the whole limit, a little before it as it counts.
    if (code == CURLE_OPERATION_TIMEDOUT && took * 10 >= whole * 9)
        return std::string(transferOf(stage)) + " did not end within " + seconds(whole) +
               ", the limit of a whole transfer (" + std::to_string(kTransferTimeoutFactor) +
               " times the time-out)";
    if (code == CURLE_FTP_ACCEPT_TIMEOUT)
        return "the server did not connect back for the data connection (active mode) within " + limit;
    std::string text = "no answer within " + limit + ": waited for " + std::string(awaited(stage));
    if (stage == ProbeStage::List || stage == ProbeStage::Write) text += " (" + modeName(passive) + ")";
    return text;
}

std::string dataConnectionDetail(bool passive, std::uint16_t dataPort, long osError)
{
    std::string text = "the data connection (" + modeName(passive) + ")";
    if (passive && dataPort != 0) text += " to port " + std::to_string(dataPort);
    return text + (osError == ECONNREFUSED ? " was refused" : " could not be made");
}

std::uint16_t offeredDataPort(std::string_view reply)
{
    const auto open = reply.find('(');
    const auto close = reply.find(')', open);
    if (open == std::string_view::npos || close == std::string_view::npos) return 0;
    const std::string_view inside = reply.substr(open + 1, close - open - 1);
    std::vector<unsigned> numbers{0};
    for (const char c : inside) {
        if (c >= '0' && c <= '9') {
            numbers.back() = numbers.back() * 10 + static_cast<unsigned>(c - '0');
            if (numbers.back() > 65535) return 0;
        } else if (c == ',' || c == '|') {
            numbers.push_back(0);
        } else {
            return 0;
        }
    }
    unsigned port = 0;
    if (reply.starts_with("227 ") && numbers.size() == 6 && numbers[4] < 256 && numbers[5] < 256)
        port = numbers[4] * 256 + numbers[5];
    else if (reply.starts_with("229 ") && numbers.size() == 5)
        port = numbers[3];
    return static_cast<std::uint16_t>(port);
}

} // namespace wexftp::net
