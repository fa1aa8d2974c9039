#include "text/letter_texts.h"

#include "model/device_codes.h"
#include "model/unit_param.h"
#include "text/device_text.h"
#include "text/send_file_name_text.h"
#include "text/server_label.h"
#include "text/string_table.h"

namespace wexftp {

namespace {

enum : int {
    kDeleteYes = 21106,
    kDeleteNo = 21107,
    kDeviceValueYes = 21108,
    kDeviceValueNo = 21109,
};

} // namespace

PrintLetterTexts printLetterTexts(const FtpFileTransSetting& hostEntry, const FtpServerBlock& servers,
                                  const TransferTextEnv& env)
{
    PrintLetterTexts t;
    if (!isConfigured(hostEntry)) return t;
    FtpFileTransSetting e = hostEntry;
    t[kLetterServer] = serverLabel(servers, serverNumber(e));
    t[kLetterDirection] = directionText(e);
    t[kLetterObject] = objectText(e);
    t[kLetterDestination] = destinationText(e);
    if (!isDevice(e) || isGet(e)) {
        t[kLetterSource] = sourceText(e);
        t[kLetterDeleteSource] =
            loadString((e.transferFlags & FTP_TRANS_DELETE_SOURCE) ? kDeleteYes : kDeleteNo);
        return t;
    }
    convertHostToLibrary(e);
    t[kLetterDevice] = deviceText(e, env.services, env.hostContext);
    if (!env.services.isBitDev(e.deviceType)) {
        t[kLetterDataFormat] = dataFormatName(e.dataFormat);
        t[kLetterWordCount] = std::to_string(e.wordCount);
    }
    t[kLetterContinuousCount] = std::to_string(e.continuousCount);
    t[kLetterDeviceValueInFileName] =
        loadString((e.fileNameOptions & FTP_NAME_DEVICE_VALUE) ? kDeviceValueYes : kDeviceValueNo);
    t[kLetterReferenceDevice] =
        makeDeviceText(env.services, env.hostContext, e.referenceDeviceType, e.referenceDeviceNumber);
    t[kLetterSendFileName] = sendFileNameText(e, env.clock);
    return t;
}

std::string detailLetterText(const FtpFileTransSetting& hostEntry, const FtpServerBlock& servers,
                             const TransferTextEnv& env)
{
    if (!isConfigured(hostEntry) || hostEntry.enableFlag != 1) return {};
    FtpFileTransSetting e = hostEntry;
    convertHostToLibrary(e);
    return transferDetailText(e, servers, env);
}

} // namespace wexftp
