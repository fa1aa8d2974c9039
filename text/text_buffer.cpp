#include "text/text_buffer.h"

#include <algorithm>

namespace wexftp {

void TextBuffer::grow(std::size_t more)
{
    const std::size_t capacity = std::max({std::size_t{256}, 2 * capacity_, size_ + more});
    auto data = std::make_unique_for_overwrite<char[]>(capacity);
    if (size_ != 0) std::memcpy(data.get(), data_.get(), size_);
    data_ = std::move(data);
    capacity_ = capacity;
}

} // namespace wexftp
