// The exports as a host meets them: through libWexFTPClient.so, seen only
// through the public header.
#include "WexFTPClient.h"

#include "host/host_units.h"

#include <gtest/gtest.h>

namespace {

using wexftp::test::hostUnits;
using wexftp::test::recordOfUnit;
using wexftp::test::sameRecord;

// The export takes pointers to pointers, so the addresses go through local variables. Together
// with getData this makes one round trip: setData hands a project to the session, getData fills a
// map that the host already holds.
void setData(FtpClientUnitMap& units, FtpClientUnitNames& names)
{
    FtpClientUnitMap* u = &units;
    FtpClientUnitNames* n = &names;
    dllFTPClientSetData(&u, &n, 0, 0, 0);
}

void getData(FtpClientUnitMap& units)
{
    FtpClientUnitMap* u = &units;
    dllFTPClientGetData(&u);
}

// A map is answered only if it has as many units as the session, so the units must exist before
// getData is called. The 5 and 9 mark host values that the round trip has to leave alone.
FtpClientUnitMap blankUnits(std::initializer_list<int> numbers)
{
    FtpClientUnitMap units;
    for (int n : numbers) {
        units[n].attachedNumber = 5;
        units[n].attachedValues[1] = 9;
    }
    return units;
}

TEST(SharedLibrary, RecordsMakeTheRoundTripByteForByte)
{
    FtpClientUnitMap units = hostUnits({5, 1, 3});
    // Every byte of one record differs from every other record's.
    auto* bytes = reinterpret_cast<unsigned char*>(&units[3].record);
    // The factor 7 is odd, so the pattern repeats only after 256 bytes and a shifted copy shows.
    // Byte 0 is 1, byte 1 is 8, and byte 37 wraps from 260 to 4.
    for (std::size_t i = 0; i < sizeof(FtpClientUnitParam); ++i)
        bytes[i] = static_cast<unsigned char>(i * 7 + 1);
    // The pattern could put 19 or 4 here, which come back as other codes and would spoil the byte
    // comparison; 6 passes unchanged.
    for (auto& e : units[3].record.fileTransBlock.entries) e.deviceType = e.referenceDeviceType = 6;
    // Copied before the call, so the last check can tell whether the export wrote to the host's
    // map.
    const FtpClientUnitMap sent = units;
    FtpClientUnitNames names{"一", "三", "五"};
    setData(units, names);

    FtpClientUnitMap back = blankUnits({1, 3, 5});
    getData(back);
    for (int n : {1, 3, 5}) {
        EXPECT_TRUE(sameRecord(back[n].record, sent.at(n).record)) << n;
        EXPECT_EQ(back[n].attachedNumber, 5) << "the host's attached values are not touched";
        EXPECT_EQ(back[n].attachedValues[1], 9);
    }
    EXPECT_TRUE(sameRecord(units[3].record, sent.at(3).record)) << "the host's own map is only read";
}

TEST(SharedLibrary, DeviceCodesComeBackAsTheHostWritesThem)
{
    FtpClientUnitMap units = hostUnits({1});
    auto& entries = units[1].record.fileTransBlock.entries;
    // Pairs of device type and reference type. The codes 0x30 and 0x24 return as sent, while 19
    // and 4 return as 0x30 and 0x24, since the session holds 19 and 4 for either spelling. The
    // rest pass through.
    const std::uint8_t host[][2] = {{0x30, 0x24}, {0x24, 0x30}, {19, 4}, {6, 27}, {0, 255}};
    const std::uint8_t back[][2] = {{0x30, 0x24}, {0x24, 0x30}, {0x30, 0x24}, {6, 27}, {0, 255}};
    for (std::size_t i = 0; i < std::size(host); ++i) {
        entries[i].deviceType = host[i][0];
        entries[i].referenceDeviceType = host[i][1];
    }
    FtpClientUnitNames names{"a"};
    setData(units, names);
    FtpClientUnitMap out = blankUnits({1});
    getData(out);
    for (std::size_t i = 0; i < std::size(back); ++i) {
        EXPECT_EQ(out[1].record.fileTransBlock.entries[i].deviceType, back[i][0]) << i;
        EXPECT_EQ(out[1].record.fileTransBlock.entries[i].referenceDeviceType, back[i][1]) << i;
    }
    // Asked again: the same answer, the session's codes are not turned twice.
    FtpClientUnitMap again = blankUnits({1});
    getData(again);
    EXPECT_TRUE(sameRecord(again[1].record, out[1].record));
}

TEST(SharedLibrary, GetDataWithAMapOfAnotherSizeLeavesItUntouched)
{
    FtpClientUnitMap units = hostUnits({1, 2});
    FtpClientUnitNames names{"a", "b"};
    setData(units, names);
    // One unit too few, one too many and none at all, against a session of two.
    for (auto numbers :
         {std::initializer_list<int>{1}, std::initializer_list<int>{1, 2, 3}, std::initializer_list<int>{}}) {
        FtpClientUnitMap other = blankUnits(numbers);
        const FtpClientUnitMap before = other;
        getData(other);
        // Stops here on a lost unit, because at() below would throw for it.
        ASSERT_EQ(other.size(), before.size());
        for (const auto& [n, unit] : before) EXPECT_TRUE(sameRecord(other.at(n).record, unit.record)) << n;
    }
}

TEST(SharedLibrary, NullPointersDoNothingHarmful)
{
    dllFTPClientSetGFunction(nullptr);
    // Covers the second level of null: a valid pointer that leads to a null map or name list.
    FtpClientUnitMap* noMap = nullptr;
    FtpClientUnitNames* noNames = nullptr;
    dllFTPClientSetData(nullptr, nullptr, 0, 0, 0);
    dllFTPClientSetData(&noMap, &noNames, 0, 0, 0);
    dllFTPClientGetData(nullptr);
    dllFTPClientGetData(&noMap);

    // An empty session answers an empty map and nothing else.
    FtpClientUnitMap empty;
    getData(empty);
    EXPECT_TRUE(empty.empty());
    FtpClientUnitMap one = blankUnits({1});
    getData(one);
    EXPECT_EQ(one.size(), 1u);
}

TEST(SharedLibrary, NameListOfTheWrongLengthIsHarmless)
{
    // Three units meet an empty list, one that is two names short and one of fifty; the records
    // must arrive in each case.
    for (FtpClientUnitNames names :
         {FtpClientUnitNames{}, FtpClientUnitNames{"a"}, FtpClientUnitNames(50, "x")}) {
        FtpClientUnitMap units = hostUnits({1, 2, 3});
        setData(units, names);
        FtpClientUnitMap out = blankUnits({1, 2, 3});
        getData(out);
        EXPECT_TRUE(sameRecord(out[2].record, recordOfUnit(2)));
    }
}

TEST(SharedLibrary, SecondSetDataDiscardsTheFirstProject)
{
    FtpClientUnitMap first = hostUnits({1, 2});
    FtpClientUnitNames names{"a", "b"};
    setData(first, names);
    FtpClientUnitMap second = hostUnits({7, 8});
    second[8].record.functionSwitch = 0;
    setData(second, names);
    FtpClientUnitMap out = blankUnits({7, 8});
    getData(out);
    EXPECT_TRUE(sameRecord(out[7].record, recordOfUnit(7)));
    EXPECT_EQ(out[8].record.functionSwitch, 0);

    // Unit 1 of the first project is gone: asked for, it comes back as a default record.
    FtpClientUnitMap mixed = blankUnits({1, 7});
    // The map has two units like the session, so it is answered. The 1 differs from the default
    // switch 0 and shows that the record really is overwritten.
    mixed[1].record.functionSwitch = 1;
    getData(mixed);
    FtpClientUnitParam def;
    FtpMakeDefaultUnitParam(&def);
    EXPECT_TRUE(sameRecord(mixed[1].record, def));
}

} // namespace
