#include "net/probe_outcome.h"

#include <cerrno>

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
        return osError == ECONNREFUSED ? ProbeOutcome::ConnectionRefused : ProbeOutcome::Other;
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

std::string withheldSecret(std::string reply, std::string_view password)
{
    if (!password.empty() && reply.find(password) != std::string::npos)
        return "(reply withheld: it holds the password)";
    return reply;
}

std::string_view stageName(ProbeStage stage)
{
    switch (stage) {
    case ProbeStage::Connect:
        return "connect";
    case ProbeStage::Login:
        return "login";
    case ProbeStage::RootDirectory:
        return "root directory";
    case ProbeStage::List:
        return "list";
    case ProbeStage::Write:
        return "write";
    }
    return "connect";
}

std::string_view outcomeName(ProbeOutcome outcome)
{
    switch (outcome) {
    case ProbeOutcome::Reached:
        return "reached";
    case ProbeOutcome::AddressNotFound:
        return "address not found";
    case ProbeOutcome::ConnectionRefused:
        return "connection refused";
    case ProbeOutcome::TimedOut:
        return "timed out";
    case ProbeOutcome::LoginRefused:
        return "login refused";
    case ProbeOutcome::DirectoryMissing:
        return "directory missing";
    case ProbeOutcome::NotWritable:
        return "not writable";
    case ProbeOutcome::Cancelled:
        return "cancelled";
    case ProbeOutcome::Other:
        return "other";
    }
    return "other";
}

} // namespace wexftp::net
