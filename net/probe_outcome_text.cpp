#include "net/probe_outcome_text.h"

#include "net/server_probe.h"
#include "res/ids.h"
#include "text/string_table.h"

#include <algorithm>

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

namespace {

struct StageTexts {
    int testing; // the progress line
    int step;    // the stage's name in a result
};

StageTexts stageTexts(ProbeStage stage)
{
    switch (stage) {
    case ProbeStage::Connect:
        break;
    case ProbeStage::Login:
        return {sid::kTestingLogin, sid::kStepLogin};
    case ProbeStage::RootDirectory:
        return {sid::kTestingRootDirectory, sid::kStepRootDirectory};
    case ProbeStage::List:
        return {sid::kTestingList, sid::kStepList};
    case ProbeStage::Write:
        return {sid::kTestingWrite, sid::kStepWrite};
    }
    return {sid::kTestingConnect, sid::kStepConnect};
}

// "用时: 12毫秒" below a second, "用时: 3.4秒" (tenths, rounded) from one on.
std::string elapsedLine(std::chrono::milliseconds elapsed)
{
    const long long ms = std::max<long long>(0, elapsed.count());
    if (ms < 1000) return formatString(sid::kTestElapsedMilliseconds, {ms});
    const long long tenths = (ms + 50) / 100;
    const std::string seconds = std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
    return formatString(sid::kTestElapsed, {seconds});
}

} // namespace

int testingTextId(ProbeStage stage) { return stageTexts(stage).testing; }

int stepNameId(ProbeStage stage) { return stageTexts(stage).step; }

std::string probeResultText(int serverNumber, const ProbeResult& result)
{
    std::string text;
    if (result.outcome == ProbeOutcome::Reached) {
        text = formatString(sid::kTestReached, {serverNumber});
    } else {
        text = formatString(sid::kTestNotReached,
                            {serverNumber, loadString(outcomeTextId(result.outcome, result.passive))});
        text += "\n" + formatString(sid::kTestFailedStep, {loadString(stepNameId(result.stage))});
    }
    text += "\n";
    text += result.lastReply.empty() ? loadString(sid::kTestNoReply)
                                     : formatString(sid::kTestReply, {shownReply(result.lastReply)});
    text += "\n" + elapsedLine(result.elapsed);
    text += "\n\n" + loadString(sid::kTestFromThisPc);
    return text;
}

} // namespace wexftp::net
