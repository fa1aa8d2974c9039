// Entries for tests, said by what they are instead of set field by field:
//   TransferEntry::devicePut(kD, 100).server(1).words(0, 1).count(10).sendFileName("PROD", ...)
// and the other kinds (deviceGet, filePut, fileGet) and LogEntry. Bits go
// through model/entry_flags.h.
#pragma once

#include "model/entry_flags.h"
#include "model/unit_param.h"

#include <cstdint>
#include <string_view>

namespace wexftp::test {

class TransferEntry {
public:
    // A device PUT of type/number (the library's codes).
    static TransferEntry devicePut(std::uint8_t type, std::uint32_t number)
    {
        TransferEntry t;
        setDevice(t.e_, true);
        t.e_.deviceType = type;
        t.e_.deviceNumber = number;
        return t;
    }
    // A device GET: the source file is read into the devices it names.
    static TransferEntry deviceGet(std::string_view source)
    {
        TransferEntry t;
        setDevice(t.e_, true);
        setGet(t.e_, true);
        setSourcePath(t.e_, source);
        return t;
    }
    static TransferEntry filePut(std::string_view destination, std::string_view source)
    {
        TransferEntry t;
        setDestinationPath(t.e_, destination);
        setSourcePath(t.e_, source);
        return t;
    }
    static TransferEntry fileGet(std::string_view destination, std::string_view source)
    {
        TransferEntry t = filePut(destination, source);
        setGet(t.e_, true);
        return t;
    }

    TransferEntry& server(int n)
    {
        setServerNumber(e_, n);
        return *this;
    }
    TransferEntry& enabled(bool on = true)
    {
        e_.enableFlag = on ? 1 : 0;
        return *this;
    }
    TransferEntry& destination(std::string_view path)
    {
        setDestinationPath(e_, path);
        return *this;
    }
    TransferEntry& deleteSource(bool on = true)
    {
        setDeletesSource(e_, on);
        return *this;
    }
    // Data format and word count of a word device.
    TransferEntry& words(std::uint8_t dataFormat, std::uint8_t wordCount)
    {
        e_.dataFormat = dataFormat;
        e_.wordCount = wordCount;
        return *this;
    }
    TransferEntry& count(std::uint16_t continuousCount)
    {
        e_.continuousCount = continuousCount;
        return *this;
    }
    TransferEntry& sendFileName(std::string_view name, FileNameOptions options = {})
    {
        setSendFileName(e_, name);
        setFileNameOptions(e_, options);
        return *this;
    }
    TransferEntry& referenceDevice(std::uint8_t type, std::uint32_t number)
    {
        e_.referenceDeviceType = type;
        e_.referenceDeviceNumber = number;
        return *this;
    }

    const FtpFileTransSetting& entry() const { return e_; }
    operator FtpFileTransSetting() const { return e_; } // NOLINT: a builder stands for its entry

private:
    TransferEntry() = default;
    FtpFileTransSetting e_ = defaultFileTrans();
};

} // namespace wexftp::test
