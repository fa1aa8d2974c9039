// The detail edit under an entry table shows its vertical scroll bar only when
// its text does not fit: when a line, the empty one after a final line end
// included, begins at or below the bottom of the visible text. A last line that
// is merely cut at the bottom still counts as fitting.
#pragma once

#include <QObject>

class QPlainTextEdit;

namespace wexftp::ui {

// True when every line of edit's text begins above the bottom of its viewport,
// measured with the view at its top (where the view is left afterwards).
bool detailTextFits(QPlainTextEdit& edit);

// Keeps edit's scroll bar in step with its text and size from now on; owned by edit.
void keepScrollBarToText(QPlainTextEdit& edit);

} // namespace wexftp::ui
