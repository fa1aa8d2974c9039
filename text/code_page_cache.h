// A value made from texts in the active code page (the string table, templates
// laid out from it), made again once the active code page changes.
#pragma once

#include "text/code_page.h"

#include <optional>

namespace wexftp {

template <class T> class CodePageCache {
public:
    // make() returns a new T; it runs on first use and after each code page change.
    template <class Make> const T& get(Make&& make)
    {
        const unsigned generation = activeCodePageGeneration();
        if (!value_ || generation_ != generation) {
            value_.reset();
            value_.emplace(make());
            generation_ = generation;
        }
        return *value_;
    }

private:
    std::optional<T> value_;
    unsigned generation_ = 0;
};

} // namespace wexftp
