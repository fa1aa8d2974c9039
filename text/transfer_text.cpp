#include "text/transfer_text.h"

#include "model/unit_param.h"
#include "text/device_text.h"
#include "text/send_file_name_text.h"
#include "text/server_label.h"
#include "text/string_table.h"
#include "text/text_lines.h"

#include <array>

namespace wexftp {

namespace {

enum : int {
    kServerLabel = 21034,
    kDirectionLabel = 21035,
    kObjectLabel = 21036,
    kDestinationLabel = 21037,
    kSourceLabel = 21038,
    kDeviceLabel = 21039,
    kSendFileNameLabel = 21040,
    kDelete = 21041,
    kKeep = 21042,
    kFile = 21043,
    kDevice = 21044,
    kPut = 21045,
    kGet = 21046,
    kWordCount = 21076,
    kContinuousCount = 21077,
};

constexpr std::array<int, 8> kDataFormatNames{21066, 21067, 21068, 21069, 21070, 21071, 21072, 21073};

void appendPath(std::string& out, std::string_view path, bool onServer)
{
    if (onServer) out += '~';
    out += path;
}

const std::string& objectWord(const FtpFileTransSetting& e)
{
    return loadString(isDevice(e) ? kDevice : kFile);
}
const std::string& directionWord(const FtpFileTransSetting& e) { return loadString(isGet(e) ? kGet : kPut); }
const std::string& deleteWord(const FtpFileTransSetting& e)
{
    return loadString((e.transferFlags & FTP_TRANS_DELETE_SOURCE) ? kDelete : kKeep);
}
const std::string& dataFormatWord(std::uint8_t code)
{
    static const std::string none;
    return code < kDataFormatNames.size() ? loadString(kDataFormatNames[code]) : none;
}

} // namespace

std::string objectText(const FtpFileTransSetting& e) { return objectWord(e); }
std::string directionText(const FtpFileTransSetting& e) { return directionWord(e); }
std::string deleteText(const FtpFileTransSetting& e) { return deleteWord(e); }
std::string dataFormatName(std::uint8_t code) { return dataFormatWord(code); }

void appendDestinationText(std::string& out, const FtpFileTransSetting& e)
{
    appendPath(out, destinationPath(e), !isGet(e));
}

void appendSourceText(std::string& out, const FtpFileTransSetting& e)
{
    appendPath(out, sourcePath(e), isGet(e));
}

std::string destinationText(const FtpFileTransSetting& e)
{
    std::string out;
    appendDestinationText(out, e);
    return out;
}

std::string sourceText(const FtpFileTransSetting& e)
{
    std::string out;
    appendSourceText(out, e);
    return out;
}

std::string deviceText(const FtpFileTransSetting& e, const FtpHostServices& services,
                       std::int32_t hostContext)
{
    return makeDeviceText(services, hostContext, e.deviceType, e.deviceNumber);
}

std::string transferDetailText(const FtpFileTransSetting& e, const FtpServerBlock& servers,
                               const TransferTextEnv& env)
{
    std::string out;
    appendTransferDetailText(out, e, servers, env);
    return out;
}

void appendTransferDetailText(std::string& out, const FtpFileTransSetting& e, const FtpServerBlock& servers,
                              const TransferTextEnv& env)
{
    if (!isConfigured(e)) return;
    const bool device = isDevice(e);
    const bool get = isGet(e);
    const bool putOfDevice = device && !get;

    out += loadString(kServerLabel);
    appendServerLabel(out, servers, serverNumber(e));
    out += "\r\n";
    appendLine(out, kObjectLabel, objectWord(e));
    appendLine(out, kDirectionLabel, directionWord(e));
    if (!(device && get)) {
        out += loadString(kDestinationLabel);
        appendDestinationText(out, e);
        out += "\r\n";
    }
    if (!putOfDevice) {
        out += loadString(kSourceLabel);
        appendSourceText(out, e);
        out += deleteWord(e);
        out += "\r\n";
        return;
    }
    out += loadString(kDeviceLabel);
    out += deviceText(e, env.services, env.hostContext);
    if (!env.services.isBitDev(e.deviceType)) {
        out += ',';
        out += dataFormatWord(e.dataFormat);
        appendFormat(out, loadString(kWordCount), {e.wordCount});
    }
    out += "\r\n";
    appendFormat(out, loadString(kContinuousCount), {e.continuousCount});
    out += "\r\n";
    out += loadString(kSendFileNameLabel);
    appendSendFileNameText(out, sendFileName(e), e.fileNameOptions, env.clock);
    out += "\r\n";
}

} // namespace wexftp
