// wexftp-settings on Windows. The arguments come as UTF-16 (a narrow main
// would get the ANSI code page, which cannot hold every file name) and are
// handed to the commands as UTF-8, which the tool's paths are opened from
// through the wide API. Output is UTF-8: to a console it goes through
// WriteConsoleW, to a pipe or a file as UTF-8 bytes.
#include "tools/commands.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

namespace {

std::string utf8Of(const wchar_t* text)
{
    const int length = static_cast<int>(std::wcslen(text));
    if (length == 0) return std::string();
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(std::max(size, 0)), '\0');
    if (size > 0) WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), size, nullptr, nullptr);
    return out;
}

// The bytes of text that end on a whole UTF-8 character; a character cut by
// the buffer's end waits for the next write, so the console gets no half of it.
std::size_t wholeCharacters(const char* text, std::size_t size)
{
    for (std::size_t back = 1; back <= std::min<std::size_t>(size, 4); ++back) {
        const auto byte = static_cast<unsigned char>(text[size - back]);
        if ((byte & 0xC0) == 0x80) continue; // a trail byte: look further back
        const std::size_t length = byte < 0x80    ? 1
                                   : byte >= 0xF0 ? 4
                                   : byte >= 0xE0 ? 3
                                   : byte >= 0xC0 ? 2
                                                  : 1;
        return length > back ? size - back : size;
    }
    return size;
}

// One standard handle as a stream buffer: a console is written as UTF-16,
// anything else takes the bytes as they are.
class StandardHandleBuffer : public std::streambuf {
public:
    explicit StandardHandleBuffer(DWORD which) : handle_(GetStdHandle(which))
    {
        DWORD mode = 0;
        console_ =
            handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE && GetConsoleMode(handle_, &mode) != 0;
        setp(buffer_, buffer_ + sizeof buffer_);
    }
    ~StandardHandleBuffer() override { sync(); }
    StandardHandleBuffer(const StandardHandleBuffer&) = delete;
    StandardHandleBuffer& operator=(const StandardHandleBuffer&) = delete;

protected:
    int_type overflow(int_type c) override
    {
        if (!drain(false)) return traits_type::eof();
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
        return c;
    }
    int sync() override { return drain(true) ? 0 : -1; }

private:
    bool drain(bool all)
    {
        const auto size = static_cast<std::size_t>(pptr() - pbase());
        const std::size_t ready = console_ && !all ? wholeCharacters(pbase(), size) : size;
        const bool ok = console_ ? toConsole(pbase(), ready) : toFile(pbase(), ready);
        std::memmove(buffer_, buffer_ + ready, size - ready);
        setp(buffer_, buffer_ + sizeof buffer_);
        pbump(static_cast<int>(size - ready));
        return ok;
    }

    bool toConsole(const char* text, std::size_t size)
    {
        if (size == 0) return true;
        const int length = static_cast<int>(size);
        const int wide = MultiByteToWideChar(CP_UTF8, 0, text, length, nullptr, 0);
        if (wide <= 0) return false;
        std::vector<wchar_t> utf16(static_cast<std::size_t>(wide));
        MultiByteToWideChar(CP_UTF8, 0, text, length, utf16.data(), wide);
        for (std::size_t done = 0; done < utf16.size();) {
            DWORD written = 0;
            if (!WriteConsoleW(handle_, utf16.data() + done, static_cast<DWORD>(utf16.size() - done),
                               &written, nullptr) ||
                written == 0)
                return false;
            done += written;
        }
        return true;
    }

    bool toFile(const char* bytes, std::size_t size)
    {
        for (std::size_t done = 0; done < size;) {
            DWORD written = 0;
            if (!WriteFile(handle_, bytes + done, static_cast<DWORD>(size - done), &written, nullptr) ||
                written == 0)
                return false;
            done += written;
        }
        return true;
    }

    HANDLE handle_;
    bool console_ = false;
    char buffer_[4096];
};

} // namespace

int wmain(int argc, wchar_t** argv)
{
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.push_back(utf8Of(argv[i]));
    StandardHandleBuffer outBuffer(STD_OUTPUT_HANDLE);
    StandardHandleBuffer errBuffer(STD_ERROR_HANDLE);
    std::ostream out(&outBuffer);
    std::ostream err(&errBuffer);
    const int status = wexftp::tools::runTool(args, {out, err});
    out.flush();
    // Output that could not be written (a full disk, a closed pipe) is an error too.
    if (!out) {
        err << "wexftp-settings: cannot write to standard output\n";
        err.flush();
        return wexftp::tools::kExitError;
    }
    err.flush();
    return status;
}
