/*
 * Ties an export to the exact bytes it was read from by their SHA-256. The digest goes into the
 * JSON as a member of its own, is checked and taken out again before the settings are used, and is
 * then compared with the file about to be overwritten.
 */
#include "tools/export_record.h"

#include "file/settings_file.h"
#include "tools/file_io.h"
#include "tools/hex.h"
#include "tools/sha256.h"
#include "tools/tool_error.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace wexftp::tools {
namespace {

constexpr std::string_view kSha256Key = "sha256";

bool isSha256Hex(const std::string& text) { return text.size() == 64 && fromHex(text).has_value(); }

} // namespace

Json withExportRecord(const Json& json, std::span<const std::uint8_t> fileBytes)
{
    // Last, so that the settings keep their lines whether it is there or not.
    Json out = json;
    out[std::string(kExportRecordKey)][std::string(kSha256Key)] = sha256Hex(fileBytes);
    return out;
}

std::optional<ExportRecord> takeExportRecord(Json& json)
{
    if (!json.is_object()) return std::nullopt;
    const std::string recordKey(kExportRecordKey);
    const auto found = json.find(recordKey);
    if (found == json.end()) return std::nullopt;
    ObjectReader r(*found, recordKey);
    const Json& digest = r.required(kSha256Key);
    if (!digest.is_string() || !isSha256Hex(digest.get_ref<const std::string&>()))
        throw FieldError(r.fieldPath(kSha256Key), "must be a SHA-256 as 64 hex digits");
    r.finish();
    // Copies the digest before the erase below, which destroys the member it refers to.
    ExportRecord record{digest.get<std::string>()};
    // Upper-case digits pass the check above, but refuseStaleOutput compares the digests as plain
    // strings, so the case is made uniform here.
    std::transform(record.sha256.begin(), record.sha256.end(), record.sha256.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    json.erase(found);
    return record;
}

void refuseStaleOutput(const std::string& output, const ExportRecord& record,
                       std::span<const std::uint8_t> newBytes)
{
    // Only a file that is there can be overwritten; anything else the write reports.
    std::error_code ec;
    // With ec given, a missing file or a failed query answers false instead of throwing, and the
    // comparison is skipped.
    if (!std::filesystem::is_regular_file(output, ec)) return;
    FileContents now;
    try {
        now = readFileCapped(output, kSettingsFileSize);
    } catch (const ToolError& e) {
        throw ToolError(std::string(e.what()) +
                        "; it cannot be compared with the file the export read, so nothing was written "
                        "(--force replaces it unchecked)");
    }
    // A file longer than a settings file is refused by its size, before any hashing.
    if (now.size > kSettingsFileSize) {
        fail(output, "is not the file the export read (that was a settings file with SHA-256 " +
                         record.sha256 + "); it is now " + sizeText(now, kSettingsFileSize) +
                         "; nothing was written (--force replaces it all the same)");
    }
    const std::string nowSha256 = sha256Hex(now.bytes);
    if (nowSha256 == record.sha256) return;
    // Lets the same import run twice: the first run changed the digest, but the file already holds
    // the new bytes. With both ends given, std::equal also answers false for different lengths.
    if (std::equal(now.bytes.begin(), now.bytes.end(), newBytes.begin(), newBytes.end())) return;
    fail(output, "has changed since the export was made, or is another file: the export read SHA-256 " +
                     record.sha256 + ", the file now has SHA-256 " + nowSha256 +
                     "; nothing was written (--force replaces it all the same)");
}

} // namespace wexftp::tools
