#include "tools/commands.h"
#include "tools/export_record.h"
#include "tools/file_io.h"
#include "tools/record_json.h"

namespace wexftp::tools {

int runExport(const CommandArgs& args, Streams io)
{
    if (args.files.size() != 1) throw UsageError("export takes one settings file");
    if (args.output) refuseOutputOverInput(args.files[0], *args.output);
    const SettingsImage image = loadSettings(args.files[0]);
    // The image gives the file back byte for byte: its bytes are the ones read.
    const Json json = withExportRecord(settingsToJson(image), fileBytes(image));
    const std::string text = json.dump(2) + "\n";
    if (args.output) {
        writeOutputFile(*args.output,
                        std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    } else {
        io.out << text;
    }
    return kExitOk;
}

} // namespace wexftp::tools
