// Input files read whole with a size cap (a huge or endless input is refused
// instead of filling the memory); output files replaced in one step, so that a
// failure never leaves a partly written file.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace wexftp::tools {

struct FileContents {
    std::vector<std::uint8_t> bytes; // at most maxSize + 1 bytes
    std::uint64_t size = 0;          // the whole file's size (regular files), else the bytes read
};

// path "-" reads standard input. Throws ToolError naming the file.
FileContents readFileCapped(const std::string& path, std::size_t maxSize);

// Throws ToolError naming the file; the old file is then untouched.
void writeOutputFile(const std::string& path, std::span<const std::uint8_t> bytes);

// Refuses an output that is the input file itself, which the output would destroy.
void refuseOutputOverInput(const std::string& input, const std::string& output);

// The name messages use for path ("-" is standard input).
std::string shownName(const std::string& path);

} // namespace wexftp::tools
