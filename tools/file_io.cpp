#include "tools/file_io.h"

#include "file/replace_file.h"
#include "tools/temp_file_signals.h"
#include "tools/tool_error.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace wexftp::tools {
namespace {

// The system's reason in a message's words; creating a file beside the target
// fails with ENOENT only when the folder is missing.
std::string reason(int error, bool creating)
{
    if (error == ENOENT && creating) return "no such folder";
    std::string text = std::strerror(error);
    // Lower-cased to read on after a colon: "No space left on device" becomes "no space left on
    // device".
    if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
}

} // namespace

std::filesystem::path pathOf(const std::string& argument)
{
    // A path of UTF-8 code units: converted to UTF-16 on Windows, taken byte for byte elsewhere.
    return std::filesystem::path(std::u8string(argument.begin(), argument.end()));
}

std::string shownName(const std::string& path) { return path == "-" ? "(standard input)" : path; }

std::string sizeText(const FileContents& contents, std::size_t maxSize)
{
    if (!contents.sizeKnown) return "longer than " + std::to_string(maxSize) + " bytes";
    return std::to_string(contents.size) + " bytes long";
}

void refuseOutputOverInput(const std::string& input, const std::string& output)
{
    std::error_code ec;
    if (input != "-" && std::filesystem::equivalent(pathOf(input), pathOf(output), ec))
        fail(output, "is the input file; give the output another name");
}

void writeOutputFile(const std::string& path, std::span<const std::uint8_t> bytes)
{
    switch (replaceFile(pathOf(path), bytes, &signalCleanup())) {
    case ReplaceResult::Ok:
        return;
    case ReplaceResult::OpenFailed:
        fail(path, "cannot write: " + reason(errno, true) + "; nothing was written");
    case ReplaceResult::BrokenLink:
        fail(path, errno == ELOOP ? "cannot write: the symbolic link leads in a loop; nothing was written"
                                  : "cannot write: the symbolic link names no file; nothing was written");
    case ReplaceResult::WriteFailed:
        fail(path, "writing failed: " + reason(errno, false) + "; the file was left as it was");
    }
}

} // namespace wexftp::tools
