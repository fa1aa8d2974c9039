// A line edit that never holds a line break: pasted text keeps its first line,
// as a single-line edit of the platform takes it.
#pragma once

class QLineEdit;

namespace wexftp::ui {

void keepSingleLine(QLineEdit& edit);

} // namespace wexftp::ui
