/*
 * Parses the built-in UTF-8 table text into two arrays indexed by id, one converted to the active
 * code page and one left in UTF-8, and looks texts up there. Both lookups go through table(),
 * which gets the arrays from a CodePageCache with load() as the builder. The formatting functions
 * append the pieces that walkFormat hands them to one output string, so literal text and arguments
 * come out in the order of the format.
 */
#include "text/string_table.h"

#include "text/code_page.h"
#include "text/code_page_cache.h"
#include "text/format_walk.h"

#include <algorithm>
#include <charconv>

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
        // A backslash at the very end has no partner to read, so it is kept as it stands.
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
            // An unknown escape keeps its backslash: a backslash and q stay two characters.
            out.push_back('\\');
            out.push_back(s[i]);
        }
    }
    return out;
}

// Texts by id - firstId: the ids are dense, and the renderers look texts up
// dozens of times per entry. Ids without a text hold an empty string.
struct Table {
    int firstId = 0;
    std::vector<std::string> codePage;
    std::vector<std::string> utf8;

    const std::string* find(const std::vector<std::string>& texts, int id) const
    {
        // Rules out a negative difference before the cast. With firstId 100 and five texts, 104
        // gives the last one and 105 gives nullptr; a gap inside the range gives a pointer to an
        // empty string.
        if (id < firstId) return nullptr;
        const auto i = static_cast<std::size_t>(id - firstId);
        return i < texts.size() ? &texts[i] : nullptr;
    }
};

// Kept out of line: the lookups stay cheap.
[[gnu::noinline]] Table load()
{
    Table t;
    const CodePage& cp = activeCodePage();
    std::vector<StringEntry> entries = parseStringTable(res::strings());
    const auto [lo, hi] = std::minmax_element(entries.begin(), entries.end(),
                                              [](const auto& a, const auto& b) { return a.id < b.id; });
    // Without entries lo and hi are end iterators and must not be read; count 0 then makes find()
    // miss for any id.
    t.firstId = entries.empty() ? 0 : lo->id;
    const std::size_t count = entries.empty() ? 0 : static_cast<std::size_t>(hi->id - lo->id) + 1;
    t.codePage.assign(count, std::string());
    t.utf8.assign(count, std::string());
    for (auto& e : entries) {
        const auto i = static_cast<std::size_t>(e.id - t.firstId);
        // The conversion has to come before the move below, which empties e.utf8. For a duplicate
        // id the later line wins.
        t.codePage[i] = cp.fromUtf8(e.utf8);
        t.utf8[i] = std::move(e.utf8);
    }
    return t;
}

const Table& table()
{
    static CodePageCache<Table> cache;
    return cache.get(load);
}

} // namespace

std::vector<StringEntry> parseStringTable(std::string_view text)
{
    std::vector<StringEntry> out;
    while (!text.empty()) {
        const auto nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        // Steps past the line before any continue, so skipped lines cannot stall the loop.
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        // The first tab ends the number; further tabs belong to the text.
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
    const Table& t = table();
    const std::string* text = t.find(t.codePage, id);
    // Refers to the table's own string or the static empty one, so no text is copied.
    return text ? *text : empty;
}

std::string loadStringUtf8(int id)
{
    const Table& t = table();
    const std::string* text = t.find(t.utf8, id);
    return text ? *text : std::string{};
}

std::string format(std::string_view fmt, std::initializer_list<FormatArg> args)
{
    std::string out;
    out.reserve(fmt.size() + 16);
    appendFormat(out, fmt, args);
    return out;
}

void appendFormat(std::string& out, std::string_view fmt, std::initializer_list<FormatArg> args)
{
    walkFormat(
        fmt, args.size(), [&](std::string_view text) { out += text; },
        [&](std::size_t index, FormatDirective d) {
            // The index is not checked here; walkFormat is given args.size() for that.
            const FormatArg& a = args.begin()[index];
            if (d == FormatDirective::number && std::holds_alternative<std::int64_t>(a))
                out += DecimalText(std::get<std::int64_t>(a)).view();
            else if (d == FormatDirective::text && std::holds_alternative<std::string_view>(a))
                out += std::get<std::string_view>(a);
        });
}

std::string formatString(int id, std::initializer_list<FormatArg> args)
{
    return format(loadString(id), args);
}

} // namespace wexftp
