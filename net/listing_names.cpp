#include "net/listing_names.h"

#include <algorithm>

namespace wexftp::net {
namespace {

template <typename Visit> void forEachLine(std::string_view listing, Visit visit)
{
    // A bare CR ends a line too: no name read here holds a line end.
    while (!listing.empty()) {
        const std::size_t end = listing.find_first_of("\r\n");
        const std::string_view line = listing.substr(0, end);
        listing.remove_prefix(end == std::string_view::npos ? listing.size() : end + 1);
        if (!line.empty()) visit(line);
    }
}

bool isFileFact(std::string_view fact)
{
    constexpr std::string_view kFile = "type=file";
    return fact.size() == kFile.size() &&
           std::equal(fact.begin(), fact.end(), kFile.begin(), [](char a, char b) {
               return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
           });
}

} // namespace

std::vector<std::string> mlsdFileNames(std::string_view listing)
{
    std::vector<std::string> names;
    forEachLine(listing, [&names](std::string_view line) {
        // The facts end at the first space; the name is everything after it.
        const std::size_t space = line.find(' ');
        if (space == std::string_view::npos || space + 1 == line.size()) return;
        std::string_view facts = line.substr(0, space);
        bool file = false;
        while (!facts.empty()) {
            const std::size_t semicolon = facts.find(';');
            file = file || isFileFact(facts.substr(0, semicolon));
            facts.remove_prefix(semicolon == std::string_view::npos ? facts.size() : semicolon + 1);
        }
        if (file) names.emplace_back(line.substr(space + 1));
    });
    return names;
}

std::vector<std::string> nlstNames(std::string_view listing)
{
    std::vector<std::string> names;
    forEachLine(listing, [&names](std::string_view line) {
        const std::size_t slash = line.rfind('/');
        if (slash != std::string_view::npos) line.remove_prefix(slash + 1);
        if (!line.empty() && line != "." && line != "..") names.emplace_back(line);
    });
    return names;
}

} // namespace wexftp::net
