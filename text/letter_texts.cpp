#include "text/letter_texts.h"

#include "model/unit_param.h"
#include "res/ids.h"
#include "text/code_page_cache.h"
#include "text/device_text.h"
#include "text/send_file_name_text.h"
#include "text/server_label.h"
#include "text/string_table.h"

namespace wexftp {

namespace {

// The yes and no words of the two flag letters, by flag.
struct FlagWords {
    std::array<std::string_view, 2> deleteSource;
    std::array<std::string_view, 2> deviceValue;
};

const FlagWords& flagWords()
{
    static CodePageCache<FlagWords> cache;
    return cache.get([] {
        return FlagWords{{loadString(sid::kLetterDeleteNo), loadString(sid::kLetterDeleteYes)},
                         {loadString(sid::kLetterDeviceValueNo), loadString(sid::kLetterDeviceValueYes)}};
    });
}

void appendDevice(TextBuffer& out, const TransferTextEnv& env, std::uint8_t type, std::uint32_t number)
{
    out += makeDeviceText(env.services, env.hostContext, type, number);
}

void writePrintLetterTexts(const FtpFileTransSetting& e, const FtpServerBlock& servers,
                           const TransferTextEnv& env, PrintLetterTexts& t)
{
    const std::string_view destination = destinationPath(e);
    const std::string_view source = sourcePath(e);
    if (!isConfiguredTransfer(destination, source)) return;
    appendServerLabel(t.next(kLetterServer), servers, serverNumber(e));
    t.next(kLetterDirection) += directionText(e);
    t.next(kLetterObject) += objectText(e);
    appendDestinationText(t.next(kLetterDestination), e, destination);
    const FlagWords& words = flagWords();
    if (!isDevice(e) || isGet(e)) {
        appendSourceText(t.next(kLetterSource), e, source);
        t.next(kLetterDeleteSource) += words.deleteSource[deletesSource(e)];
        return;
    }
    const std::uint8_t type = e.deviceType;
    appendDevice(t.next(kLetterDevice), env, type, e.deviceNumber);
    if (!env.services.isBitDev(type)) {
        t.next(kLetterDataFormat) += dataFormatName(e.dataFormat);
        t.next(kLetterWordCount) += DecimalText(e.wordCount).view();
    }
    t.next(kLetterContinuousCount) += DecimalText(e.continuousCount).view();
    t.next(kLetterDeviceValueInFileName) += words.deviceValue[fileNameOptions(e).deviceValue()];
    appendDevice(t.next(kLetterReferenceDevice), env, e.referenceDeviceType, e.referenceDeviceNumber);
    appendSendFileNameText(t.next(kLetterSendFileName), sendFileName(e), fileNameOptions(e), env.clock);
}

} // namespace

void makePrintLetterTexts(const FtpFileTransSetting& entry, const FtpServerBlock& servers,
                          const TransferTextEnv& env, PrintLetterTexts& t)
{
    t.clear();
    writePrintLetterTexts(entry, servers, env, t);
    t.close();
}

void makeDetailLetterText(const FtpFileTransSetting& entry, const FtpServerBlock& servers,
                          const TransferTextEnv& env, TextBuffer& text)
{
    text.clear();
    if (entry.enableFlag == 1) appendTransferDetailText(text, entry, servers, env);
}

} // namespace wexftp
