// The flag bits of the entries, by name: the server number, GET, device,
// delete source and transfer control bits, and the send file name's options.
// Nothing else composes or tests these bits.
#pragma once

#include "WexFTPClient.h"

#include <array>
#include <cstdint>
#include <initializer_list>

namespace wexftp {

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
    static constexpr std::uint8_t kUnknownBits = 0x80;
    constexpr std::uint8_t unknownBits() const { return bits_ & kUnknownBits; }
    constexpr void setUnknownBits(std::uint8_t bits)
    {
        bits_ = static_cast<std::uint8_t>(known().bits_ | (bits & kUnknownBits));
    }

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

// The largest value the four server number bits hold.
inline constexpr int kServerFieldMax = 15;

// A file transfer entry's byte 1. Low four bits: 0..15; only 0..3 name a server of the record.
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
// The bits of byte 1 no flag stands for.
inline constexpr std::uint8_t kFileTransUnusedFlags = 0x80;
std::uint8_t unusedFlags(const FtpFileTransSetting& e);
void setUnusedFlags(FtpFileTransSetting& e, std::uint8_t bits);

FileNameOptions fileNameOptions(const FtpFileTransSetting& e);
void setFileNameOptions(FtpFileTransSetting& e, FileNameOptions options);

// A log/trace entry's byte 1.
int serverNumber(const FtpLogTraceSetting& e);
bool deletesFile(const FtpLogTraceSetting& e);
bool transferControl(const FtpLogTraceSetting& e);
void setServerNumber(FtpLogTraceSetting& e, int n);
void setDeletesFile(FtpLogTraceSetting& e, bool on);
void setTransferControl(FtpLogTraceSetting& e, bool on);
void clearFlags(FtpLogTraceSetting& e);
inline constexpr std::uint8_t kLogTraceUnusedFlags = 0x30;
std::uint8_t unusedFlags(const FtpLogTraceSetting& e);
void setUnusedFlags(FtpLogTraceSetting& e, std::uint8_t bits);

} // namespace wexftp
