// Input files read whole with a size cap (a huge or endless input is refused
// instead of filling the memory); output files replaced in one step, so that a
// failure never leaves a partly written file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace wexftp::tools {

struct FileContents {
    std::vector<std::uint8_t> bytes; // at most maxSize + 1 bytes
    std::uint64_t size = 0;          // the whole file's size (regular files), else the bytes read
    bool sizeKnown = true;           // false: a stream longer than maxSize, its size unknown
};

// The file a path argument names. On Windows the arguments are UTF-8 (the
// program takes them as UTF-16), and the path is opened through the wide API
// from them; elsewhere the argument's bytes are the file name.
std::filesystem::path pathOf(const std::string& argument);

// path "-" reads standard input; a named pipe is read as cat reads it, a
// device is refused. Throws ToolError naming the file.
FileContents readFileCapped(const std::string& path, std::size_t maxSize);

// "N bytes long", or "longer than maxSize bytes" for a stream cut at the cap.
std::string sizeText(const FileContents& contents, std::size_t maxSize);

// The file is readable by its owner only when new (it holds passwords); an
// existing one keeps its mode, owner and group. Throws ToolError naming the
// file and the system's reason; the old file is then untouched.
void writeOutputFile(const std::string& path, std::span<const std::uint8_t> bytes);

// Refuses an output that is the input file itself, which the output would destroy.
void refuseOutputOverInput(const std::string& input, const std::string& output);

// The name messages use for path ("-" is standard input).
std::string shownName(const std::string& path);

} // namespace wexftp::tools
