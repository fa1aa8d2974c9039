#include "text/letter_texts.h"

#include "model/device_codes.h"
#include "model/unit_param.h"
#include "text/device_text.h"
#include "text/send_file_name_text.h"
#include "text/server_label.h"
#include "text/string_table.h"

#include <charconv>
#include <iterator>

namespace wexftp {

namespace {

enum : int {
    kDeleteYes = 21106,
    kDeleteNo = 21107,
    kDeviceValueYes = 21108,
    kDeviceValueNo = 21109,
};

void assignDecimal(std::string& out, unsigned value)
{
    char digits[16];
    const auto r = std::to_chars(std::begin(digits), std::end(digits), value);
    out.assign(digits, r.ptr);
}

} // namespace

void makePrintLetterTexts(const FtpFileTransSetting& hostEntry, const FtpServerBlock& servers,
                          const TransferTextEnv& env, PrintLetterTexts& t)
{
    for (std::string& text : t) text.clear();
    if (!isConfigured(hostEntry)) return;
    const FtpFileTransSetting& e = hostEntry;
    appendServerLabel(t[kLetterServer], servers, serverNumber(e));
    t[kLetterDirection] = directionText(e);
    t[kLetterObject] = objectText(e);
    appendDestinationText(t[kLetterDestination], e);
    if (!isDevice(e) || isGet(e)) {
        appendSourceText(t[kLetterSource], e);
        t[kLetterDeleteSource] =
            loadString((e.transferFlags & FTP_TRANS_DELETE_SOURCE) ? kDeleteYes : kDeleteNo);
        return;
    }
    // Device codes are converted on a copy: the host's record stays as it is.
    const std::uint8_t type = hostToLibraryDeviceCode(e.deviceType);
    const std::uint8_t referenceType = hostToLibraryDeviceCode(e.referenceDeviceType);
    t[kLetterDevice] = makeDeviceText(env.services, env.hostContext, type, e.deviceNumber);
    if (!env.services.isBitDev(type)) {
        t[kLetterDataFormat] = dataFormatName(e.dataFormat);
        assignDecimal(t[kLetterWordCount], e.wordCount);
    }
    assignDecimal(t[kLetterContinuousCount], e.continuousCount);
    t[kLetterDeviceValueInFileName] =
        loadString((e.fileNameOptions & FTP_NAME_DEVICE_VALUE) ? kDeviceValueYes : kDeviceValueNo);
    t[kLetterReferenceDevice] =
        makeDeviceText(env.services, env.hostContext, referenceType, e.referenceDeviceNumber);
    appendSendFileNameText(t[kLetterSendFileName], sendFileName(e), e.fileNameOptions, env.clock);
}

void makeDetailLetterText(const FtpFileTransSetting& hostEntry, const FtpServerBlock& servers,
                          const TransferTextEnv& env, std::string& text)
{
    text.clear();
    if (!isConfigured(hostEntry) || hostEntry.enableFlag != 1) return;
    FtpFileTransSetting e = hostEntry;
    convertHostToLibrary(e);
    appendTransferDetailText(text, e, servers, env);
}

} // namespace wexftp
