// Any bytes as JSON for import: parsing and building the settings end in a
// file image or in the tool's own refusal, and an accepted image exports to
// JSON that imports to the same file again.
#include "tools/export_record.h"
#include "tools/json_parse.h"
#include "tools/record_json.h"
#include "tools/tool_error.h"

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

namespace {

using namespace wexftp::tools;

// As import reads it: the export's record taken out, then the settings.
SettingsImage imported(std::span<const std::uint8_t> text)
{
    Json json = parseJson(text, "fuzz.json");
    takeExportRecord(json);
    return settingsFromJson(json);
}

std::span<const std::uint8_t> bytesOf(const std::string& s)
{
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    SettingsImage image;
    try {
        image = imported({data, size});
    } catch (const ToolError&) {
        return 0;
    } catch (const FieldError&) {
        return 0;
    }
    // Anything thrown from here on is a fault: the export of an accepted image must import.
    const std::string text = withExportRecord(settingsToJson(image), fileBytes(image)).dump(2);
    const SettingsImage back = imported(bytesOf(text));
    if (fileBytes(back) != fileBytes(image)) std::abort();
    if (withExportRecord(settingsToJson(back), fileBytes(back)).dump(2) != text) std::abort();
    return 0;
}
