// The fake device host the device logic tests share: a few types of each kind,
// a type without a range, one above 2^31 and one over the full 32 bits.
#pragma once

#include "support/fake_device_host.h"

namespace wexftp::device {

inline constexpr std::uint8_t kX = 0;   // bit, hexadecimal, labels
inline constexpr std::uint8_t kP = 7;   // word, 0..19, lists D's labels
inline constexpr std::uint8_t kZ = 8;   // word, no range
inline constexpr std::uint8_t kN = 17;  // bit, hexadecimal, decimal in the alternative notation
inline constexpr std::uint8_t kW = 18;  // word, hexadecimal
inline constexpr std::uint8_t kD = 6;   // word, decimal, labels
inline constexpr std::uint8_t kR = 23;  // word, decimal, full 32-bit range
inline constexpr std::uint8_t kZR = 25; // word, decimal, above 2^31
inline constexpr std::uint8_t kY = 27;  // bit, hexadecimal
inline constexpr std::uint8_t kC = 28;  // double word
inline constexpr std::uint8_t kL = 44;  // double word, 32-bit formats only
inline constexpr std::uint8_t kU = 32;  // word, decimal fallback, the host parses no U text
inline constexpr std::uint8_t kV = 34;  // word, decimal fallback, no range

inline void addDeviceTypes(test::FakeDeviceHost& host)
{
    host.add(kX, "X").withRange(0, 0x3FF).bit().hex();
    host.add(kD, "D").withComment("data").withAltName("DM").withRange(0, 12287).withLabels(
        {{110, ""}, {100, "count"}, {20000, "outside"}, {5, "five"}, {100, "second"}});
    host.add(kP, "P").withRange(0, 19).listingLabelsOf(kD);
    host.add(kZ, "Z");
    host.add(kN, "N").withAltName("NR").withRange(0, 0x1FFF).bit().hex();
    host.add(kW, "W").withAltName("WR").withRange(0, 0x1FFF).hex();
    host.add(kR, "R").withRange(0, UINT32_MAX).withLabels({{UINT32_MAX, "top"}, {0, "bottom"}});
    host.add(kZR, "ZR").withRange(0x80000000u, UINT32_MAX);
    host.add(kY, "Y").withRange(0, 0x3FF).bit().hex();
    host.add(kC, "C").withRange(0, 255).doubleWord();
    host.add(kL, "L").withRange(0, 1023).doubleWord().longFormatsOnly();
    host.add(kU, "U").withRange(0, 65535);
    host.add(kV, "V");
    host.parseDevText = [](std::string_view text) -> std::optional<test::FakeParse> {
        if (text.starts_with("U") || text.starts_with("V")) return test::FakeParse{};
        return std::nullopt;
    };
}

} // namespace wexftp::device
