// Layout checks and entry access for the unit settings record.
#pragma once

#include "WexFTPClient.h"
#include "model/entry_flags.h"

#include <bit>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace wexftp {

static_assert(std::endian::native == std::endian::little,
              "records are little-endian and are used without byte-order conversion");

// Every offset of the record format, checked at compile time.
static_assert(offsetof(FtpClientUnitParam, headerLength) == 0);
static_assert(offsetof(FtpClientUnitParam, headerIdentifier) == 4);
static_assert(offsetof(FtpClientUnitParam, functionSwitch) == 6);
static_assert(offsetof(FtpClientUnitParam, reserved) == 7);
static_assert(offsetof(FtpClientUnitParam, serverBlock) == 8);
static_assert(offsetof(FtpClientUnitParam, fileTransBlock) == 2368);
static_assert(offsetof(FtpClientUnitParam, logTraceBlock) == 7736);
static_assert(offsetof(FtpClientUnitParam, serverBlock.servers) == 16);
static_assert(offsetof(FtpClientUnitParam, fileTransBlock.entries) == 2376);
static_assert(offsetof(FtpClientUnitParam, logTraceBlock.entries) == 7744);
static_assert(offsetof(FtpBlockHead, identifier) == 4);
static_assert(offsetof(FtpBlockHead, reserved) == 6);

static_assert(offsetof(FtpServerSetting, address) == 0);
static_assert(offsetof(FtpServerSetting, rootDirectory) == 258);
static_assert(offsetof(FtpServerSetting, userId) == 508);
static_assert(offsetof(FtpServerSetting, password) == 542);
static_assert(offsetof(FtpServerSetting, portNumber) == 576);
static_assert(offsetof(FtpServerSetting, openMode) == 578);
static_assert(offsetof(FtpServerSetting, reserved1) == 579);
static_assert(offsetof(FtpServerSetting, timeout) == 580);
static_assert(offsetof(FtpServerSetting, retryInterval) == 582);
static_assert(offsetof(FtpServerSetting, retryIntervalUnit) == 584);
static_assert(offsetof(FtpServerSetting, retryCount) == 585);
static_assert(offsetof(FtpServerSetting, reserved2) == 586);

static_assert(offsetof(FtpFileTransSetting, enableFlag) == 0);
static_assert(offsetof(FtpFileTransSetting, transferFlags) == 1);
static_assert(offsetof(FtpFileTransSetting, destinationPath) == 2);
static_assert(offsetof(FtpFileTransSetting, sourcePath) == 252);
static_assert(offsetof(FtpFileTransSetting, deviceNumber) == 502);
static_assert(offsetof(FtpFileTransSetting, continuousCount) == 506);
static_assert(offsetof(FtpFileTransSetting, deviceType) == 508);
static_assert(offsetof(FtpFileTransSetting, dataFormat) == 509);
static_assert(offsetof(FtpFileTransSetting, wordCount) == 510);
static_assert(offsetof(FtpFileTransSetting, fileNameOptions) == 511);
static_assert(offsetof(FtpFileTransSetting, referenceDeviceNumber) == 512);
static_assert(offsetof(FtpFileTransSetting, sendFileName) == 516);
static_assert(offsetof(FtpFileTransSetting, reserved1) == 532);
static_assert(offsetof(FtpFileTransSetting, referenceDeviceType) == 534);
static_assert(offsetof(FtpFileTransSetting, reserved2) == 535);

static_assert(offsetof(FtpLogTraceSetting, enableFlag) == 0);
static_assert(offsetof(FtpLogTraceSetting, logFlags) == 1);
static_assert(offsetof(FtpLogTraceSetting, destinationPath) == 2);

static_assert(offsetof(FtpDevRef, number) == 2);

inline constexpr std::size_t kRecordSize = sizeof(FtpClientUnitParam);
inline constexpr int kServerCount = FTP_SERVER_COUNT;
inline constexpr int kFileTransCount = FTP_FILE_TRANS_COUNT;
inline constexpr int kLogTraceCount = FTP_LOG_TRACE_COUNT;

// Text fields: read up to the first NUL or the capacity, never further.
std::string_view readText(std::span<const char> field, std::size_t capacity);
// Zero-fills the first capacity bytes, then copies text cut at the capacity.
void writeText(std::span<char> field, std::size_t capacity, std::string_view text);

// Named text fields of the entries, each with its capacity.
std::string_view address(const FtpServerSetting& s);
std::string_view rootDirectory(const FtpServerSetting& s);
std::string_view userId(const FtpServerSetting& s);
std::string_view password(const FtpServerSetting& s);
void setAddress(FtpServerSetting& s, std::string_view text);
void setRootDirectory(FtpServerSetting& s, std::string_view text);
void setUserId(FtpServerSetting& s, std::string_view text);
void setPassword(FtpServerSetting& s, std::string_view text);

std::string_view destinationPath(const FtpFileTransSetting& e);
std::string_view sourcePath(const FtpFileTransSetting& e);
std::string_view sendFileName(const FtpFileTransSetting& e);
void setDestinationPath(FtpFileTransSetting& e, std::string_view text);
void setSourcePath(FtpFileTransSetting& e, std::string_view text);
void setSendFileName(FtpFileTransSetting& e, std::string_view text);

std::string_view destinationPath(const FtpLogTraceSetting& e);
void setDestinationPath(FtpLogTraceSetting& e, std::string_view text);

// Entry access by index, unchecked: callers pass 0..3 for servers, 0..9 for entries.
FtpServerSetting& server(FtpClientUnitParam& rec, int n);
const FtpServerSetting& server(const FtpClientUnitParam& rec, int n);
FtpFileTransSetting& fileTrans(FtpClientUnitParam& rec, int n);
const FtpFileTransSetting& fileTrans(const FtpClientUnitParam& rec, int n);
FtpLogTraceSetting& logTrace(FtpClientUnitParam& rec, int n);
const FtpLogTraceSetting& logTrace(const FtpClientUnitParam& rec, int n);

// Defaults.
FtpClientUnitParam defaultRecord();
FtpServerSetting defaultServer();
FtpFileTransSetting defaultFileTrans();
FtpLogTraceSetting defaultLogTrace();

// Questions several layers ask of an entry.
bool isConfigured(const FtpServerSetting& s);    // address and user ID not empty
bool isConfigured(const FtpFileTransSetting& e); // a path not empty
// The same test for a caller that has read the entry's two paths already.
bool isConfiguredTransfer(std::string_view destinationPath, std::string_view sourcePath);
bool isConfigured(const FtpLogTraceSetting& e); // destination not empty
// Numbers of the configured servers, ascending: what an entry may connect to.
std::vector<int> configuredServers(const FtpServerBlock& block);
// Server entry for a server number, or nullptr when n is not 0..3.
const FtpServerSetting* serverFor(const FtpServerBlock& block, int n);

// Byte-wise equality of two records.
bool sameBytes(const FtpClientUnitParam& a, const FtpClientUnitParam& b);

} // namespace wexftp
