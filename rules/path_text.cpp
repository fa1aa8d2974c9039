#include "rules/path_text.h"

#include "text/code_page.h"

#include <optional>

namespace wexftp::rules {

namespace {

// Calls f(pos, len) for each character of text; stops early when f returns false.
template <typename F> void forEachChar(std::string_view text, F f)
{
    const CodePage& cp = activeCodePage();
    for (std::size_t pos = 0; pos < text.size();) {
        // The walk advances by this length and relies on it being at least 1.
        const std::size_t len = cp.charLength(text, pos);
        if (!f(pos, len)) return;
        pos += len;
    }
}

// The length test matters because a trail byte can equal an ASCII character: in Shift_JIS, 0x95
// 0x5C is one character whose second byte has the value of a backslash.
bool isSingle(std::string_view text, std::size_t pos, std::size_t len, char c)
{
    return len == 1 && text[pos] == c;
}

// Byte position of the last single-byte c, if any.
std::optional<std::size_t> lastSingle(std::string_view text, char c)
{
    // Character boundaries are known only from the start of the text, so the walk goes forward and
    // each later hit replaces the earlier one.
    std::optional<std::size_t> found;
    forEachChar(text, [&](std::size_t pos, std::size_t len) {
        if (isSingle(text, pos, len, c)) found = pos;
        return true;
    });
    return found;
}

// Slash, backslash, "*" and "?" are absent because the folder checks treat them separately.
constexpr std::string_view kFolderSet = " ,\":;<>=+|";
constexpr std::string_view kSendFileNameSet = "\\ ,\":;<>=+/?*|";

// Expects a pair already accepted by isTrailByte, since the 0xFC case has no lower bound: 0xFC
// 0x4B is refused, 0xFC 0x4C is not.
bool cardRefuses(unsigned char lead, unsigned char trail)
{
    if (lead == 0x87) return trail >= 0x40 && trail <= 0x9C;
    if (lead == 0xED || lead == 0xEE || lead == 0xFA || lead == 0xFB) return true;
    if (lead == 0xFC) return trail <= 0x4B;
    return false;
}

} // namespace

bool passesWildcardTest(std::string_view text)
{
    bool ok = true;
    forEachChar(text, [&](std::size_t pos, std::size_t len) {
        // ok is both the result and the signal to go on, so the first hit ends the walk and stays
        // recorded.
        ok = !isSingle(text, pos, len, '*') && !isSingle(text, pos, len, '?');
        return ok;
    });
    return ok;
}

bool passesDoubledTest(std::string_view text, char c)
{
    bool ok = true;
    bool previousWasC = false;
    forEachChar(text, [&](std::size_t pos, std::size_t len) {
        const bool isC = isSingle(text, pos, len, c);
        ok = !(isC && previousWasC);
        // Updated after the test, so that a character is compared with its predecessor: "a//b"
        // fails at the second slash, "a/b/" passes.
        previousWasC = isC;
        return ok;
    });
    return ok;
}

bool passesForbiddenTest(std::string_view text, CharSet set)
{
    const std::string_view chars = set == CharSet::Folder ? kFolderSet : kSendFileNameSet;
    bool ok = true;
    forEachChar(text, [&](std::size_t pos, std::size_t len) {
        ok = !(len == 1 && chars.find(text[pos]) != std::string_view::npos);
        return ok;
    });
    return ok;
}

Repaired convertBackslashes(std::string_view text)
{
    Repaired r{std::string(text), false};
    forEachChar(text, [&](std::size_t pos, std::size_t len) {
        if (isSingle(text, pos, len, '\\')) {
            // One byte replaces one byte, so positions found in text stay valid in the copy.
            r.text[pos] = '/';
            r.changed = true;
        }
        return true;
    });
    return r;
}

Repaired removeLeadingSlashes(std::string_view text)
{
    // "/" is a single-byte character wherever it starts the remaining text.
    const std::size_t n = text.find_first_not_of('/');
    // A text of slashes only is cut to nothing and counts as changed; an empty text does not.
    const std::size_t cut = n == std::string_view::npos ? text.size() : n;
    return {std::string(text.substr(cut)), cut > 0};
}

bool endsWithSlash(std::string_view text) { return trimTrailingSlashes(text).size() != text.size(); }

std::string completeTrailingSlash(std::string_view text)
{
    std::string out(text);
    // An empty text stays empty, as a slash would turn it into the root.
    if (!out.empty() && !endsWithSlash(text)) out.push_back('/');
    return out;
}

std::string_view trimTrailingSlashes(std::string_view text)
{
    std::size_t keep = 0;
    forEachChar(text, [&](std::size_t pos, std::size_t len) {
        // Ends up behind the last character that is no slash: "a/b//" keeps 3 bytes, and slashes
        // alone keep none.
        if (!isSingle(text, pos, len, '/')) keep = pos + len;
        return true;
    });
    return text.substr(0, keep);
}

std::string_view fileNamePart(std::string_view path)
{
    const auto slash = lastSingle(path, '/');
    return slash ? path.substr(*slash + 1) : path;
}

std::string_view folderPart(std::string_view path)
{
    const auto slash = lastSingle(path, '/');
    // "/MMC/a.csv" gives "/MMC". Both "/a.csv" and "a.csv" give an empty folder, so the result
    // does not tell them apart.
    return slash ? path.substr(0, *slash) : std::string_view{};
}

bool passesMemoryCardTest(std::string_view text)
{
    if (text.empty()) return false;
    const CodePage& cp = activeCodePage();
    bool ok = true;
    // Walks bytes instead of using forEachChar so that broken pairs are noticed: a lead byte at
    // the end, or one without a valid trail byte, refuses the text. The inner ++pos consumes the
    // trail byte.
    for (std::size_t pos = 0; ok && pos < text.size(); ++pos) {
        const auto b = static_cast<unsigned char>(text[pos]);
        if (!cp.isLeadByte(b)) continue;
        if (pos + 1 >= text.size()) return false;
        const auto t = static_cast<unsigned char>(text[++pos]);
        ok = cp.isTrailByte(t) && !cardRefuses(b, t);
    }
    return ok;
}

bool liesBelow(std::string_view path, std::string_view root)
{
    if (!path.starts_with(root)) return false;
    const CodePage& cp = activeCodePage();
    std::size_t pos = 0;
    while (pos < root.size()) pos += cp.charLength(path, pos);
    // Equal bytes are not enough, as the root could end inside a character of the path. With root
    // 0x95 and path 0x95 0x5C in Shift_JIS, pos jumps to 2, past the root's size of 1.
    return pos == root.size();
}

std::optional<std::string_view> partBelowRoot(std::string_view path, std::string_view root)
{
    if (liesBelow(path, root)) return path.substr(root.size());
    // "/data" is the root "/data/" itself, not a folder "data" below it.
    if (!path.empty() && endsWithSlash(root) && trimTrailingSlashes(root) == path) return std::string_view{};
    return std::nullopt;
}

std::string_view pathBelowRoot(std::string_view path, std::string_view root)
{
    return partBelowRoot(path, root).value_or(path);
}

std::string_view fitToBytes(std::string_view text, std::size_t maxBytes)
{
    if (text.size() <= maxBytes) return text;
    std::size_t end = 0;
    forEachChar(text, [&](std::size_t pos, std::size_t len) {
        // A character that does not fit whole is dropped: of three two-byte characters, a limit of
        // 5 keeps 4 bytes.
        if (pos + len > maxBytes) return false;
        end = pos + len;
        return true;
    });
    return text.substr(0, end);
}

} // namespace wexftp::rules
