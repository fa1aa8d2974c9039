// The device logic against the sample host: its project's device entries
// come back unchanged from a reopened and stored device part.
#include "demo/sample_project.h"
#include "demo/sample_services.h"
#include "device/counts.h"
#include "device/data_formats.h"
#include "device/device_part.h"
#include "model/device_codes.h"
#include "model/unit_param.h"
#include "text/send_file_name_text.h"

#include "common/gbk.h"
#include "support/sample_device_puts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace wexftp::device {
namespace {

// The table is filled in the constructor, before a test body makes a DeviceEntry from it.
class SampleHostDeviceTest : public ::testing::Test {
protected:
    SampleHostDeviceTest() { services.fill(demo::sampleResolver()); }
    FtpHostServices services;
};

// The controls as the device panel shows a stored entry; texts kept alive here.
struct ShownPart {
    // The part below refers to these strings, so it may be used only as long as they live and must
    // not be read after one of them is changed.
    std::string sendText;
    std::string referenceText;
    std::string wordCount;
    std::string continuousCount;
    std::string name;
    DevicePart part;
};

// Goes the way from a stored device to the controls: the type is looked up in its list, where an
// unlisted one is kept as the extra item, and the number is turned into text in the entry's
// notation. The caller owns the text, as the returned controls refer to it.
EntryControls shownEntry(DeviceEntry& entry, RowSet set, std::uint8_t type, std::uint32_t number,
                         std::string& text)
{
    const TypeItems items = typeItems(set, type);
    const std::uint8_t shown = items.types[items.selected];
    text = entry.numberText(shown, number);
    EntryControls controls{shown, text, false, std::nullopt};
    // The result is not needed; the read gives the entry the shown number to remember before
    // anything is checked or stored.
    entry.read(controls);
    return controls;
}

ShownPart show(const FtpFileTransSetting& e, DeviceEntry& send, DeviceEntry& reference)
{
    ShownPart s;
    const FtpHostServices& services = send.services();
    s.part.send = shownEntry(send, RowSet::Send, e.deviceType, e.deviceNumber, s.sendText);
    s.part.reference = shownEntry(reference, RowSet::Reference, e.referenceDeviceType,
                                  e.referenceDeviceNumber, s.referenceText);
    const std::uint8_t type = s.part.send.type;
    const DeviceKind kind = deviceKind(services, type);
    const FormatItems formats = formatItems(services.hasWordFormats(type), e.dataFormat, !kind.bit);
    s.part.dataFormat = formats.codes[formats.selected];
    s.wordCount = std::to_string(
        clampedWordCount(std::to_string(e.wordCount), wordCountRange(s.part.dataFormat, kind)));
    s.continuousCount = std::to_string(loadedContinuousCount(e.continuousCount));
    s.name = std::string(sendFileName(e));
    s.part.wordCountText = s.wordCount;
    s.part.continuousCountText = s.continuousCount;
    s.part.sendFileName = s.name;
    s.part.fileNameOptions = fileNameOptions(e);
    return s;
}

TEST_F(SampleHostDeviceTest, ReopenedDeviceEntriesStoreWhatWasStored)
{
    const FixedClock clock(std::tm{});
    int devicePuts = 0;
    for (bool notation : {false, true}) {
        for (const test::SampleDevicePut& put : test::sampleDevicePuts()) {
            const FtpFileTransSetting& stored = put.entry;
            SCOPED_TRACE(put.where());
            ++devicePuts;
            DeviceEntry send(services, notation);
            DeviceEntry reference(services, notation);
            const ShownPart shown = show(stored, send, reference);
            const std::string preview = sendFileNameText(shown.name, fileNameOptions(stored), clock);
            const auto refusal =
                checkDevicePart(send, reference, shown.part, destinationPath(stored), preview);
            EXPECT_FALSE(refusal) << (refusal ? refusal->message.stringId : 0);
            FtpFileTransSetting again = stored;
            storeDevicePart(again, send, reference, shown.part);
            EXPECT_EQ(std::memcmp(&again, &stored, sizeof stored), 0);
        }
    }
    EXPECT_GT(devicePuts, 5);
}

TEST_F(SampleHostDeviceTest, StoredTypesOutsideTheRowSetsStayShown)
{
    // Send device M0 (type 4), reference T5 (type 19): types neither list offers.
    FtpClientUnitParam rec = demo::sampleUnits().begin()->second.record;
    convertHostToLibrary(rec);
    FtpFileTransSetting e = fileTrans(rec, 3);
    e.deviceType = 4;
    e.referenceDeviceType = 19;
    DeviceEntry send(services, false);
    DeviceEntry reference(services, false);
    const ShownPart shown = show(e, send, reference);
    EXPECT_EQ(shown.part.send.type, 4);
    EXPECT_EQ(shown.sendText, "0");
    EXPECT_EQ(shown.part.reference.type, 19);
    EXPECT_EQ(shown.referenceText, "5");
    EXPECT_TRUE(typeItems(RowSet::Send, 4).hasExtra);
    EXPECT_TRUE(reference.read(shown.part.reference).ok);
}

TEST_F(SampleHostDeviceTest, LabelsOfTheSampleModel)
{
    DeviceEntry e(services, false);
    using test::gbk;
    // L lists D's labels within its own range 0..1023; Z's range holds none of them.
    const auto l = e.labels(44);
    // Three of the five labels of D are left. The count is asserted because the lines below index
    // into the list.
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0], (LabelItem{gbk("生产数量"), 100}));
    EXPECT_EQ(l[2].number, 200u);
    EXPECT_EQ(e.labels(6).size(), 5u);
    EXPECT_TRUE(e.labels(8).empty());
    EXPECT_TRUE(e.labels(19).empty());
}

TEST_F(SampleHostDeviceTest, AlternativeNotationOfNetworkDevices)
{
    DeviceEntry alt(services, true);
    // 0x1A0 is 256 + 160 = 416.
    EXPECT_EQ(alt.numberText(17, 0x1A0), "416");
    EXPECT_TRUE(alt.read({17, "416", false, std::nullopt}).ok);
    EXPECT_EQ(alt.remembered(), 0x1A0u);
    DeviceEntry standard(services, false);
    EXPECT_EQ(standard.numberText(17, 0x1A0), "1A0");
    // The same three digits are hexadecimal in the standard notation and mean 1046, so a text must
    // be read by an entry with the notation it was written in.
    EXPECT_EQ(standard.read({17, "416", false, std::nullopt}).number(), 0x416u);
    // The host parses U texts itself; a decimal number beyond the range is clamped and refused.
    const DeviceRead u = standard.read({32, "70000", false, std::nullopt});
    EXPECT_FALSE(u.ok);
    // After the refused read the entry gives 0 and does not go back to the number read before.
    EXPECT_EQ(standard.remembered(), 0u);
}

} // namespace
} // namespace wexftp::device
