// The sample project holds what a real project would: every kind of entry,
// the host's device codes, and only settings the library's checks accept.
#include "demo/sample_project.h"
#include "demo/sample_services.h"
#include "device/data_formats.h"
#include "device/device_types.h"
#include "host/host_services.h"
#include "model/device_codes.h"
#include "model/unit_param.h"
#include "text/code_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

#include <set>
#include <span>
#include <string>

namespace wexftp::demo {
namespace {

// Each test gets a freshly built project and a service table filled from the sample resolver, so
// the rules are checked against the same device model that the demo offers to the library.
class SampleProjectTest : public ::testing::Test {
protected:
    void SetUp() override { services.fill(sampleResolver()); }
    FtpHostServices services;
    Project project = sampleProject();
};

TEST_F(SampleProjectTest, UnitsAndNamesMatch)
{
    std::vector<std::int32_t> numbers;
    for (const auto& [n, d] : project.units) numbers.push_back(n);
    EXPECT_EQ(numbers, (std::vector<std::int32_t>{1, 2, 5, 7}));
    ASSERT_EQ(project.names.size(), project.units.size());
    // The names are stored in the active code page, so they are converted before they are compared
    // with the UTF-8 literals.
    EXPECT_EQ(activeCodePage().toUtf8(project.names[0]), "1号机 包装线");
    EXPECT_EQ(activeCodePage().toUtf8(project.names[3]), "7号机 备用");
    // The one unit that is switched off. The tests that run the demo rely on this 0 to notice an
    // edit made by the library.
    EXPECT_EQ(project.units.at(7).record.functionSwitch, 0);
    for (int n : {1, 2, 5}) EXPECT_EQ(project.units.at(n).record.functionSwitch, 1) << n;
}

TEST_F(SampleProjectTest, CoversEveryKindOfSetting)
{
    std::set<std::pair<bool, bool>> kinds; // (device, get)
    bool hostZero = false, passive = false, active = false, fullName = false;
    bool disabledEntry = false, logOn = false, logOff = false, halfConfiguredServer = false;
    for (const auto& [n, d] : project.units) {
        const FtpClientUnitParam& rec = d.record;
        for (int s = 0; s < kServerCount; ++s) {
            const FtpServerSetting& srv = server(rec, s);
            if (!address(srv).empty() && !isConfigured(srv)) halfConfiguredServer = true;
            if (!isConfigured(srv)) continue;
            (srv.openMode ? passive : active) = true;
        }
        for (int i = 0; i < kFileTransCount; ++i) {
            const FtpFileTransSetting& e = fileTrans(rec, i);
            if (!isConfigured(e)) continue;
            kinds.insert({isDevice(e), isGet(e)});
            if (e.enableFlag == 0) disabledEntry = true;
            if (!isDevice(e)) continue;
            for (std::uint8_t code : {e.deviceType, e.referenceDeviceType}) {
                hostZero |= code == 0x30;
                EXPECT_NE(code, 19) << "the host's copy holds 0x30";
                EXPECT_NE(code, 4) << "the host's copy holds 0x24";
            }
            fullName |= sendFileName(e).size() == 16;
        }
        for (int i = 0; i < kLogTraceCount; ++i) {
            const FtpLogTraceSetting& e = logTrace(rec, i);
            if (!isConfigured(e)) continue;
            ((e.logFlags & FTP_LOG_TRANSFER_CONTROL) ? logOn : logOff) = true;
        }
    }
    EXPECT_EQ(kinds.size(), 4u) << "PUT/GET of files and of devices";
    EXPECT_TRUE(hostZero) << "a reference T kept in the host's code";
    EXPECT_TRUE(passive && active);
    EXPECT_TRUE(fullName);
    EXPECT_TRUE(disabledEntry);
    EXPECT_TRUE(logOn && logOff);
    // The window refuses a server with an address but no user ID: the sample holds none.
    EXPECT_FALSE(halfConfiguredServer);
    EXPECT_TRUE(isConfigured(server(project.units.at(5).record, 0))) << "a server that no entry uses";
}

bool lists(std::span<const std::uint8_t> codes, std::uint8_t code)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// Word count range by data format, as the device panel enforces it.
bool wordCountFits(const FtpHostServices& s, const FtpFileTransSetting& e, std::uint8_t type)
{
    // The type must be the library's code, which is why the caller converts it first. Bit devices
    // have neither a format nor a word count, so both must be 0.
    if (s.isBitDev(type)) return e.dataFormat == 0 && e.wordCount == 0;
    switch (e.dataFormat) {
    case 0:
    case 2:
    case 4:
        return e.wordCount == 1;
    case 1:
    case 3:
    case 5:
    case 7:
        return e.wordCount == 2;
    case 6:
        // The only format with a free length: 1 to 64 words, or 2 to 64 for double-word devices,
        // as a single word would be half a device.
        return e.wordCount >= (s.isDoubleWordDev(type) ? 2 : 1) && e.wordCount <= 64;
    default:
        return false;
    }
}

TEST_F(SampleProjectTest, EntriesPassTheLibrarysRules)
{
    for (const auto& [n, d] : project.units) {
        const FtpClientUnitParam& rec = d.record;
        for (int i = 0; i < kFileTransCount; ++i) {
            const FtpFileTransSetting& e = fileTrans(rec, i);
            if (!isConfigured(e)) continue;
            SCOPED_TRACE("unit " + std::to_string(n) + " transfer " + std::to_string(i));
            const FtpServerSetting* srv = serverFor(rec.serverBlock, serverNumber(e));
            ASSERT_TRUE(srv && isConfigured(*srv)) << "connection target is a configured server";
            const std::string root(rootDirectory(*srv));
            const std::string serverPath(isGet(e) ? sourcePath(e) : destinationPath(e));
            const std::string cardPath(isGet(e) ? destinationPath(e) : sourcePath(e));
            EXPECT_EQ(serverPath.rfind(root, 0), 0u) << serverPath << " begins with root " << root;
            if (!isDevice(e)) {
                EXPECT_EQ(cardPath.rfind("/MMC/", 0), 0u) << cardPath;
                continue;
            }

            if (isGet(e)) {
                EXPECT_TRUE(destinationPath(e).empty()) << "GET of a device has no destination folder";
                const FtpFileTransSetting def = defaultFileTrans();
                constexpr std::size_t from = offsetof(FtpFileTransSetting, deviceNumber);
                EXPECT_EQ(std::memcmp(reinterpret_cast<const char*>(&def) + from,
                                      reinterpret_cast<const char*>(&e) + from, sizeof e - from),
                          0)
                    << "device part at its defaults";
                continue;
            }
            const std::uint8_t type = hostToLibraryDeviceCode(e.deviceType);
            EXPECT_TRUE(lists(device::rowSetTypes(device::RowSet::Send), type))
                << "send type " << int(type) << " listed";
            if ((e.fileNameOptions & FTP_NAME_DEVICE_VALUE) != 0) {
                EXPECT_TRUE(lists(device::rowSetTypes(device::RowSet::Reference),
                                  hostToLibraryDeviceCode(e.referenceDeviceType)))
                    << "reference type listed";
            }
            if (!services.isBitDev(type)) {
                EXPECT_TRUE(lists(device::offeredFormats(services.hasWordFormats(type)), e.dataFormat))
                    << "data format " << int(e.dataFormat) << " offered";
            }
            const auto range = services.devRange(type);
            ASSERT_TRUE(range) << "device type " << int(type) << " known to the model";
            EXPECT_TRUE(wordCountFits(services, e, type));
            if (!services.hasWordFormats(type)) {
                EXPECT_TRUE(e.dataFormat == 1 || e.dataFormat == 3 || e.dataFormat == 5);
            }
            ASSERT_GE(std::uint16_t{e.continuousCount}, 1);
            std::uint32_t span = e.continuousCount;
            if (!services.isBitDev(type)) {
                span *= e.wordCount;
                if (services.isDoubleWordDev(type)) span /= 2;
            }
            const std::uint32_t number = e.deviceNumber; // packed field: copied before the check binds it
            EXPECT_GE(number, range->smallest);
            EXPECT_LE(number + std::max(span, 1u) - 1, range->largest) << "span within the range";
            const auto ref = services.devRange(hostToLibraryDeviceCode(e.referenceDeviceType));
            ASSERT_TRUE(ref) << "reference type known";
            EXPECT_LE(std::uint32_t{e.referenceDeviceNumber}, ref->largest);
            EXPECT_TRUE(!sendFileName(e).empty() || e.fileNameOptions != 0);
        }
    }
}

} // namespace
} // namespace wexftp::demo
