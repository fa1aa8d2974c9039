// The named flags of the entries against the record's bytes.
#include "model/entry_flags.h"
#include "model/unit_param.h"

#include <gtest/gtest.h>

namespace wexftp {
namespace {

// Starting from 0x83, setting 0x20 must give 0xA3 and clearing it must give 0x83 again, so neither
// direction may disturb the neighbouring bits.
TEST(EntryFlags, FileTransferFlagsSetTheirBitsOnlyAndReadBack)
{
    struct Case {
        void (*set)(FtpFileTransSetting&, bool);
        bool (*get)(const FtpFileTransSetting&);
        std::uint8_t bit;
    };
    const Case cases[] = {
        {setGet, isGet, 0x20}, {setDevice, isDevice, 0x10}, {setDeletesSource, deletesSource, 0x40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.bit});
        FtpFileTransSetting e = defaultFileTrans();
        e.transferFlags = 0x83; // server 3 and an unknown bit stay
        c.set(e, true);
        EXPECT_EQ(e.transferFlags, 0x83 | c.bit);
        EXPECT_TRUE(c.get(e));
        c.set(e, false);
        EXPECT_EQ(e.transferFlags, 0x83);
        EXPECT_FALSE(c.get(e));
    }
}

// The old number is cleared before the new one goes in: 0x7F with server 2 becomes 0x72, not 0x7F.
// In the log byte 0xC5 becomes 0xC1, which also shows that bit 0x04 belongs to the number.
TEST(EntryFlags, ServerNumberTakesTheLowFourBits)
{
    FtpFileTransSetting t = defaultFileTrans();
    t.transferFlags = 0x7F;
    setServerNumber(t, 2);
    EXPECT_EQ(t.transferFlags, 0x72);
    EXPECT_EQ(serverNumber(t), 2);
    // Clears the whole byte, the server number included.
    clearFlags(t);
    EXPECT_EQ(t.transferFlags, 0);

    FtpLogTraceSetting l = defaultLogTrace();
    l.logFlags = 0xC5;
    setServerNumber(l, 1);
    EXPECT_EQ(l.logFlags, 0xC1);
    EXPECT_EQ(serverNumber(l), 1);
}

TEST(EntryFlags, LogTraceFlags)
{
    FtpLogTraceSetting l = defaultLogTrace();
    // Starts from zero so that the exact comparisons below do not depend on the default's flags.
    clearFlags(l);
    setDeletesFile(l, true);
    EXPECT_EQ(l.logFlags, FTP_LOG_DELETE_FILE);
    setTransferControl(l, true);
    EXPECT_EQ(l.logFlags, FTP_LOG_DELETE_FILE | FTP_LOG_TRANSFER_CONTROL);
    EXPECT_TRUE(deletesFile(l));
    EXPECT_TRUE(transferControl(l));
    setDeletesFile(l, false);
    EXPECT_EQ(l.logFlags, FTP_LOG_TRANSFER_CONTROL);
}

TEST(EntryFlags, FileNameOptionsNameEachBit)
{
    // Must stand in the order of kNameStamps, since both are read with the same index.
    const std::uint8_t stampBits[] = {FTP_NAME_YEAR, FTP_NAME_MONTH,  FTP_NAME_DAY,
                                      FTP_NAME_HOUR, FTP_NAME_MINUTE, FTP_NAME_SECOND};
    for (std::size_t i = 0; i < kNameStamps.size(); ++i) {
        FileNameOptions o;
        o.setStamps(kNameStamps[i], true);
        EXPECT_EQ(o.byte(), stampBits[i]);
        // The combination numbers the stamps from bit 0 in list order, whatever their place in the
        // byte; all six together give 63.
        EXPECT_EQ(o.stampCombination(), 1u << i);
        EXPECT_TRUE(o.any());
    }
    FileNameOptions o = FileNameOptions::fromByte(0xFF);
    // Six stamps and the device value make up 0x7F. The top bit is kept in the byte but is not
    // known, and alone it does not count as an option.
    EXPECT_EQ(o.known().byte(), 0x7F);
    EXPECT_EQ(o.stampCombination(), 63);
    o.setDeviceValue(false);
    EXPECT_EQ(o.byte(), 0xFE);
    EXPECT_FALSE(FileNameOptions::fromByte(0x80).any());

    FtpFileTransSetting e = defaultFileTrans();
    setFileNameOptions(e, FileNameOptions::fromByte(FTP_NAME_DEVICE_VALUE | FTP_NAME_DAY));
    EXPECT_EQ(e.fileNameOptions, FTP_NAME_DEVICE_VALUE | FTP_NAME_DAY);
    EXPECT_TRUE(fileNameOptions(e).deviceValue());
    EXPECT_TRUE(fileNameOptions(e).stamps(NameStamp::Day));
    EXPECT_FALSE(fileNameOptions(e).stamps(NameStamp::Hour));
}

// The unused bits follow from the declarations: what the record leaves free
// is what no declared flag or number field takes.
TEST(EntryFlags, UnusedBitsAreWhatNoDeclaredFlagTakes)
{
    FtpLogTraceSetting l = defaultLogTrace();
    l.logFlags = 0xFF;
    // Goes through the declared list instead of naming flags, so a newly declared flag clears its
    // bit here as well, and the unused constant has to shrink with it.
    for (const FlagField& f : kLogTraceFlags) setFlag(l, f, false);
    setServerNumber(l, 0);
    EXPECT_EQ(l.logFlags, kLogTraceUnusedFlags);
    FtpFileTransSetting t = defaultFileTrans();
    t.transferFlags = 0xFF;
    for (const FlagField& f : kFileTransFlags) setFlag(t, f, false);
    setServerNumber(t, 0);
    EXPECT_EQ(t.transferFlags, kFileTransUnusedFlags);
    FileNameOptions o = FileNameOptions::fromByte(0xFF);
    for (const FlagField& f : kFileNameOptionFlags) setFlag(o, f, false);
    EXPECT_EQ(o.byte(), FileNameOptions::kUnknownBits);
}

// What the compile-time check of each byte's declarations refuses.
TEST(EntryFlags, ByteCheckRefusesSharedAndWideBits)
{
    constexpr FlagField a{.bit = 0x10, .jsonKey = "a"};
    constexpr FlagField b{.bit = 0x20, .jsonKey = "b"};
    constexpr FlagField sameAsA{.bit = 0x10, .jsonKey = "c"};
    constexpr FlagField twoBits{.bit = 0x30, .jsonKey = "d"};
    constexpr FlagField inTheField{.bit = 0x08, .jsonKey = "e"};
    // The number field 0x0F with 0x10 and 0x20 covers 0x3F, which leaves 0xC0 unnamed.
    constexpr std::array good{a, b};
    static_assert(coversByteOnce(0x0F, good, unnamedBits(0x0F, good)));
    static_assert(unnamedBits(0x0F, good) == 0xC0);
    // In this and the next two cases the masks together still reach 0xFF, so a check that only
    // joined them with OR would accept all three. What is refused is a bit taken twice, a flag of
    // two bits, and a flag inside the number field.
    EXPECT_FALSE(coversByteOnce(0x0F, std::array{a, sameAsA}, 0xE0));
    EXPECT_FALSE(coversByteOnce(0x0F, std::array{twoBits}, 0xC0));
    EXPECT_FALSE(coversByteOnce(0x0F, std::array{inTheField}, 0xF0));
    EXPECT_FALSE(coversByteOnce(0x0F, good, 0xE0)) << "an unused bit that a flag takes";
    // 0x3F with 0x40 gives 0x7F, so bit 0x80 is left without an owner.
    EXPECT_FALSE(coversByteOnce(0x0F, good, 0x40)) << "a bit neither named nor unused";
}

} // namespace
} // namespace wexftp
