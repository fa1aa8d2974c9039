/*
 * Tells the grid's key handling whether a press is Enter, from the main keys or the keypad,
 * together with Ctrl, Shift or both.
 */
#include "ui/grid/ftp_server_grid.h"

#include <QKeyEvent>

namespace wexftp::ui {

CFtpServerGrid::CFtpServerGrid(int controlId, QWidget* parent) : CVSFlexGrid(controlId, parent) {}

bool CFtpServerGrid::PreTranslateKeyPress(const QKeyEvent& event)
{
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    return enter && (event.modifiers() & (Qt::ControlModifier | Qt::ShiftModifier));
}

} // namespace wexftp::ui
