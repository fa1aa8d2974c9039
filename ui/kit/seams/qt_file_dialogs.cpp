#include "ui/kit/seams/qt_file_dialogs.h"

#include "ui/kit/qt_text.h"

#include <QFileDialog>

namespace wexftp::ui {

namespace {

// Qt reads the patterns from the last parenthesis of a filter; a description
// that already ends with them is used as it is.
QString nameFilterOf(const FileDialogRequest& request)
{
    const QString description = toQString(request.filterDescription);
    const QString pattern = toQString(request.filterPattern);
    if (pattern.isEmpty()) return description;
    const QString tail = QLatin1Char('(') + pattern + QLatin1Char(')');
    if (description.endsWith(tail)) return description;
    if (description.isEmpty()) return pattern;
    return description + QLatin1Char(' ') + tail;
}

std::optional<std::filesystem::path> runFileDialog(QWidget* parent, const FileDialogRequest& request,
                                                   FileDialogKind kind)
{
    QFileDialog dialog(parent);
    configureFileDialog(dialog, request, kind);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty() || files.front().isEmpty()) return std::nullopt;
    // From UTF-16: UTF-8 bytes on Linux, as QFile::encodeName gives them, and
    // the wide name on Windows, where a narrow one would be the ANSI code page.
    return std::filesystem::path(files.front().toStdU16String());
}

} // namespace

void configureFileDialog(QFileDialog& dialog, const FileDialogRequest& request, FileDialogKind kind)
{
    const bool save = kind == FileDialogKind::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // The open dialog takes the name of a missing file too; the reader reports it.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(nameFilterOf(request));
    QString suffix = toQString(request.defaultExtension);
    if (suffix.startsWith(QLatin1Char('.'))) suffix.remove(0, 1);
    dialog.setDefaultSuffix(suffix);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(save && request.confirmOverwrite));
    dialog.setSizeGripEnabled(true);
    // Qt's own dialog speaks the language of the translators Qt has; a
    // desktop's dialog would speak the desktop's.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
}

std::optional<std::filesystem::path> QtFileDialogs::saveFileName(QWidget* parent,
                                                                 const FileDialogRequest& request)
{
    return runFileDialog(parent, request, FileDialogKind::Save);
}

std::optional<std::filesystem::path> QtFileDialogs::openFileName(QWidget* parent,
                                                                 const FileDialogRequest& request)
{
    return runFileDialog(parent, request, FileDialogKind::Open);
}

} // namespace wexftp::ui
