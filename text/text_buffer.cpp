#include "text/text_buffer.h"

#include <algorithm>

namespace wexftp {

// Fixed-size copies compile to plain moves: a piece is copied in overlapping 8-
// or 16-byte blocks that all lie inside [from, from + n).
void TextBuffer::copyBytes(char* to, const char* from, std::size_t n)
{
    if (n > 64) {
        std::memcpy(to, from, n);
    } else if (n >= 16) {
        for (std::size_t i = 0; i + 16 < n; i += 16) std::memcpy(to + i, from + i, 16);
        std::memcpy(to + n - 16, from + n - 16, 16);
    } else if (n >= 8) {
        std::memcpy(to, from, 8);
        std::memcpy(to + n - 8, from + n - 8, 8);
    } else if (n >= 4) {
        std::memcpy(to, from, 4);
        std::memcpy(to + n - 4, from + n - 4, 4);
    } else {
        for (std::size_t i = 0; i < n; ++i) to[i] = from[i];
    }
}

void TextBuffer::grow(std::size_t more)
{
    const std::size_t capacity = std::max({std::size_t{256}, 2 * capacity_, size_ + more});
    auto data = std::make_unique_for_overwrite<char[]>(capacity);
    if (size_ != 0) std::memcpy(data.get(), data_.get(), size_);
    data_ = std::move(data);
    capacity_ = capacity;
}

} // namespace wexftp
