#include "model/unit_param.h"

#include <algorithm>
#include <cstring>

namespace wexftp {

std::string_view readText(std::span<const char> field, std::size_t capacity)
{
    // The NUL is searched for inside the cut view, so a field filled to its capacity without one
    // is returned whole: find gives npos and substr takes the rest.
    const std::string_view text(field.data(), std::min(capacity, field.size()));
    return text.substr(0, text.find('\0'));
}

void writeText(std::span<char> field, std::size_t capacity, std::string_view text)
{
    const std::size_t limit = std::min(capacity, field.size());
    // Clearing first leaves nothing of a longer old text: "ab" over "abcd" gives a, b and zeros up
    // to the limit. A text as long as the limit is stored without a NUL, and text must not point
    // into this field, since the fill would wipe it before the copy.
    std::fill_n(field.begin(), limit, '\0');
    std::copy_n(text.begin(), std::min(limit, text.size()), field.begin());
}

std::string_view address(const FtpServerSetting& s) { return readText(s.address, FTP_ADDRESS_CAPACITY); }
std::string_view rootDirectory(const FtpServerSetting& s)
{
    return readText(s.rootDirectory, FTP_ROOT_DIR_CAPACITY);
}
std::string_view userId(const FtpServerSetting& s) { return readText(s.userId, FTP_USER_ID_CAPACITY); }
std::string_view password(const FtpServerSetting& s) { return readText(s.password, FTP_PASSWORD_CAPACITY); }
void setAddress(FtpServerSetting& s, std::string_view t) { writeText(s.address, FTP_ADDRESS_CAPACITY, t); }
void setRootDirectory(FtpServerSetting& s, std::string_view t)
{
    writeText(s.rootDirectory, FTP_ROOT_DIR_CAPACITY, t);
}
void setUserId(FtpServerSetting& s, std::string_view t) { writeText(s.userId, FTP_USER_ID_CAPACITY, t); }
void setPassword(FtpServerSetting& s, std::string_view t) { writeText(s.password, FTP_PASSWORD_CAPACITY, t); }

std::string_view destinationPath(const FtpFileTransSetting& e)
{
    return readText(e.destinationPath, FTP_PATH_CAPACITY);
}
std::string_view sourcePath(const FtpFileTransSetting& e)
{
    return readText(e.sourcePath, FTP_PATH_CAPACITY);
}
std::string_view sendFileName(const FtpFileTransSetting& e)
{
    return readText(e.sendFileName, FTP_SEND_FILE_NAME_CAPACITY);
}
void setDestinationPath(FtpFileTransSetting& e, std::string_view t)
{
    writeText(e.destinationPath, FTP_PATH_CAPACITY, t);
}
void setSourcePath(FtpFileTransSetting& e, std::string_view t)
{
    writeText(e.sourcePath, FTP_PATH_CAPACITY, t);
}
void setSendFileName(FtpFileTransSetting& e, std::string_view t)
{
    writeText(e.sendFileName, FTP_SEND_FILE_NAME_CAPACITY, t);
}

std::string_view destinationPath(const FtpLogTraceSetting& e)
{
    return readText(e.destinationPath, FTP_PATH_CAPACITY);
}
void setDestinationPath(FtpLogTraceSetting& e, std::string_view t)
{
    writeText(e.destinationPath, FTP_PATH_CAPACITY, t);
}

FtpServerSetting& server(FtpClientUnitParam& rec, int n) { return rec.serverBlock.servers[n]; }
const FtpServerSetting& server(const FtpClientUnitParam& rec, int n) { return rec.serverBlock.servers[n]; }
FtpFileTransSetting& fileTrans(FtpClientUnitParam& rec, int n) { return rec.fileTransBlock.entries[n]; }
const FtpFileTransSetting& fileTrans(const FtpClientUnitParam& rec, int n)
{
    return rec.fileTransBlock.entries[n];
}
FtpLogTraceSetting& logTrace(FtpClientUnitParam& rec, int n) { return rec.logTraceBlock.entries[n]; }
const FtpLogTraceSetting& logTrace(const FtpClientUnitParam& rec, int n)
{
    return rec.logTraceBlock.entries[n];
}

FtpClientUnitParam defaultRecord()
{
    FtpClientUnitParam rec;
    FtpMakeDefaultUnitParam(&rec);
    return rec;
}

FtpServerSetting defaultServer() { return defaultRecord().serverBlock.servers[0]; }
FtpFileTransSetting defaultFileTrans() { return defaultRecord().fileTransBlock.entries[0]; }

FtpLogTraceSetting defaultLogTrace()
{
    FtpLogTraceSetting e;
    // An all-zero entry has an empty destination, so isConfigured is false for it, and its server
    // number reads 0.
    std::memset(&e, 0, sizeof e);
    return e;
}

bool isConfigured(const FtpServerSetting& s) { return !address(s).empty() && !userId(s).empty(); }
bool isConfigured(const FtpFileTransSetting& e)
{
    return isConfiguredTransfer(destinationPath(e), sourcePath(e));
}
bool isConfiguredTransfer(std::string_view destinationPath, std::string_view sourcePath)
{
    return !destinationPath.empty() || !sourcePath.empty();
}
bool isConfigured(const FtpLogTraceSetting& e) { return !destinationPath(e).empty(); }
std::vector<int> configuredServers(const FtpServerBlock& block)
{
    std::vector<int> numbers;
    for (int s = 0; s < kServerCount; ++s)
        if (isConfigured(block.servers[s])) numbers.push_back(s);
    return numbers;
}

const FtpServerSetting* serverFor(const FtpServerBlock& block, int n)
{
    return (n >= 0 && n < kServerCount) ? &block.servers[n] : nullptr;
}

bool sameBytes(const FtpClientUnitParam& a, const FtpClientUnitParam& b)
{
    // Bytes behind a text's NUL count too, so two records whose texts read alike can still differ
    // here.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace wexftp
