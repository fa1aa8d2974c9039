/*
 * Stands in for the user while pictures are taken: message boxes and file dialogs are counted,
 * reported on stderr and answered as closed or cancelled. An expected dialog is shown, saved and
 * rejected, so the calling page carries on as after a cancel.
 */
#include "tools/screenshots/picture_seams.h"

#include "ui/kit/qt_text.h"

#include <QApplication>
#include <QDialog>
#include <QPixmap>
#include <cstdio>

namespace wexftp::screenshots {

bool savePicture(QWidget& widget, const std::filesystem::path& file)
{
    // Lets pending layout and paint events run first, so the picture shows the widget's settled
    // state.
    QApplication::processEvents();
    if (!widget.grab().save(QString::fromStdString(file.string()), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", file.c_str());
        return false;
    }
    std::printf("%s (%dx%d)\n", file.c_str(), widget.width(), widget.height());
    return true;
}

ui::MsgAnswer PicturePrompter::show(QWidget*, const ui::MessageBoxRequest& request)
{
    ++boxes;
    std::fprintf(stderr, "unexpected message box: %s\n", ui::toQString(request.text).toStdString().c_str());
    return ui::closedAnswer(request.buttons);
}

std::optional<std::filesystem::path> NoFileDialogs::saveFileName(QWidget*, const ui::FileDialogRequest&)
{
    ++dialogs;
    std::fprintf(stderr, "unexpected save dialog\n");
    return std::nullopt;
}

std::optional<std::filesystem::path> NoFileDialogs::openFileName(QWidget*, const ui::FileDialogRequest&)
{
    ++dialogs;
    std::fprintf(stderr, "unexpected open dialog\n");
    return std::nullopt;
}

int PictureModalRunner::run(QDialog& dialog)
{
    if (nextFile.empty()) {
        ++faults;
        std::fprintf(stderr, "unexpected dialog: %s\n", dialog.windowTitle().toStdString().c_str());
        return QDialog::Rejected;
    }
    dialog.show();
    if (savePicture(dialog, nextFile))
        ++saved;
    else
        ++faults;
    // A file name serves one dialog, whether or not saving worked. A second dialog without a new
    // name is then counted as a fault.
    nextFile.clear();
    dialog.hide();
    return QDialog::Rejected;
}

} // namespace wexftp::screenshots
