// The device PUT entries of the sample project, with device codes as the
// library holds them, for tests that reopen and store each one.
#pragma once

#include "demo/sample_project.h"
#include "model/device_codes.h"
#include "model/unit_param.h"

#include <string>
#include <vector>

namespace wexftp::test {

struct SampleDevicePut {
    int unit = 0;
    int index = 0;
    FtpFileTransSetting entry{};

    std::string where() const { return "unit " + std::to_string(unit) + " entry " + std::to_string(index); }
};

inline std::vector<SampleDevicePut> sampleDevicePuts()
{
    std::vector<SampleDevicePut> puts;
    for (const auto& [unit, data] : demo::sampleUnits()) {
        FtpClientUnitParam rec = data.record;
        convertHostToLibrary(rec);
        for (int i = 0; i < kFileTransCount; ++i) {
            const FtpFileTransSetting& e = fileTrans(rec, i);
            if (isConfigured(e) && isDevice(e) && !isGet(e)) puts.push_back({unit, i, e});
        }
    }
    return puts;
}

} // namespace wexftp::test
