#include "ui/controls/byte_limit_repair.h"

#include <algorithm>
#include <vector>

namespace wexftp::ui {

namespace {

// Byte offsets where the characters of s start, followed by s.size().
std::vector<std::size_t> charStarts(const CodePage& cp, std::string_view s)
{
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < s.size(); i += cp.charLength(s, i)) starts.push_back(i);
    starts.push_back(s.size());
    return starts;
}

bool isStart(const std::vector<std::size_t>& starts, std::size_t pos)
{
    return std::binary_search(starts.begin(), starts.end(), pos);
}

struct Change {
    std::size_t start = 0;   // where old and new texts part, in both
    std::size_t removed = 0; // bytes of the old text replaced
    std::string_view inserted;
};

Change differenceOf(const CodePage& cp, std::string_view previous, std::string_view changed,
                    std::size_t caret)
{
    const std::vector<std::size_t> oldStarts = charStarts(cp, previous);
    const std::vector<std::size_t> newStarts = charStarts(cp, changed);

    // A plain insertion of the grown bytes right before the caret.
    if (changed.size() > previous.size() && caret <= changed.size()) {
        const std::size_t grown = changed.size() - previous.size();
        if (caret >= grown) {
            const std::size_t start = caret - grown;
            if (changed.substr(0, start) == previous.substr(0, start) &&
                changed.substr(caret) == previous.substr(start) && isStart(oldStarts, start) &&
                isStart(newStarts, start) && isStart(newStarts, caret))
                return {start, 0, changed.substr(start, grown)};
        }
    }

    // Otherwise the longest common head and tail, in whole characters.
    std::size_t head = 0;
    std::size_t i = 0;
    while (i + 1 < oldStarts.size() && i + 1 < newStarts.size() && oldStarts[i] == newStarts[i] &&
           oldStarts[i + 1] == newStarts[i + 1] &&
           previous.substr(oldStarts[i], oldStarts[i + 1] - oldStarts[i]) ==
               changed.substr(newStarts[i], newStarts[i + 1] - newStarts[i])) {
        ++i;
        head = oldStarts[i];
    }
    std::size_t tail = 0;
    std::size_t o = oldStarts.size() - 1;
    std::size_t n = newStarts.size() - 1;
    while (o > 0 && n > 0) {
        const std::size_t oldChar = oldStarts[o] - oldStarts[o - 1];
        const std::size_t newChar = newStarts[n] - newStarts[n - 1];
        if (oldChar != newChar || oldStarts[o - 1] < head || newStarts[n - 1] < head) break;
        if (previous.substr(oldStarts[o - 1], oldChar) != changed.substr(newStarts[n - 1], newChar)) break;
        tail += oldChar;
        --o;
        --n;
    }
    return {head, previous.size() - tail - head, changed.substr(head, changed.size() - tail - head)};
}

} // namespace

RepairedText repairOverLimit(const CodePage& cp, std::string_view previous, std::string_view changed,
                             std::size_t caret, std::size_t limit)
{
    const Change change = differenceOf(cp, previous, changed, caret);
    const std::size_t staying = previous.size() - change.removed;
    const std::size_t room = limit > staying ? limit - staying : 0;

    // Whole characters of the input that fit, without a trailing carriage return.
    std::size_t kept = 0;
    for (std::size_t pos = 0; pos < change.inserted.size();) {
        const std::size_t len = cp.charLength(change.inserted, pos);
        if (pos + len > room) break;
        pos += len;
        kept = pos;
    }
    while (kept > 0 && change.inserted[kept - 1] == '\r') --kept;

    RepairedText out;
    out.text.reserve(staying + kept);
    out.text.append(previous.substr(0, change.start));
    out.text.append(change.inserted.substr(0, kept));
    out.text.append(previous.substr(change.start + change.removed));
    out.caret = change.start + kept;
    // A text that was over the limit already (the limit shrank) is cut to it.
    if (out.text.size() > limit) {
        std::size_t cut = 0;
        while (cut < out.text.size() && cut + cp.charLength(out.text, cut) <= limit)
            cut += cp.charLength(out.text, cut);
        out.text.resize(cut);
        out.caret = std::min(out.caret, cut);
    }
    return out;
}

} // namespace wexftp::ui
