// The single rules on path and name texts. Texts are code-page byte strings;
// every rule walks them character by character, so a trail byte is never taken
// for "/", "\", "*", "?" or any other single-byte character.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace wexftp::rules {

// True when the text holds neither "*" nor "?".
bool passesWildcardTest(std::string_view text);

// False when two c ("*" or "/") stand next to each other anywhere in the text.
bool passesDoubledTest(std::string_view text, char c);

enum class CharSet {
    Folder,       // space , " : ; < > = + |
    SendFileName, // \ space , " : ; < > = + / ? * |
};
bool passesForbiddenTest(std::string_view text, CharSet set);

struct Repaired {
    std::string text;
    bool changed = false;
};
// Every "\" becomes "/".
Repaired convertBackslashes(std::string_view text);
// All "/" at the start removed.
Repaired removeLeadingSlashes(std::string_view text);

// Whether the last character is "/".
bool endsWithSlash(std::string_view text);
// "/" appended unless the text is empty or already ends with "/".
std::string completeTrailingSlash(std::string_view text);
// All "/" at the end removed.
std::string_view trimTrailingSlashes(std::string_view text);

// After the last "/" (the whole path when it has none; empty when it ends with "/").
std::string_view fileNamePart(std::string_view path);
// Before the last "/" (empty when the path has none).
std::string_view folderPart(std::string_view path);

// True when the text is not empty and no character is one the memory card
// cannot store (fixed double-byte ranges, or a lead byte without its trail).
bool passesMemoryCardTest(std::string_view text);

// Whether root is a whole-character beginning of path.
bool liesBelow(std::string_view path, std::string_view root);
// The part of path after root ("" for the root without its trailing "/"), or
// nothing when path does not lie below root.
std::optional<std::string_view> partBelowRoot(std::string_view path, std::string_view root);
// What a path field holds after its root: the rest of path when it lies
// below root, nothing when it is the root without its trailing "/", else the
// whole path (a path kept from another root, or one
// shorter than the root, is shown as it is rather than cut in the wrong place).
std::string_view pathBelowRoot(std::string_view path, std::string_view root);

// The longest beginning of text of at most maxBytes that ends on a character
// boundary, so that cutting never leaves half a double-byte character.
std::string_view fitToBytes(std::string_view text, std::size_t maxBytes);

} // namespace wexftp::rules
