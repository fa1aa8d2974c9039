// Plain UTF-8 texts of what the host holds: a project's settings, and the
// letters the library renders for its units.
#pragma once

#include "demo/client_library.h"
#include "demo/project.h"

#include <cstdint>
#include <string>

namespace wexftp::demo {

// Every unit with its configured servers, transfer and log/trace entries.
// Passwords are never shown.
std::string describeProject(const Project& project);

// The print and detail letters of every unit, through the letters exports;
// "not available" for a pair of exports the library does not offer.
std::string describeLetters(const ClientExports& exports, const Project& project, std::int32_t hostContext);

} // namespace wexftp::demo
