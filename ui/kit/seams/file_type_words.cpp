/*
 * Answers for three words of Qt's file icon provider from the string table.
 */
#include "ui/kit/seams/file_type_words.h"

#include "res/ids.h"
#include "ui/kit/qt_text.h"

#include <cstring>
#include <utility>

namespace wexftp::ui {

QString FileTypeWords::translate(const char* context, const char* sourceText, const char*, int) const
{
    // The null QString returned here and at the end makes Qt ask the next installed translator;
    // strcmp needs both pointers non-null.
    if (context == nullptr || sourceText == nullptr || std::strcmp(context, "QAbstractFileIconProvider") != 0)
        return {};
    const std::pair<const char*, int> words[] = {
        {"Folder", sid::kFolderWord},
        {"Drive", sid::kDriveWord},
        {"Unknown", sid::kUnknownFileWord},
    };
    for (const auto& [english, id] : words) {
        if (std::strcmp(sourceText, english) == 0) return loadQString(id);
    }
    return {};
}

} // namespace wexftp::ui
