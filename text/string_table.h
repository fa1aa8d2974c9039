// The library's string table: texts addressed by number, held in the active
// code page. Message and label texts are used exactly as the table gives them.
#pragma once

#include <array>
#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace wexftp {

// Text of string id in the active code page; empty for an unknown id.
const std::string& loadString(int id);
// The same text in UTF-8, for widgets and tools.
std::string loadStringUtf8(int id);

// One argument of format(): a number for %d, a code-page text for %s.
using FormatArg = std::variant<std::int64_t, std::string_view>;

// The digits of a number as %d writes it.
class DecimalText {
public:
    explicit DecimalText(std::int64_t value)
        : size_(static_cast<std::size_t>(std::to_chars(digits_.begin(), digits_.end(), value).ptr -
                                         digits_.begin()))
    {
    }
    std::string_view view() const { return {digits_.data(), size_}; }

private:
    std::array<char, 20> digits_{};
    std::size_t size_;
};

// printf-style formatting restricted to %d, %s and %%. A directive without a
// matching argument (or of the other kind) expands to nothing; surplus
// arguments are ignored. Safe for any argument text.
std::string format(std::string_view fmt, std::initializer_list<FormatArg> args);
// The same, appended to out (no temporary text).
void appendFormat(std::string& out, std::string_view fmt, std::initializer_list<FormatArg> args);
// format(loadString(id), args).
std::string formatString(int id, std::initializer_list<FormatArg> args);

// Parses the string table file format (number, tab, text with the escapes
// backslash-n, -r, -t and a doubled backslash; lines starting with # are
// comments). Exposed for tests and tools.
struct StringEntry {
    int id;
    std::string utf8;
};
std::vector<StringEntry> parseStringTable(std::string_view fileText);

} // namespace wexftp
