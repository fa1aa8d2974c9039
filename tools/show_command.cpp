#include "tools/commands.h"
#include "tools/settings_image.h"
#include "tools/settings_text.h"

namespace wexftp::tools {

int runShow(const CommandArgs& args, Streams io)
{
    if (args.files.empty()) throw UsageError("show takes one or more settings files");
    // Every file is read before anything is printed, so that a bad one is not
    // mistaken for the end of a good one's text.
    std::vector<SettingsImage> images;
    for (const std::string& file : args.files) images.push_back(loadSettings(file));
    for (std::size_t i = 0; i < images.size(); ++i) {
        if (i) io.out << "\n";
        io.out << "== " << args.files[i] << "\n" << settingsText(images[i].record, systemClock());
    }
    return kExitOk;
}

} // namespace wexftp::tools
