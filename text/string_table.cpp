#include "text/string_table.h"

#include "text/code_page.h"

#include <charconv>
#include <map>

namespace wexftp {

namespace res {
std::string_view strings();
}

namespace {

std::string unescape(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\' || i + 1 == s.size()) {
            out.push_back(s[i]);
            continue;
        }
        switch (s[++i]) {
        case 'n':
            out.push_back('\n');
            break;
        case 'r':
            out.push_back('\r');
            break;
        case 't':
            out.push_back('\t');
            break;
        case '\\':
            out.push_back('\\');
            break;
        default:
            out.push_back('\\');
            out.push_back(s[i]);
        }
    }
    return out;
}

struct Table {
    std::map<int, std::string> codePage;
    std::map<int, std::string> utf8;
    std::string codePageName;
};

const Table& table()
{
    static Table t;
    const CodePage& cp = activeCodePage();
    if (t.utf8.empty() || t.codePageName != cp.name()) {
        t.codePage.clear();
        t.utf8.clear();
        for (auto& e : parseStringTable(res::strings())) {
            t.codePage[e.id] = cp.fromUtf8(e.utf8);
            t.utf8[e.id] = std::move(e.utf8);
        }
        t.codePageName = cp.name();
    }
    return t;
}

} // namespace

std::vector<StringEntry> parseStringTable(std::string_view text)
{
    std::vector<StringEntry> out;
    while (!text.empty()) {
        const auto nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        const auto tab = line.find('\t');
        if (tab == std::string_view::npos) continue;
        int id = 0;
        const auto num = line.substr(0, tab);
        if (std::from_chars(num.data(), num.data() + num.size(), id).ec != std::errc{}) continue;
        out.push_back({id, unescape(line.substr(tab + 1))});
    }
    return out;
}

const std::string& loadString(int id)
{
    static const std::string empty;
    const auto& t = table().codePage;
    const auto it = t.find(id);
    return it == t.end() ? empty : it->second;
}

std::string loadStringUtf8(int id)
{
    const auto& t = table().utf8;
    const auto it = t.find(id);
    return it == t.end() ? std::string{} : it->second;
}

std::string format(std::string_view fmt, std::initializer_list<FormatArg> args)
{
    std::string out;
    out.reserve(fmt.size() + 16);
    auto next = args.begin();
    for (std::size_t i = 0; i < fmt.size(); ++i) {
        if (fmt[i] != '%' || i + 1 == fmt.size()) {
            out.push_back(fmt[i]);
            continue;
        }
        const char d = fmt[++i];
        if (d == '%') {
            out.push_back('%');
            continue;
        }
        if (d != 'd' && d != 's') {
            out.push_back('%');
            out.push_back(d);
            continue;
        }
        if (next == args.end()) continue;
        const FormatArg& a = *next++;
        if (d == 'd' && std::holds_alternative<std::int64_t>(a))
            out += std::to_string(std::get<std::int64_t>(a));
        else if (d == 's' && std::holds_alternative<std::string_view>(a))
            out += std::get<std::string_view>(a);
    }
    return out;
}

std::string formatString(int id, std::initializer_list<FormatArg> args)
{
    return format(loadString(id), args);
}

} // namespace wexftp
