// Check boxes and radio buttons whose text the template width cuts: Qt's
// indicator and its gap to the text are wider than the platform's the
// templates were laid out for, so such a button takes the free room to its
// right, up to the next control on its line or the edge of its group.
#pragma once

class QAbstractButton;
class QWidget;

namespace wexftp::ui {

// Indicator, gap and text: the width the button's text needs to show whole.
int textFitWidth(const QAbstractButton& button);
// Widens every check box and radio button below root that needs it, as far as
// the room to its right allows.
void widenCutButtons(QWidget& root);

} // namespace wexftp::ui
