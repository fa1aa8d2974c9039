/*
 * Runs a dialog's own event loop until it closes, returning its result.
 */
#include "ui/kit/seams/qt_modal_runner.h"

#include <QDialog>

namespace wexftp::ui {

int QtModalRunner::run(QDialog& dialog) { return dialog.exec(); }

} // namespace wexftp::ui
