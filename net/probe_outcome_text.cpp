#include "net/probe_outcome_text.h"

#include "res/ids.h"

namespace wexftp::net {

int outcomeTextId(ProbeOutcome outcome, bool passive)
{
    switch (outcome) {
    case ProbeOutcome::Reached:
        return sid::kTestReached;
    case ProbeOutcome::AddressNotFound:
        return sid::kOutcomeAddressNotFound;
    case ProbeOutcome::ConnectionRefused:
        return sid::kOutcomeConnectionRefused;
    case ProbeOutcome::TimedOut:
        return sid::kOutcomeTimedOut;
    case ProbeOutcome::DataConnectionFailed:
        return passive ? sid::kOutcomeDataConnectionPassive : sid::kOutcomeDataConnectionActive;
    case ProbeOutcome::LoginRefused:
        return sid::kOutcomeLoginRefused;
    case ProbeOutcome::DirectoryMissing:
        return sid::kOutcomeDirectoryMissing;
    case ProbeOutcome::NotWritable:
        return sid::kOutcomeNotWritable;
    case ProbeOutcome::Cancelled:
    case ProbeOutcome::Other:
        break;
    }
    return sid::kOutcomeOther;
}

std::string shownReply(std::string_view reply)
{
    std::string shown(reply);
    for (char& c : shown) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) c = ' ';
    }
    return shown;
}

} // namespace wexftp::net
