/*
 * Maps a probe's outcome to the string id of its message and blanks control characters in a reply
 * before it is shown.
 */
#include "ui/kit/probe_outcome_text.h"

#include "res/ids.h"

namespace wexftp::ui {

int outcomeTextId(net::ProbeOutcome outcome, bool passive)
{
    switch (outcome) {
    case net::ProbeOutcome::Reached:
        return sid::kTestReached;
    case net::ProbeOutcome::AddressNotFound:
        return sid::kOutcomeAddressNotFound;
    case net::ProbeOutcome::ConnectionRefused:
        return sid::kOutcomeConnectionRefused;
    case net::ProbeOutcome::TimedOut:
        return sid::kOutcomeTimedOut;
    case net::ProbeOutcome::DataConnectionFailed:
        return passive ? sid::kOutcomeDataConnectionPassive : sid::kOutcomeDataConnectionActive;
    case net::ProbeOutcome::LoginRefused:
        return sid::kOutcomeLoginRefused;
    case net::ProbeOutcome::DirectoryMissing:
        return sid::kOutcomeDirectoryMissing;
    case net::ProbeOutcome::NotWritable:
        return sid::kOutcomeNotWritable;
    // Both share the general text, as would a value outside the enum.
    case net::ProbeOutcome::Cancelled:
    case net::ProbeOutcome::Other:
        break;
    }
    return sid::kOutcomeOther;
}

std::string shownReply(std::string_view reply)
{
    std::string shown(reply);
    for (char& c : shown) {
        // With a signed char, bytes from 0x80 up would be negative, pass the < 0x20 test and be
        // blanked.
        const auto byte = static_cast<unsigned char>(c);
        // One space per byte keeps the length: "OK\r\n" ends in two spaces.
        if (byte < 0x20 || byte == 0x7F) c = ' ';
    }
    return shown;
}

} // namespace wexftp::ui
