#include "model/entry_flags.h"

namespace wexftp {

namespace {

void put(std::uint8_t& byte, int bit, bool on)
{
    byte = static_cast<std::uint8_t>(on ? byte | bit : byte & ~bit);
}

// The bits of mask in byte replaced by those of n.
void putMasked(std::uint8_t& byte, int mask, int n)
{
    byte = static_cast<std::uint8_t>((byte & ~mask) | (n & mask));
}

} // namespace

int serverNumber(const FtpFileTransSetting& e) { return e.transferFlags & FTP_TRANS_SERVER_MASK; }
bool isGet(const FtpFileTransSetting& e) { return (e.transferFlags & FTP_TRANS_GET) != 0; }
bool isDevice(const FtpFileTransSetting& e) { return (e.transferFlags & FTP_TRANS_DEVICE) != 0; }
bool deletesSource(const FtpFileTransSetting& e) { return (e.transferFlags & FTP_TRANS_DELETE_SOURCE) != 0; }
void setServerNumber(FtpFileTransSetting& e, int n) { putMasked(e.transferFlags, FTP_TRANS_SERVER_MASK, n); }
void setGet(FtpFileTransSetting& e, bool on) { put(e.transferFlags, FTP_TRANS_GET, on); }
void setDevice(FtpFileTransSetting& e, bool on) { put(e.transferFlags, FTP_TRANS_DEVICE, on); }
void setDeletesSource(FtpFileTransSetting& e, bool on) { put(e.transferFlags, FTP_TRANS_DELETE_SOURCE, on); }
void clearFlags(FtpFileTransSetting& e) { e.transferFlags = 0; }
std::uint8_t unusedFlags(const FtpFileTransSetting& e) { return e.transferFlags & kFileTransUnusedFlags; }
void setUnusedFlags(FtpFileTransSetting& e, std::uint8_t bits)
{
    putMasked(e.transferFlags, kFileTransUnusedFlags, bits);
}

FileNameOptions fileNameOptions(const FtpFileTransSetting& e)
{
    return FileNameOptions::fromByte(e.fileNameOptions);
}
void setFileNameOptions(FtpFileTransSetting& e, FileNameOptions options)
{
    e.fileNameOptions = options.byte();
}

int serverNumber(const FtpLogTraceSetting& e) { return e.logFlags & FTP_LOG_SERVER_MASK; }
bool deletesFile(const FtpLogTraceSetting& e) { return (e.logFlags & FTP_LOG_DELETE_FILE) != 0; }
bool transferControl(const FtpLogTraceSetting& e) { return (e.logFlags & FTP_LOG_TRANSFER_CONTROL) != 0; }
void setServerNumber(FtpLogTraceSetting& e, int n) { putMasked(e.logFlags, FTP_LOG_SERVER_MASK, n); }
void setDeletesFile(FtpLogTraceSetting& e, bool on) { put(e.logFlags, FTP_LOG_DELETE_FILE, on); }
void setTransferControl(FtpLogTraceSetting& e, bool on) { put(e.logFlags, FTP_LOG_TRANSFER_CONTROL, on); }
void clearFlags(FtpLogTraceSetting& e) { e.logFlags = 0; }
std::uint8_t unusedFlags(const FtpLogTraceSetting& e) { return e.logFlags & kLogTraceUnusedFlags; }
void setUnusedFlags(FtpLogTraceSetting& e, std::uint8_t bits)
{
    putMasked(e.logFlags, kLogTraceUnusedFlags, bits);
}

} // namespace wexftp
