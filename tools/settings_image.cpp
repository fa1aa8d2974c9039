/*
 * Converts between the bytes of a settings file and a record held with its heads. Loading decodes
 * the record and keeps the heads beside it; saving encodes the record and lays the kept heads over
 * the encoder's own.
 */
#include "tools/settings_image.h"

#include "model/unit_param.h"
#include "tools/file_io.h"
#include "tools/tool_error.h"

#include <algorithm>

namespace wexftp::tools {

SettingsImage defaultImage()
{
    SettingsImage image;
    image.record = defaultRecord();
    const SettingsFileBytes bytes = encodeSettingsFile(image.record);
    std::copy_n(bytes.begin(), image.heads.size(), image.heads.begin());
    return image;
}

SettingsFileBytes fileBytes(const SettingsImage& image)
{
    SettingsFileBytes bytes = encodeSettingsFile(image.record);
    // Has to follow the encoding, which writes heads of its own over the whole front part.
    std::copy(image.heads.begin(), image.heads.end(), bytes.begin());
    return bytes;
}

SettingsImage loadSettings(const std::string& path)
{
    const FileContents in = readFileCapped(path, kSettingsFileSize);
    // Checked before decoding, so that the decoder and the head copy below get a full-length
    // buffer.
    if (in.size != kSettingsFileSize)
        fail(path, "not a settings file: it is " + sizeText(in, kSettingsFileSize) + "; settings files are " +
                       std::to_string(kSettingsFileSize) + " bytes");
    SettingsImage image;
    const int result = decodeSettingsFile(in.bytes, image.record);
    if (result != kFileOk) fail(path, "not a settings file: its file head is not \"FCBFILE\", 1, 2");
    std::copy_n(in.bytes.begin(), image.heads.size(), image.heads.begin());
    return image;
}

void saveSettings(const std::string& path, const SettingsImage& image)
{
    writeOutputFile(path, fileBytes(image));
}

} // namespace wexftp::tools
