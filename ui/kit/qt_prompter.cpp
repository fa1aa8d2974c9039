/*
 * Turns a message request into a QMessageBox, waits for the user and turns the pressed button back
 * into an answer. The mapping functions translate icon, button set and default button on the way
 * in, and show translates the result on the way out. A box left without a known button gets its
 * answer from closedAnswer.
 */
#include "ui/kit/qt_prompter.h"

#include "res/ids.h"
#include "ui/kit/qt_text.h"

#include <QMessageBox>

namespace wexftp::ui {

namespace {

constexpr int kApplicationNameId = sid::kAppName;

QMessageBox::Icon toQt(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::Warning:
        return QMessageBox::Warning;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButton toQt(MsgAnswer answer)
{
    switch (answer) {
    case MsgAnswer::Ok:
        return QMessageBox::Ok;
    case MsgAnswer::Yes:
        return QMessageBox::Yes;
    case MsgAnswer::No:
        return QMessageBox::No;
    case MsgAnswer::Cancel:
        return QMessageBox::Cancel;
    }
    return QMessageBox::NoButton;
}

QMessageBox::StandardButtons buttonsOf(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

} // namespace

MsgAnswer QtPrompter::show(QWidget* parent, const MessageBoxRequest& request)
{
    const QString title = request.title.empty() ? loadQString(kApplicationNameId) : toQString(request.title);
    QMessageBox box(toQt(request.icon), title, toQString(request.text), buttonsOf(request.buttons), parent);
    // Keeps Qt from guessing rich text: angle brackets in a message are shown as they are.
    box.setTextFormat(Qt::PlainText);
    const QMessageBox::StandardButton wanted = toQt(request.defaultButton);
    // A default that the box does not have is ignored: Cancel wanted on a YesNo box leaves the
    // choice to Qt.
    if (box.standardButtons() & wanted) box.setDefaultButton(wanted);
    box.exec();
    // With no clicked button this yields NoButton, which takes the default branch.
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Ok:
        return MsgAnswer::Ok;
    case QMessageBox::Yes:
        return MsgAnswer::Yes;
    case QMessageBox::No:
        return MsgAnswer::No;
    case QMessageBox::Cancel:
        return MsgAnswer::Cancel;
    default:
        break;
    }
    return closedAnswer(request.buttons);
}

} // namespace wexftp::ui
