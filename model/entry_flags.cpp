#include "model/entry_flags.h"

namespace wexftp {

namespace {

// The bits of mask in byte replaced by those of n.
void putMasked(std::uint8_t& byte, int mask, int n)
{
    byte = static_cast<std::uint8_t>((byte & ~mask) | (n & mask));
}

} // namespace

bool flag(const FtpFileTransSetting& e, const FlagField& f) { return hasFlag(e.transferFlags, f); }
void setFlag(FtpFileTransSetting& e, const FlagField& f, bool on)
{
    e.transferFlags = withFlag(e.transferFlags, f, on);
}
int serverNumber(const FtpFileTransSetting& e) { return e.transferFlags & FTP_TRANS_SERVER_MASK; }
bool isGet(const FtpFileTransSetting& e) { return flag(e, kTransGet); }
bool isDevice(const FtpFileTransSetting& e) { return flag(e, kTransDevice); }
bool deletesSource(const FtpFileTransSetting& e) { return flag(e, kTransDeleteSource); }
void setServerNumber(FtpFileTransSetting& e, int n) { putMasked(e.transferFlags, FTP_TRANS_SERVER_MASK, n); }
void setGet(FtpFileTransSetting& e, bool on) { setFlag(e, kTransGet, on); }
void setDevice(FtpFileTransSetting& e, bool on) { setFlag(e, kTransDevice, on); }
void setDeletesSource(FtpFileTransSetting& e, bool on) { setFlag(e, kTransDeleteSource, on); }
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

bool flag(const FtpLogTraceSetting& e, const FlagField& f) { return hasFlag(e.logFlags, f); }
void setFlag(FtpLogTraceSetting& e, const FlagField& f, bool on) { e.logFlags = withFlag(e.logFlags, f, on); }
int serverNumber(const FtpLogTraceSetting& e) { return e.logFlags & FTP_LOG_SERVER_MASK; }
bool deletesFile(const FtpLogTraceSetting& e) { return flag(e, kLogDeleteFile); }
bool transferControl(const FtpLogTraceSetting& e) { return flag(e, kLogTransferControl); }
void setServerNumber(FtpLogTraceSetting& e, int n) { putMasked(e.logFlags, FTP_LOG_SERVER_MASK, n); }
void setDeletesFile(FtpLogTraceSetting& e, bool on) { setFlag(e, kLogDeleteFile, on); }
void setTransferControl(FtpLogTraceSetting& e, bool on) { setFlag(e, kLogTransferControl, on); }
void clearFlags(FtpLogTraceSetting& e) { e.logFlags = 0; }
std::uint8_t unusedFlags(const FtpLogTraceSetting& e) { return e.logFlags & kLogTraceUnusedFlags; }
void setUnusedFlags(FtpLogTraceSetting& e, std::uint8_t bits)
{
    putMasked(e.logFlags, kLogTraceUnusedFlags, bits);
}

} // namespace wexftp
