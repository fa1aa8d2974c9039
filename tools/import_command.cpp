/*
 * Turns one JSON file into a settings file. The text is read under a size cap and parsed, its
 * export record is taken, and the rest is converted to a settings image. Saving comes last, so a
 * refusal at an earlier step leaves the output as it was.
 */
#include "tools/commands.h"
#include "tools/export_record.h"
#include "tools/file_io.h"
#include "tools/json_parse.h"
#include "tools/record_json.h"
#include "tools/tool_error.h"

namespace wexftp::tools {
namespace {

// Far more than any export; refuses a wrong file early.
constexpr std::size_t kMaxJsonSize = 4 * 1024 * 1024;

} // namespace

int runImport(const CommandArgs& args, Streams)
{
    if (args.files.size() != 1) throw UsageError("import takes one JSON file");
    if (!args.output) throw UsageError("import needs -o FILE.fcb");
    const std::string& input = args.files[0];
    refuseOutputOverInput(input, *args.output);
    const FileContents in = readFileCapped(input, kMaxJsonSize);
    // The reader keeps at most one byte past the cap: 4194304 bytes pass, 4194305 are refused.
    if (in.size > kMaxJsonSize)
        fail(shownName(input),
             "too large for a settings export (over " + std::to_string(kMaxJsonSize) + " bytes)");

    Json json = parseJson(in.bytes, shownName(input));
    SettingsImage image;
    std::optional<ExportRecord> exported;
    try {
        exported = takeExportRecord(json);
        image = settingsFromJson(json);
    } catch (const FieldError& e) {
        fail(shownName(input), e.what());
    }
    // Without an export record there is nothing to compare the output with, so the check is
    // skipped.
    if (exported && !args.force) refuseStaleOutput(*args.output, *exported, fileBytes(image));
    saveSettings(*args.output, image);
    return kExitOk;
}

} // namespace wexftp::tools
