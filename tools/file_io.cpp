#include "tools/file_io.h"

#include "file/replace_file.h"
#include "tools/tool_error.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace wexftp::tools {
namespace {

struct CloseFile {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

} // namespace

std::string shownName(const std::string& path) { return path == "-" ? "(standard input)" : path; }

FileContents readFileCapped(const std::string& path, std::size_t maxSize)
{
    const std::string shown = shownName(path);
    const int fd = path == "-" ? ::dup(STDIN_FILENO) : ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) fail(shown, std::string("cannot open: ") + std::strerror(errno));
    File file(::fdopen(fd, "rb"));
    if (!file) {
        ::close(fd);
        fail(shown, std::string("cannot open: ") + std::strerror(errno));
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) fail(shown, std::string("cannot read: ") + std::strerror(errno));
    if (S_ISDIR(st.st_mode)) fail(shown, "is a directory, not a file");

    FileContents out;
    std::uint8_t chunk[16384];
    while (out.bytes.size() <= maxSize) {
        const std::size_t n = std::fread(chunk, 1, sizeof chunk, file.get());
        const std::size_t keep = std::min(n, maxSize + 1 - out.bytes.size());
        out.bytes.insert(out.bytes.end(), chunk, chunk + keep);
        if (n < sizeof chunk) break;
    }
    if (std::ferror(file.get())) fail(shown, std::string("cannot read: ") + std::strerror(errno));
    out.size = S_ISREG(st.st_mode) ? static_cast<std::uint64_t>(st.st_size) : out.bytes.size();
    if (out.size < out.bytes.size()) out.size = out.bytes.size(); // grew while being read
    return out;
}

void refuseOutputOverInput(const std::string& input, const std::string& output)
{
    std::error_code ec;
    if (input != "-" && std::filesystem::equivalent(input, output, ec))
        fail(output, "is the input file; give the output another name");
}

void writeOutputFile(const std::string& path, std::span<const std::uint8_t> bytes)
{
    switch (replaceFile(path, bytes)) {
    case ReplaceResult::Ok:
        return;
    case ReplaceResult::OpenFailed:
        fail(path, "cannot write: the folder takes no new file, or the file is not a writable regular file");
    case ReplaceResult::WriteFailed:
        fail(path, "writing failed; the file was left as it was");
    }
}

} // namespace wexftp::tools
