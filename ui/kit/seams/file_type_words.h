// Qt's file dialog names a folder, a drive and an unknown kind of file with
// words its own Chinese translation lacks; this translator gives them.
#pragma once

#include <QTranslator>

namespace wexftp::ui {

class FileTypeWords final : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
};

} // namespace wexftp::ui
