// Command line of the reference host.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace wexftp::demo {

struct DemoOptions {
    std::string library;     // empty: the library built beside the demo
    std::string projectFile; // empty: the built-in sample project
    std::string writeSample; // write the sample project here and stop
    std::optional<std::int32_t> unit;
    bool readOnly = false;
    bool letters = false;
    bool noWindow = false;
    bool altNotation = false;
    bool ftpServer = false; // serve the project's servers on this machine while the window runs
    bool help = false;
};

// args without the program name. nullopt with error for a bad command line.
std::optional<DemoOptions> parseDemoOptions(std::span<const std::string> args, std::string& error);
std::string demoUsage(std::string_view program);

} // namespace wexftp::demo
