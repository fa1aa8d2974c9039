#include "text/transfer_text.h"

#include "model/device_codes.h"
#include "model/unit_param.h"
#include "text/code_page_cache.h"
#include "text/device_text.h"
#include "text/send_file_name_text.h"
#include "text/server_label.h"
#include "text/string_table.h"
#include "text/text_template.h"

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

// Marks a path on the FTP server.
constexpr std::string_view kOnServer = "~";
constexpr std::string_view kLineEnd = "\r\n";

constexpr std::array<int, 8> kDataFormatNames{21066, 21067, 21068, 21069, 21070, 21071, 21072, 21073};

void appendPath(TextBuffer& out, std::string_view path, bool onServer)
{
    if (onServer) out += kOnServer;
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

// The values a detail text shows, in the places its template gives them.
enum class DetailField {
    serverLabel,
    destination,
    source,
    deleteWord,
    sendDevice,
    dataFormat,
    wordCount,
    continuousCount,
    sendFileName,
};

// Entries whose detail texts have different lines.
enum class DetailKind { filePut, fileGet, deviceGet, wordDevicePut, bitDevicePut };
constexpr std::size_t kDetailKinds = 5;

using DetailTemplate = TextTemplate<DetailField>;

DetailTemplate makeDetailTemplate(DetailKind kind)
{
    using enum DetailField;
    const bool device = kind != DetailKind::filePut && kind != DetailKind::fileGet;
    const bool get = kind == DetailKind::fileGet || kind == DetailKind::deviceGet;

    DetailTemplate t;
    t.text(loadString(kServerLabel)).field(serverLabel).text(kLineEnd);
    t.text(loadString(kObjectLabel)).text(loadString(device ? kDevice : kFile)).text(kLineEnd);
    t.text(loadString(kDirectionLabel)).text(loadString(get ? kGet : kPut)).text(kLineEnd);
    if (!(device && get)) t.text(loadString(kDestinationLabel)).field(destination).text(kLineEnd);
    if (!device || get) {
        t.text(loadString(kSourceLabel)).field(source).field(deleteWord).text(kLineEnd);
        return t;
    }
    t.text(loadString(kDeviceLabel)).field(sendDevice);
    if (kind == DetailKind::wordDevicePut) {
        t.text(",").field(dataFormat).format(loadString(kWordCount), {{wordCount, FormatDirective::number}});
    }
    t.text(kLineEnd);
    t.format(loadString(kContinuousCount), {{continuousCount, FormatDirective::number}}).text(kLineEnd);
    t.text(loadString(kSendFileNameLabel)).field(sendFileName).text(kLineEnd);
    return t;
}

const DetailTemplate& detailTemplate(DetailKind kind)
{
    static CodePageCache<std::array<DetailTemplate, kDetailKinds>> cache;
    const auto& templates = cache.get([] {
        std::array<DetailTemplate, kDetailKinds> made;
        for (std::size_t k = 0; k < kDetailKinds; ++k)
            made[k] = makeDetailTemplate(static_cast<DetailKind>(k));
        return made;
    });
    return templates[static_cast<std::size_t>(kind)];
}

// A PUT of a device is taken for one of a word device until the host says otherwise.
DetailKind detailKind(const FtpFileTransSetting& e)
{
    if (!isDevice(e)) return isGet(e) ? DetailKind::fileGet : DetailKind::filePut;
    return isGet(e) ? DetailKind::deviceGet : DetailKind::wordDevicePut;
}

} // namespace

std::uint8_t deviceType(const FtpFileTransSetting& e, const TransferTextEnv& env)
{
    return env.codes == DeviceCodes::host ? hostToLibraryDeviceCode(e.deviceType) : e.deviceType;
}

std::uint8_t referenceDeviceType(const FtpFileTransSetting& e, const TransferTextEnv& env)
{
    return env.codes == DeviceCodes::host ? hostToLibraryDeviceCode(e.referenceDeviceType)
                                          : e.referenceDeviceType;
}

std::string objectText(const FtpFileTransSetting& e) { return objectWord(e); }
std::string directionText(const FtpFileTransSetting& e) { return directionWord(e); }
std::string deleteText(const FtpFileTransSetting& e) { return deleteWord(e); }
std::string dataFormatName(std::uint8_t code) { return dataFormatWord(code); }

void appendDestinationText(TextBuffer& out, const FtpFileTransSetting& e)
{
    appendPath(out, destinationPath(e), !isGet(e));
}

void appendSourceText(TextBuffer& out, const FtpFileTransSetting& e)
{
    appendPath(out, sourcePath(e), isGet(e));
}

std::string destinationText(const FtpFileTransSetting& e)
{
    TextBuffer out;
    appendDestinationText(out, e);
    return out.str();
}

std::string sourceText(const FtpFileTransSetting& e)
{
    TextBuffer out;
    appendSourceText(out, e);
    return out.str();
}

std::string deviceText(const FtpFileTransSetting& e, const FtpHostServices& services,
                       std::int32_t hostContext)
{
    return makeDeviceText(services, hostContext, e.deviceType, e.deviceNumber);
}

std::string transferDetailText(const FtpFileTransSetting& e, const FtpServerBlock& servers,
                               const TransferTextEnv& env)
{
    TextBuffer out;
    appendTransferDetailText(out, e, servers, env);
    return out.str();
}

void appendTransferDetailText(TextBuffer& out, const FtpFileTransSetting& e, const FtpServerBlock& servers,
                              const TransferTextEnv& env)
{
    if (!isConfigured(e)) return;
    DetailKind kind = detailKind(e);
    std::string device;
    if (kind == DetailKind::wordDevicePut) {
        const std::uint8_t type = deviceType(e, env);
        device = makeDeviceText(env.services, env.hostContext, type, e.deviceNumber);
        if (env.services.isBitDev(type)) kind = DetailKind::bitDevicePut;
    }
    detailTemplate(kind).appendTo(out, [&](TextBuffer& o, DetailField f) {
        switch (f) {
        case DetailField::serverLabel:
            appendServerLabel(o, servers, serverNumber(e));
            break;
        case DetailField::destination:
            appendDestinationText(o, e);
            break;
        case DetailField::source:
            appendSourceText(o, e);
            break;
        case DetailField::deleteWord:
            o += deleteWord(e);
            break;
        case DetailField::sendDevice:
            o += device;
            break;
        case DetailField::dataFormat:
            o += dataFormatWord(e.dataFormat);
            break;
        case DetailField::wordCount:
            o += DecimalText(e.wordCount).view();
            break;
        case DetailField::continuousCount:
            o += DecimalText(e.continuousCount).view();
            break;
        case DetailField::sendFileName:
            appendSendFileNameText(o, sendFileName(e), e.fileNameOptions, env.clock);
            break;
        }
    });
}

} // namespace wexftp
