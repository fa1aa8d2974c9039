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

std::string onServer(std::string_view path) { return "~" + std::string(path); }

} // namespace

std::string objectText(const FtpFileTransSetting& e) { return loadString(isDevice(e) ? kDevice : kFile); }

std::string directionText(const FtpFileTransSetting& e) { return loadString(isGet(e) ? kGet : kPut); }

std::string destinationText(const FtpFileTransSetting& e)
{
    return isGet(e) ? std::string(destinationPath(e)) : onServer(destinationPath(e));
}

std::string sourceText(const FtpFileTransSetting& e)
{
    return isGet(e) ? onServer(sourcePath(e)) : std::string(sourcePath(e));
}

std::string deleteText(const FtpFileTransSetting& e)
{
    return loadString((e.transferFlags & FTP_TRANS_DELETE_SOURCE) ? kDelete : kKeep);
}

std::string deviceText(const FtpFileTransSetting& e, const FtpHostServices& services,
                       std::int32_t hostContext)
{
    return makeDeviceText(services, hostContext, e.deviceType, e.deviceNumber);
}

std::string dataFormatName(std::uint8_t code)
{
    return code < kDataFormatNames.size() ? loadString(kDataFormatNames[code]) : std::string();
}

std::string transferDetailText(const FtpFileTransSetting& e, const FtpServerBlock& servers,
                               const TransferTextEnv& env)
{
    if (!isConfigured(e)) return {};
    const bool device = isDevice(e);
    const bool get = isGet(e);
    std::string out;
    appendLine(out, kServerLabel, serverLabel(servers, serverNumber(e)));
    appendLine(out, kObjectLabel, objectText(e));
    appendLine(out, kDirectionLabel, directionText(e));
    if (!(device && get)) appendLine(out, kDestinationLabel, destinationText(e));
    if (!(device && !get)) appendLine(out, kSourceLabel, sourceText(e) + deleteText(e));
    if (device && !get) {
        std::string line = deviceText(e, env.services, env.hostContext);
        if (!env.services.isBitDev(e.deviceType)) {
            line += ',';
            line += dataFormatName(e.dataFormat);
            line += formatString(kWordCount, {e.wordCount});
        }
        appendLine(out, kDeviceLabel, line);
        out += formatString(kContinuousCount, {e.continuousCount});
        out += "\r\n";
        appendLine(out, kSendFileNameLabel, sendFileNameText(e, env.clock));
    }
    return out;
}

} // namespace wexftp
