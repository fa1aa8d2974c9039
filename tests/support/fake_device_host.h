// A scriptable device host for tests: device types with their names, ranges,
// kinds, formats and labels, answers that a test may replace per service, a
// resolver that can stop early, and a log of every call with its arguments.
// It fills a real FtpHostServices table, so code under test goes through the
// library's own service table and the C signatures of the public header.
//
//   FakeDeviceHost host;
//   host.add(6, "D").withRange(0, 12287).withLabels({{100, "count"}});
//   host.add(27, "Y").withRange(0, 0x3FF).bit().hex();
//   host.formatDev = [](std::uint8_t, std::uint32_t) { return std::optional<std::string>("?"); };
//   FtpHostServices services = host.services();
//
// One host answers at a time: the one made last (the one before it answers
// again once it is gone). Without a host every service gives an empty answer.
#pragma once

#include "WexFTPClient.h"
#include "host/host_services.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wexftp::test {

enum class FakeDevKind { Bit, Word, DoubleWord };

struct FakeDevType {
    std::string name;              // GetDevTypeName, code-page bytes
    std::string comment;           // GetDevTypeComment
    std::string altName;           // GetDevTypeAltName
    std::optional<DevRange> range; // GetDevRange; nothing: the host gives no range
    FakeDevKind kind = FakeDevKind::Word;
    bool wordFormats = true; // HasWordFormats
    int base = 10;           // of the default number texts: 10 or 16
    // GetLabelDevType; nothing: the type itself.
    std::optional<std::uint8_t> labelType;
    // The label table of this type as a label type, in table order as given
    // (a test may give an unordered one); nothing: no table.
    std::optional<std::vector<std::pair<std::uint32_t, std::string>>> labels;

    FakeDevType& withRange(std::uint32_t smallest, std::uint32_t largest)
    {
        range = DevRange{smallest, largest};
        return *this;
    }
    FakeDevType& bit() { return ofKind(FakeDevKind::Bit); }
    FakeDevType& doubleWord() { return ofKind(FakeDevKind::DoubleWord); }
    FakeDevType& hex()
    {
        base = 16;
        return *this;
    }
    FakeDevType& longFormatsOnly()
    {
        wordFormats = false;
        return *this;
    }
    FakeDevType& withComment(std::string text)
    {
        comment = std::move(text);
        return *this;
    }
    FakeDevType& withAltName(std::string text)
    {
        altName = std::move(text);
        return *this;
    }
    FakeDevType& listingLabelsOf(std::uint8_t type)
    {
        labelType = type;
        return *this;
    }
    FakeDevType& withLabels(std::vector<std::pair<std::uint32_t, std::string>> table)
    {
        labels = std::move(table);
        return *this;
    }

private:
    FakeDevType& ofKind(FakeDevKind k)
    {
        kind = k;
        return *this;
    }
};

// What ParseDevText answers: its result and, when nonzero, the reference's fields.
struct FakeParse {
    std::int32_t result = 0;
    std::uint8_t type = 0;
    std::uint32_t number = 0;
};

// One call into the host: the service number, its number arguments in call
// order, and its text argument (ParseDevText only). OffsetDev logs the
// reference's type and number before the steps; ParseDevText the preset
// reference type, number and value before its two flags.
struct FakeHostCall {
    int service = 0;
    std::vector<std::int64_t> args;
    std::string text;

    friend bool operator==(const FakeHostCall&, const FakeHostCall&) = default;
};

class FakeDeviceHost {
public:
    FakeDeviceHost();
    ~FakeDeviceHost();
    FakeDeviceHost(const FakeDeviceHost&) = delete;
    FakeDeviceHost& operator=(const FakeDeviceHost&) = delete;

    // Adds or replaces a type: a word device without a range, decimal
    // numbers, all data formats. The reference stays valid until the type is
    // replaced.
    FakeDevType& add(std::uint8_t code, std::string name);
    FakeDevType& type(std::uint8_t code);
    const FakeDevType* find(std::uint8_t code) const;

    // Scripted answers, asked before the default answer; nothing from them
    // gives the default. Defaults: FormatDev and FormatDevText the name
    // followed by the number in the type's base (upper-case hex); the
    // alternative number text the number in decimal; ParseDevText the longest
    // type name the text begins with, followed by a number in that type's
    // base that fits 32 bits (no range check); OffsetDev moves the number and
    // stops at the ends of the type's range (of 32 bits without a range).
    std::function<std::optional<std::string>(std::uint8_t type, std::uint32_t number)> formatDev;
    std::function<std::optional<std::string>(std::int32_t context, std::uint8_t type, std::uint32_t number)>
        formatDevText;
    std::function<std::optional<std::string>(std::uint8_t type, std::uint32_t number)> formatDevNumberAlt;
    std::function<std::optional<FakeParse>(std::string_view text)> parseDevText;
    std::function<bool(FtpDevRef& ref, std::int32_t steps)> offsetDev; // false: the default move

    // GetLabelContext; GetDevLabelTable hands out tables whatever context it gets.
    std::intptr_t labelContext = 0x4C42;

    // The resolver answers null for service n (and so the table stops there);
    // 0: it answers every service.
    void stopAt(int serviceNumber) { stopAt_ = serviceNumber; }

    // A table filled through the resolver, as dllFTPClientSetGFunction does.
    FtpHostServices services() const;
    void fill(FtpHostServices& table) const;
    static FtpHostResolver resolver();

    const std::vector<FakeHostCall>& calls() const { return calls_; }
    std::vector<FakeHostCall> callsTo(int serviceNumber) const;
    std::size_t countOf(int serviceNumber) const;
    void clearCalls() { calls_.clear(); }

    // The answers of the default services, for tests that build on them.
    std::string defaultNumberText(std::uint8_t type, std::uint32_t number) const;
    std::string defaultDeviceText(std::uint8_t type, std::uint32_t number) const;
    std::optional<FakeParse> defaultParse(std::string_view text) const;

private:
    friend struct FakeDeviceHostServices;

    void log(int service, std::vector<std::int64_t> args, std::string text = {});
    // Keeps a text until well after the library has copied it.
    const char* keep(std::string text);

    std::map<std::uint8_t, FakeDevType> types_;
    std::vector<FakeHostCall> calls_;
    std::vector<std::string> answers_;
    std::size_t nextAnswer_ = 0;
    std::vector<FtpDevLabel> labelRows_;
    FtpDevLabelTable labelTable_{};
    int stopAt_ = 0;
    FakeDeviceHost* previous_ = nullptr;
};

} // namespace wexftp::test
