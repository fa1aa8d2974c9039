#include "ui/server/server_probe_text.h"

#include "res/ids.h"
#include "text/string_table.h"

namespace wexftp::ui {

namespace {

struct StageTexts {
    int testing; // the progress line
    int step;    // the stage's name in a result
};

StageTexts stageTexts(net::ProbeStage stage)
{
    switch (stage) {
    case net::ProbeStage::Connect:
        break;
    case net::ProbeStage::Login:
        return {sid::kTestingLogin, sid::kStepLogin};
    case net::ProbeStage::RootDirectory:
        return {sid::kTestingRootDirectory, sid::kStepRootDirectory};
    case net::ProbeStage::List:
        return {sid::kTestingList, sid::kStepList};
    case net::ProbeStage::Write:
        return {sid::kTestingWrite, sid::kStepWrite};
    }
    return {sid::kTestingConnect, sid::kStepConnect};
}

} // namespace

int testingTextId(net::ProbeStage stage) { return stageTexts(stage).testing; }

int stepNameId(net::ProbeStage stage) { return stageTexts(stage).step; }

namespace {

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

MessageBoxRequest testResultBox(int serverNumber, const net::ProbeResult& result)
{
    const bool reached = result.outcome == net::ProbeOutcome::Reached;
    std::string text;
    if (reached) {
        text = formatString(sid::kTestReached, {serverNumber});
    } else {
        text = formatString(sid::kTestNotReached,
                            {serverNumber, loadString(net::outcomeTextId(result.outcome, result.passive))});
        text += "\n" + formatString(sid::kTestFailedStep, {loadString(stepNameId(result.stage))});
    }
    text += "\n";
    text += result.lastReply.empty() ? loadString(sid::kTestNoReply)
                                     : formatString(sid::kTestReply, {net::shownReply(result.lastReply)});
    text += "\n" + elapsedLine(result.elapsed);
    text += "\n\n" + loadString(sid::kTestFromThisPc);
    return MessageBoxRequest{
        text, {}, reached ? MsgIcon::Information : MsgIcon::Warning, MsgButtons::Ok, MsgAnswer::Ok};
}

} // namespace wexftp::ui
