/*
 * Makes the letter texts of one transfer entry, choosing them by the entry's kind and direction.
 * Only a device entry that is not a get goes on to the device, format, count and send file name
 * texts; the others end with the source texts. The detail text is a separate path that leaves its
 * content to appendTransferDetailText.
 */
#include "text/letter_texts.h"

#include "model/unit_param.h"
#include "res/ids.h"
#include "text/device_text.h"
#include "text/send_file_name_text.h"
#include "text/server_label.h"
#include "text/string_table.h"

namespace wexftp {

namespace {

enum : int {
    kDeleteYes = sid::kLetterDeleteYes,
    kDeleteNo = sid::kLetterDeleteNo,
    kDeviceValueYes = sid::kLetterDeviceValueYes,
    kDeviceValueNo = sid::kLetterDeviceValueNo,
};

} // namespace

void makePrintLetterTexts(const FtpFileTransSetting& hostEntry, const FtpServerBlock& servers,
                          const TransferTextEnv& env, PrintLetterTexts& t)
{
    for (TextBuffer& text : t) text.clear();
    if (!isConfigured(hostEntry)) return;
    const FtpFileTransSetting& e = hostEntry;
    appendServerLabel(t[kLetterServer], servers, serverNumber(e));
    t[kLetterDirection] += directionText(e);
    t[kLetterObject] += objectText(e);
    appendDestinationText(t[kLetterDestination], e);
    // This branch returns early, so such an entry adds nothing for the device letters or the send
    // file name.
    if (!isDevice(e) || isGet(e)) {
        appendSourceText(t[kLetterSource], e);
        t[kLetterDeleteSource] += loadString(deletesSource(e) ? kDeleteYes : kDeleteNo);
        return;
    }
    const std::uint8_t type = deviceType(e, env);
    const std::uint8_t referenceType = referenceDeviceType(e, env);
    // The host's text is valid only until the next host call, so it is appended at once, before
    // isBitDev asks the host again.
    t[kLetterDevice] += makeDeviceText(env.services, env.hostContext, type, e.deviceNumber);
    // A bit device gets neither a data format nor a word count text, while the continuous count
    // below is made for both kinds.
    if (!env.services.isBitDev(type)) {
        t[kLetterDataFormat] += dataFormatName(e.dataFormat);
        t[kLetterWordCount] += DecimalText(e.wordCount).view();
    }
    t[kLetterContinuousCount] += DecimalText(e.continuousCount).view();
    t[kLetterDeviceValueInFileName] +=
        loadString((e.fileNameOptions & FTP_NAME_DEVICE_VALUE) ? kDeviceValueYes : kDeviceValueNo);
    t[kLetterReferenceDevice] +=
        makeDeviceText(env.services, env.hostContext, referenceType, e.referenceDeviceNumber);
    appendSendFileNameText(t[kLetterSendFileName], sendFileName(e), e.fileNameOptions, env.clock);
}

void makeDetailLetterText(const FtpFileTransSetting& hostEntry, const FtpServerBlock& servers,
                          const TransferTextEnv& env, TextBuffer& text)
{
    text.clear();
    // Only the exact value 1 counts as enabled; with any other flag the text stays empty.
    if (hostEntry.enableFlag == 1) appendTransferDetailText(text, hostEntry, servers, env);
}

} // namespace wexftp
