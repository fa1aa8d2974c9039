// The flag bits of the entries, by name: the server number, GET, device,
// delete source and transfer control bits, and the send file name's options.
// Nothing else composes or tests these bits.
//
// Each flag is declared once, as a FlagField in the list of its byte; the
// byte's unused bits, the tool's JSON and the log/trace detail text follow
// from the lists.
#pragma once

#include "WexFTPClient.h"
#include "res/ids.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace wexftp {

// One flag bit of an entry's byte.
struct FlagField {
    std::uint8_t bit;
    // Its member in the tool's JSON export.
    std::string_view jsonKey;
    // What an import takes when an export lacks the key. Keys of the first
    // export format are required (nullopt); a key added after a release gives
    // the value the bit had before it was named, so that older exports still import.
    std::optional<bool> whenMissing = std::nullopt;
    // The JSON's words for off and on ("file", "device"); empty: false and true.
    std::array<std::string_view, 2> jsonWords{};
    // The detail text's line: its label string and the strings for on and
    // off; 0: the flag has no line of its own.
    int detailLabel = 0;
    int detailOn = 0;
    int detailOff = 0;
};

constexpr bool hasFlag(std::uint8_t byte, const FlagField& f) { return (byte & f.bit) != 0; }
constexpr std::uint8_t withFlag(std::uint8_t byte, const FlagField& f, bool on)
{
    return static_cast<std::uint8_t>(on ? byte | f.bit : byte & ~f.bit);
}

// The bits of a byte that neither fieldBits (a number field such as the
// server number) nor a listed flag stand for.
template <std::size_t N>
constexpr std::uint8_t unnamedBits(std::uint8_t fieldBits, const std::array<FlagField, N>& flags)
{
    unsigned named = fieldBits;
    for (const FlagField& f : flags) named |= f.bit;
    return static_cast<std::uint8_t>(~named & 0xFFu);
}

// Each flag one bit of its own, none shared with another or with fieldBits,
// and the unused bits the rest of the byte.
template <std::size_t N>
constexpr bool coversByteOnce(std::uint8_t fieldBits, const std::array<FlagField, N>& flags,
                              std::uint8_t unused)
{
    unsigned seen = fieldBits;
    for (const FlagField& f : flags) {
        if (f.bit == 0 || (f.bit & (f.bit - 1)) != 0 || (seen & f.bit) != 0) return false;
        seen |= f.bit;
    }
    return (seen & unused) == 0 && (seen | unused) == 0xFFu;
}

// The send file name's option byte, in the order of the JSON and the dialog.
inline constexpr FlagField kNameDeviceValue{.bit = FTP_NAME_DEVICE_VALUE, .jsonKey = "deviceValue"};
inline constexpr FlagField kNameYear{.bit = FTP_NAME_YEAR, .jsonKey = "year"};
inline constexpr FlagField kNameMonth{.bit = FTP_NAME_MONTH, .jsonKey = "month"};
inline constexpr FlagField kNameDay{.bit = FTP_NAME_DAY, .jsonKey = "day"};
inline constexpr FlagField kNameHour{.bit = FTP_NAME_HOUR, .jsonKey = "hour"};
inline constexpr FlagField kNameMinute{.bit = FTP_NAME_MINUTE, .jsonKey = "minute"};
inline constexpr FlagField kNameSecond{.bit = FTP_NAME_SECOND, .jsonKey = "second"};
inline constexpr std::array kFileNameOptionFlags{kNameDeviceValue, kNameYear,   kNameMonth, kNameDay,
                                                 kNameHour,        kNameMinute, kNameSecond};

// The date and time parts a send file name can end in, in the order they are joined.
enum class NameStamp { Year, Month, Day, Hour, Minute, Second };
inline constexpr std::array<NameStamp, 6> kNameStamps{NameStamp::Year, NameStamp::Month,  NameStamp::Day,
                                                      NameStamp::Hour, NameStamp::Minute, NameStamp::Second};

// The send file name's option byte: the device value in the name, and the
// date and time parts. Unknown bits are kept until known() drops them.
class FileNameOptions {
public:
    constexpr FileNameOptions() = default;
    static constexpr FileNameOptions fromByte(std::uint8_t byte) { return FileNameOptions(byte); }
    // The device value when deviceValue, and the stamps given.
    static constexpr FileNameOptions of(bool deviceValue, std::initializer_list<NameStamp> stamps = {})
    {
        FileNameOptions o;
        o.setDeviceValue(deviceValue);
        for (const NameStamp s : stamps) o.setStamps(s, true);
        return o;
    }
    constexpr std::uint8_t byte() const { return bits_; }

    constexpr bool deviceValue() const { return (bits_ & FTP_NAME_DEVICE_VALUE) != 0; }
    constexpr void setDeviceValue(bool on) { put(FTP_NAME_DEVICE_VALUE, on); }
    constexpr bool stamps(NameStamp s) const { return (bits_ & bitOf(s)) != 0; }
    constexpr void setStamps(NameStamp s, bool on) { put(bitOf(s), on); }

    // The stamp bits alone, 0..kStampCombinations-1 once shifted: an index for
    // what a combination of stamps makes.
    constexpr std::uint8_t stampCombination() const
    {
        return static_cast<std::uint8_t>((bits_ & kStampBits) >> 1);
    }
    static constexpr std::size_t kStampCombinations = 64;
    // Any known option set.
    constexpr bool any() const { return known().bits_ != 0; }
    constexpr FileNameOptions known() const
    {
        return FileNameOptions(bits_ & (kStampBits | FTP_NAME_DEVICE_VALUE));
    }

    // The bits no option stands for (they only travel through as they are).
    static constexpr std::uint8_t kUnknownBits = unnamedBits(0, kFileNameOptionFlags);
    constexpr std::uint8_t unknownBits() const { return bits_ & kUnknownBits; }
    constexpr void setUnknownBits(std::uint8_t bits)
    {
        bits_ = static_cast<std::uint8_t>(known().bits_ | (bits & kUnknownBits));
    }

    constexpr bool has(const FlagField& f) const { return hasFlag(bits_, f); }
    constexpr void set(const FlagField& f, bool on) { bits_ = withFlag(bits_, f, on); }

    constexpr bool operator==(const FileNameOptions&) const = default;

private:
    static constexpr std::uint8_t kStampBits =
        FTP_NAME_YEAR | FTP_NAME_MONTH | FTP_NAME_DAY | FTP_NAME_HOUR | FTP_NAME_MINUTE | FTP_NAME_SECOND;
    constexpr explicit FileNameOptions(std::uint8_t bits) : bits_(bits) {}
    static constexpr std::uint8_t bitOf(NameStamp s)
    {
        return static_cast<std::uint8_t>(FTP_NAME_YEAR << static_cast<int>(s));
    }
    constexpr void put(std::uint8_t bit, bool on)
    {
        bits_ = static_cast<std::uint8_t>(on ? bits_ | bit : bits_ & ~bit);
    }

    std::uint8_t bits_ = 0;
};
static_assert(coversByteOnce(0, kFileNameOptionFlags, FileNameOptions::kUnknownBits));

constexpr bool flag(FileNameOptions o, const FlagField& f) { return o.has(f); }
constexpr void setFlag(FileNameOptions& o, const FlagField& f, bool on) { o.set(f, on); }
constexpr void setUnusedFlags(FileNameOptions& o, std::uint8_t bits) { o.setUnknownBits(bits); }

// The largest value the four server number bits hold.
inline constexpr int kServerFieldMax = 15;

// A file transfer entry's byte 1. Low four bits: 0..15; only 0..3 name a server of the record.
inline constexpr FlagField kTransDevice{
    .bit = FTP_TRANS_DEVICE, .jsonKey = "object", .jsonWords = {"file", "device"}};
inline constexpr FlagField kTransGet{.bit = FTP_TRANS_GET, .jsonKey = "action", .jsonWords = {"PUT", "GET"}};
inline constexpr FlagField kTransDeleteSource{.bit = FTP_TRANS_DELETE_SOURCE, .jsonKey = "deleteSource"};
inline constexpr std::array kFileTransFlags{kTransDevice, kTransGet, kTransDeleteSource};
// The bits of byte 1 no flag stands for.
inline constexpr std::uint8_t kFileTransUnusedFlags = unnamedBits(FTP_TRANS_SERVER_MASK, kFileTransFlags);
static_assert(coversByteOnce(FTP_TRANS_SERVER_MASK, kFileTransFlags, kFileTransUnusedFlags));

bool flag(const FtpFileTransSetting& e, const FlagField& f);
void setFlag(FtpFileTransSetting& e, const FlagField& f, bool on);
int serverNumber(const FtpFileTransSetting& e);
bool isGet(const FtpFileTransSetting& e);
bool isDevice(const FtpFileTransSetting& e);
bool deletesSource(const FtpFileTransSetting& e);
void setServerNumber(FtpFileTransSetting& e, int n);
void setGet(FtpFileTransSetting& e, bool on);
void setDevice(FtpFileTransSetting& e, bool on);
void setDeletesSource(FtpFileTransSetting& e, bool on);
// All of byte 1 cleared.
void clearFlags(FtpFileTransSetting& e);
std::uint8_t unusedFlags(const FtpFileTransSetting& e);
void setUnusedFlags(FtpFileTransSetting& e, std::uint8_t bits);

FileNameOptions fileNameOptions(const FtpFileTransSetting& e);
void setFileNameOptions(FtpFileTransSetting& e, FileNameOptions options);

// A log/trace entry's byte 1.
inline constexpr FlagField kLogDeleteFile{.bit = FTP_LOG_DELETE_FILE,
                                          .jsonKey = "deleteFile",
                                          .detailLabel = sid::kLogDeleteLabel,
                                          .detailOn = sid::kYes,
                                          .detailOff = sid::kNo};
inline constexpr FlagField kLogTransferControl{.bit = FTP_LOG_TRANSFER_CONTROL,
                                               .jsonKey = "transferControl",
                                               .detailLabel = sid::kLogControlLabel,
                                               .detailOn = sid::kEnabled,
                                               .detailOff = sid::kDisabled};
// In the order of the JSON and the detail text.
inline constexpr std::array kLogTraceFlags{kLogDeleteFile, kLogTransferControl};
inline constexpr std::uint8_t kLogTraceUnusedFlags = unnamedBits(FTP_LOG_SERVER_MASK, kLogTraceFlags);
static_assert(coversByteOnce(FTP_LOG_SERVER_MASK, kLogTraceFlags, kLogTraceUnusedFlags));

bool flag(const FtpLogTraceSetting& e, const FlagField& f);
void setFlag(FtpLogTraceSetting& e, const FlagField& f, bool on);
int serverNumber(const FtpLogTraceSetting& e);
bool deletesFile(const FtpLogTraceSetting& e);
bool transferControl(const FtpLogTraceSetting& e);
void setServerNumber(FtpLogTraceSetting& e, int n);
void setDeletesFile(FtpLogTraceSetting& e, bool on);
void setTransferControl(FtpLogTraceSetting& e, bool on);
void clearFlags(FtpLogTraceSetting& e);
std::uint8_t unusedFlags(const FtpLogTraceSetting& e);
void setUnusedFlags(FtpLogTraceSetting& e, std::uint8_t bits);

} // namespace wexftp
