// Check boxes and radio buttons whose text the template width cuts: Qt's
// indicator and its gap to the text are wider than the platform's the
// templates were laid out for, so such a button takes the free room to its
// right, up to the next control on its line or the edge of its group.
// One-line static texts do the same where the face is wider than the one the
// templates were laid out for (Wine's is a pixel taller and wider).
#pragma once

class QAbstractButton;
class QLabel;
class QWidget;

namespace wexftp::ui {

// Indicator, gap and text: the width the button's text needs to show whole.
int textFitWidth(const QAbstractButton& button);
// Widens every check box and radio button below root that needs it, as far as
// the room to its right allows.
void widenCutButtons(QWidget& root);

// The width a static's text needs on one line.
int textFitWidth(const QLabel& label);
// Widens every static below root whose box holds one line and cuts its text
// (the part that wraps to a second line is out of sight), as far as the room
// to its right allows.
void widenCutLabels(QWidget& root);

} // namespace wexftp::ui
