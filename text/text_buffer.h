// The bytes of a text being written piece by piece. An append is a room check
// and a copy, cheaper than std::string's for the many short pieces of the
// settings texts; clear() keeps the room, so one buffer serves many texts.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace wexftp {

class TextBuffer {
public:
    TextBuffer& operator+=(std::string_view s)
    {
        if (s.empty()) return *this;
        if (s.size() > capacity_ - size_) grow(s.size());
        copyBytes(data_.get() + size_, s.data(), s.size());
        size_ += s.size();
        return *this;
    }

    std::string_view view() const { return {data_.get(), size_}; }
    std::string str() const { return std::string(view()); }
    bool empty() const { return size_ == 0; }
    std::size_t size() const { return size_; }
    void clear() { size_ = 0; }

private:
    void grow(std::size_t more);

    // The pieces are mostly labels and values of a few dozen bytes, copied in
    // fixed-size moves rather than by a library call.
    static void copyBytes(char* to, const char* from, std::size_t n);

    std::unique_ptr<char[]> data_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

} // namespace wexftp
