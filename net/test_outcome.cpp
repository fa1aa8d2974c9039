/*
 * Translates a libcurl result into the outcome the test reports, and gives stages and outcomes
 * their fixed English names. The stage has to come in with the code, because one libcurl code can
 * stand for refusals that mean different things to the user. Results depend on the arguments
 * alone.
 */
#include "net/test_outcome.h"

#include <cerrno>

namespace wexftp::net {

TestOutcome outcomeOf(CURLcode code, TestStage stage, long osError)
{
    switch (code) {
    case CURLE_OK:
        return TestOutcome::Reached;
    // Any callback that aborts the transfer ends up here, so an abort for another reason would
    // also read as cancelled.
    case CURLE_ABORTED_BY_CALLBACK:
        return TestOutcome::Cancelled;
    case CURLE_COULDNT_RESOLVE_HOST:
        return TestOutcome::AddressNotFound;
    case CURLE_COULDNT_CONNECT:
        // Other connection failures, such as an unreachable network, must not be reported as a
        // refusal by the server.
        return osError == ECONNREFUSED ? TestOutcome::ConnectionRefused : TestOutcome::Other;
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_FTP_ACCEPT_TIMEOUT:
        return TestOutcome::TimedOut;
    case CURLE_LOGIN_DENIED:
        return TestOutcome::LoginRefused;
    case CURLE_REMOTE_ACCESS_DENIED:
        // The same code means a missing directory or a refused store, depending on how far the
        // test had come.
        if (stage == TestStage::RootDirectory) return TestOutcome::DirectoryMissing;
        if (stage == TestStage::Write) return TestOutcome::NotWritable;
        return TestOutcome::Other;
    case CURLE_UPLOAD_FAILED:
    case CURLE_QUOTE_ERROR:
        // Before the write stage a failed command says nothing about write permission.
        return stage == TestStage::Write ? TestOutcome::NotWritable : TestOutcome::Other;
    default:
        return TestOutcome::Other;
    }
}

std::string withheldSecret(std::string reply, std::string_view password)
{
    // find reports an empty password in every reply, so without the first test a server without a
    // password would have all its replies withheld.
    if (!password.empty() && reply.find(password) != std::string::npos)
        return "(reply withheld: it holds the password)";
    return reply;
}

std::string_view stageName(TestStage stage)
{
    switch (stage) {
    case TestStage::Connect:
        return "connect";
    case TestStage::Login:
        return "login";
    case TestStage::RootDirectory:
        return "root directory";
    case TestStage::List:
        return "list";
    case TestStage::Write:
        return "write";
    }
    // Reached only by a value outside the enumeration. The switch has no default, which lets a
    // compiler warn when a new stage lacks its name.
    return "connect";
}

std::string_view outcomeName(TestOutcome outcome)
{
    switch (outcome) {
    case TestOutcome::Reached:
        return "reached";
    case TestOutcome::AddressNotFound:
        return "address not found";
    case TestOutcome::ConnectionRefused:
        return "connection refused";
    case TestOutcome::TimedOut:
        return "timed out";
    case TestOutcome::LoginRefused:
        return "login refused";
    case TestOutcome::DirectoryMissing:
        return "directory missing";
    case TestOutcome::NotWritable:
        return "not writable";
    case TestOutcome::Cancelled:
        return "cancelled";
    case TestOutcome::Other:
        return "other";
    }
    return "other";
}

} // namespace wexftp::net
