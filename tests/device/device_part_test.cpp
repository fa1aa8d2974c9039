#include "device/device_part.h"

#include "device/data_formats.h"
#include "model/unit_param.h"
#include "res/ids.h"
#include "rules/messages.h"

#include "common/gbk.h"
#include "device_host_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace wexftp::device {
namespace {

using rules::Field;
using rules::Message;
using test::gbk;

// A device part that passes every check: D100, ten words from format 0,
// the reference D200 in the name.
DevicePart passing()
{
    DevicePart p;
    p.send = {kD, "100", false, std::nullopt};
    p.reference = {kD, "200", false, std::nullopt};
    p.dataFormat = 0;
    p.wordCountText = "1";
    p.continuousCountText = "10";
    p.sendFileName = "PROD";
    p.fileNameOptions = FileNameOptions::fromByte(FTP_NAME_DEVICE_VALUE);
    return p;
}

// A case without a message must pass. An empty pair of braces in the table gives an empty
// destination or preview, not the default written here; the defaults hold only where a case ends
// before these members. A focus left out means the send device.
struct CheckCase {
    const char* name;
    DevicePart part;
    std::string destination = "/data/";
    std::string preview = "PROD000";
    std::optional<Message> message = std::nullopt;
    Field focus = Field::SendDevice;
};

// Changes a fresh copy of the passing part, so a refusal comes from the change alone and no case
// inherits another's values.
template <class F> DevicePart with(F change)
{
    DevicePart p = passing();
    change(p);
    return p;
}

// The members are built in the order written: the host, its services, then the entries that use
// them. The types are added last, in the constructor's body, which works because the services ask
// the host at the time of a call. Both entries use the standard notation.
class DevicePartTest : public ::testing::Test {
protected:
    DevicePartTest() { addDeviceTypes(host); }

    test::FakeDeviceHost host;
    FtpHostServices services = host.services();
    DeviceEntry send{services, false};
    DeviceEntry reference{services, false};
};

TEST_F(DevicePartTest, ChecksInOrderWithTheirMessagesAndFields)
{
    const Message invalid = rules::invalidDeviceMessage();
    const Message outOfRange = rules::deviceOutOfRangeMessage();
    const Message counts = rules::integerRangeMessage(1, 10000);
    const std::string longFolder = "/" + std::string(240, 'f');
    const CheckCase cases[] = {
        {"passes", passing()},
        {"send invalid", with([](DevicePart& p) { p.send.numberText = "x"; }), {}, {}, invalid},
        {"send invalid before the word count",
         with([](DevicePart& p) {
             p.send.numberText = "x";
             p.wordCountText = "0";
         }),
         {},
         {},
         invalid},
        // The label list stands in the number box's place: it gets the focus.
        {"send label not chosen",
         with([](DevicePart& p) { p.send.labelShown = true; }),
         {},
         {},
         invalid,
         Field::SendDevice},
        {"word count 0",
         with([](DevicePart& p) { p.wordCountText = "0"; }),
         {},
         {},
         rules::integerRangeMessage(1, 1),
         Field::WordCount},
        // Format 0 has one word: 2 would be stored with it if only 1..64 were tested.
        {"word count beyond the format",
         with([](DevicePart& p) { p.wordCountText = "2"; }),
         {},
         {},
         rules::integerRangeMessage(1, 1),
         Field::WordCount},
        {"ASCII on double words starts at 2",
         with([](DevicePart& p) {
             p.send = {kC, "4", false, std::nullopt};
             p.dataFormat = kAsciiFormat;
             p.continuousCountText = "1";
         }),
         {},
         {},
         rules::integerRangeMessage(2, 64),
         Field::WordCount},
        {"word count letters",
         with([](DevicePart& p) { p.wordCountText = "1a"; }),
         {},
         {},
         rules::integerRangeMessage(1, 1),
         Field::WordCount},
        {"continuous count 0",
         with([](DevicePart& p) { p.continuousCountText = "0"; }),
         {},
         {},
         counts,
         Field::ContinuousCount},
        {"continuous count 10001",
         with([](DevicePart& p) { p.continuousCountText = "10001"; }),
         {},
         {},
         counts,
         Field::ContinuousCount},
        {"continuous count empty",
         with([](DevicePart& p) { p.continuousCountText = ""; }),
         {},
         {},
         counts,
         Field::ContinuousCount},
        {"span to the largest", with([](DevicePart& p) { p.send.numberText = "12278"; })},
        {"span beyond", with([](DevicePart& p) { p.send.numberText = "12279"; }), {}, {}, outOfRange},
        {"span beyond, label shown",
         with([](DevicePart& p) {
             p.send = {kD, "", true, 12279u};
         }),
         {},
         {},
         outOfRange,
         Field::SendDevice},
        {"double words count half", with([](DevicePart& p) {
             p.send = {kC, "250", false, std::nullopt};
             p.dataFormat = kAsciiFormat;
             p.wordCountText = "4";
             p.continuousCountText = "3";
         })},
        {"double words beyond",
         with([](DevicePart& p) {
             p.send = {kC, "250", false, std::nullopt};
             p.dataFormat = kAsciiFormat;
             p.wordCountText = "4";
             p.continuousCountText = "4";
         }),
         {},
         {},
         outOfRange},
        {"bit device counts devices", with([](DevicePart& p) {
             p.send = {kY, "3F0", false, std::nullopt};
             p.continuousCountText = "16";
         })},
        {"bit device beyond",
         with([](DevicePart& p) {
             p.send = {kY, "3F0", false, std::nullopt};
             p.continuousCountText = "17";
         }),
         {},
         {},
         outOfRange},
        // In 32 bits the sum would wrap and pass.
        {"span beyond 2^32",
         with([](DevicePart& p) {
             p.send = {kR, "4294967290", false, std::nullopt};
             p.continuousCountText = "10";
         }),
         {},
         {},
         outOfRange},
        {"reference invalid",
         with([](DevicePart& p) { p.reference.numberText = "12288"; }),
         {},
         {},
         invalid,
         Field::ReferenceDevice},
        {"reference label not chosen",
         with([](DevicePart& p) { p.reference.labelShown = true; }),
         {},
         {},
         invalid,
         Field::ReferenceDevice},
        {"reference not in the name", with([](DevicePart& p) {
             p.reference.numberText = "x";
             p.fileNameOptions = FileNameOptions::fromByte(FTP_NAME_YEAR);
         })},
        {"no name, no option",
         with([](DevicePart& p) {
             p.sendFileName = "";
             p.fileNameOptions = FileNameOptions::fromByte(0);
         }),
         {},
         {},
         rules::sendFileNameMissingMessage(),
         Field::SendFileName},
        {"no name, an option", with([](DevicePart& p) { p.sendFileName = ""; })},
        {"name characters",
         with([](DevicePart& p) { p.sendFileName = "a b"; }),
         {},
         {},
         rules::sendFileNameCharactersMessage(),
         Field::SendFileName},
        {"name too long",
         with([](DevicePart& p) { p.sendFileName = "ABCDEFGHIJKLMNOPQ"; }),
         {},
         {},
         rules::tooLongMessage(sid::kSendFileName, 16),
         Field::SendFileName},
        {"path with preview fits", passing(), "/" + std::string(239, 'f') + "/", "PROD000"},
        {"path with preview too long", passing(), longFolder, "PROD0000", rules::sendFilePathTooLongMessage(),
         Field::SendFileName},
    };
    for (const CheckCase& c : cases) {
        const auto refusal = checkDevicePart(send, reference, c.part, c.destination, c.preview);
        if (!c.message) {
            EXPECT_FALSE(refusal) << c.name << ": " << (refusal ? refusal->message.stringId : 0);
            continue;
        }
        ASSERT_TRUE(refusal) << c.name;
        EXPECT_EQ(refusal->message, *c.message) << c.name;
        EXPECT_EQ(refusal->focus, c.focus) << c.name;
    }
}

TEST_F(DevicePartTest, StoredItemsTheListsDoNotOfferAreRefusedNamingTheFieldAndTheOfferedItems)
{
    const std::string sendTypes = "X, Y, N, W, D, R, ZR, L, C";
    const std::string referenceTypes = "D, R, ZR, L, C, P, Z, U, V";
    const std::string wordFormats = formatItemText(0) + ", " + formatItemText(1) + ", " + formatItemText(2) +
                                    ", " + formatItemText(3) + ", " + formatItemText(4) + ", " +
                                    formatItemText(5) + ", " + formatItemText(6);
    const std::string longFormats = formatItemText(1) + ", " + formatItemText(3) + ", " + formatItemText(5);
    const auto unlisted = [](const char* field, const std::string& allowed) {
        return gbk(std::string(field) + "中设定的项目不在列表中, 无法保存。\n请从如下项目中选择: ") + allowed;
    };
    struct Case {
        const char* name;
        DevicePart part;
        std::optional<std::string> text;
        Field focus = Field::SendDevice;
    };
    const Case cases[] = {
        {"send type 4, before any other check", with([](DevicePart& p) {
             p.send = {4, "0", false, std::nullopt};
             p.wordCountText = "0";
         }),
         unlisted("发送软元件", sendTypes), Field::SendDeviceType},
        {"send type no host knows", with([](DevicePart& p) {
             p.send = {99, "7", false, std::nullopt};
         }),
         unlisted("发送软元件", sendTypes), Field::SendDeviceType},
        {"format 7", with([](DevicePart& p) { p.dataFormat = 7; }), unlisted("数据格式", wordFormats),
         Field::DataFormat},
        {"format 9", with([](DevicePart& p) { p.dataFormat = 9; }), unlisted("数据格式", wordFormats),
         Field::DataFormat},
        {"a word format for 32-bit formats only", with([](DevicePart& p) {
             p.send = {kL, "0", false, std::nullopt};
             p.dataFormat = 0;
             p.wordCountText = "2";
         }),
         unlisted("数据格式", longFormats), Field::DataFormat},
        {"a bit device has no format", with([](DevicePart& p) {
             p.send = {kX, "0", false, std::nullopt};
             p.dataFormat = 9;
         }),
         std::nullopt},
        {"reference type N in the name", with([](DevicePart& p) {
             p.reference = {kN, "20", false, std::nullopt};
         }),
         unlisted("参照软元件", referenceTypes), Field::ReferenceDeviceType},
        {"reference type N not in the name", with([](DevicePart& p) {
             p.reference = {kN, "20", false, std::nullopt};
             p.fileNameOptions = FileNameOptions::of(false, {NameStamp::Year});
         }),
         std::nullopt},
    };
    for (const Case& c : cases) {
        const auto refusal = checkDevicePart(send, reference, c.part, "/data/", "PROD000");
        if (!c.text) {
            EXPECT_FALSE(refusal) << c.name << ": " << (refusal ? refusal->message.stringId : 0);
            continue;
        }
        ASSERT_TRUE(refusal) << c.name;
        EXPECT_EQ(refusal->message.text, *c.text) << c.name;
        EXPECT_EQ(refusal->message.kind, rules::BoxKind::Warning) << c.name;
        EXPECT_EQ(refusal->focus, c.focus) << c.name;
    }
}

// The table compares messages with ones built by the same rules functions; this test pins the text
// the user reads. 65 is one above the upper bound, and the bounds shown are those of the ASCII
// format on a double word type, 2 and 64.
TEST_F(DevicePartTest, WordCountMessageShowsTheFormatsBounds)
{
    DevicePart p = passing();
    p.send = {kC, "4", false, std::nullopt};
    p.dataFormat = kAsciiFormat;
    p.wordCountText = "65";
    const auto refusal = checkDevicePart(send, reference, p, "/", "PROD000");
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->message.text, gbk("请输入如下范围的整数。\n2 - 64"));
    EXPECT_EQ(refusal->message.kind, rules::BoxKind::Information);
}

TEST_F(DevicePartTest, StoreWritesTheControlsIntoTheEntry)
{
    FtpFileTransSetting e = defaultFileTrans();
    setDestinationPath(e, "/data/");
    DevicePart p = passing();
    p.dataFormat = kAsciiFormat;
    p.wordCountText = "12";
    p.continuousCountText = "300";
    p.fileNameOptions = FileNameOptions::fromByte(0xFF);
    storeDevicePart(e, send, reference, p);
    EXPECT_EQ(e.deviceType, kD);
    EXPECT_EQ(std::uint32_t{e.deviceNumber}, 100u);
    EXPECT_EQ(e.dataFormat, kAsciiFormat);
    EXPECT_EQ(e.wordCount, 12);
    EXPECT_EQ(std::uint16_t{e.continuousCount}, 300);
    EXPECT_EQ(e.referenceDeviceType, kD);
    EXPECT_EQ(std::uint32_t{e.referenceDeviceNumber}, 200u);
    EXPECT_EQ(sendFileName(e), "PROD");
    EXPECT_EQ(std::string(e.sendFileName + 4, 12), std::string(12, '\0'));
    EXPECT_EQ(e.fileNameOptions, 0x7F); // bit 7 stays clear
    EXPECT_EQ(destinationPath(e), "/data/");
}

TEST_F(DevicePartTest, StoreOfABitDeviceAndWithoutTheReference)
{
    FtpFileTransSetting e = defaultFileTrans();
    e.referenceDeviceType = 99;
    e.referenceDeviceNumber = 1234;
    DevicePart p = passing();
    p.send = {kY, "1F", false, std::nullopt};
    p.dataFormat = 4;
    p.wordCountText = "1";
    p.fileNameOptions = FileNameOptions::fromByte(FTP_NAME_SECOND);
    p.sendFileName = "ABCDEFGHIJKLMNOP";
    storeDevicePart(e, send, reference, p);
    EXPECT_EQ(e.deviceType, kY);
    EXPECT_EQ(std::uint32_t{e.deviceNumber}, 0x1Fu);
    EXPECT_EQ(e.dataFormat, 0);
    EXPECT_EQ(e.wordCount, 0);
    EXPECT_EQ(e.referenceDeviceType, 99);
    EXPECT_EQ(std::uint32_t{e.referenceDeviceNumber}, 1234u);
    EXPECT_EQ(std::string(e.sendFileName, 16), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(e.fileNameOptions, FTP_NAME_SECOND);
}

// Only 0 is raised, to the smallest count the check accepts. A count above 10000 is passed on
// unchanged and not cut down.
TEST(DevicePartLoad, StoredContinuousCountOfZeroShowsAsOne)
{
    EXPECT_EQ(loadedContinuousCount(0), 1);
    EXPECT_EQ(loadedContinuousCount(1), 1);
    EXPECT_EQ(loadedContinuousCount(10000), 10000);
    EXPECT_EQ(loadedContinuousCount(65535), 65535); // the check refuses it, the box shows it
}

} // namespace
} // namespace wexftp::device
