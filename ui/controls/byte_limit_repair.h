// The repair of a text that a change has made longer than its byte limit:
// the old text stays and as much of the new input as fits is kept, never
// splitting a double-byte character and never ending on a carriage return.
#pragma once

#include "text/code_page.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace wexftp::ui {

struct RepairedText {
    std::string text;
    std::size_t caret = 0; // byte position after the kept input
};

// previous: the last accepted text; changed: the text after the change, with
// the caret at byte caret. The result is never longer than limit. A plain insertion before the caret is
// recognised as such; any other change (a replaced selection, an input method rewriting the text) is taken as
// the difference between the two texts.
RepairedText repairOverLimit(const CodePage& cp, std::string_view previous, std::string_view changed,
                             std::size_t caret, std::size_t limit);

} // namespace wexftp::ui
