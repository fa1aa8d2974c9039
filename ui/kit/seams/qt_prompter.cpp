#include "ui/kit/seams/qt_prompter.h"

#include "res/ids.h"
#include "ui/kit/fixes/title_fit.h"
#include "ui/kit/qt_text.h"

#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <memory>

namespace wexftp::ui {

namespace {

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

// The buttons speak the window's language whatever translators the application has.
void setButtonTexts(QMessageBox& box)
{
    const std::pair<QMessageBox::StandardButton, int> texts[] = {
        {QMessageBox::Ok, sid::kOkButton},
        {QMessageBox::Cancel, sid::kCancelButton},
        {QMessageBox::Yes, sid::kYesButton},
        {QMessageBox::No, sid::kNoButton},
    };
    for (const auto& [which, id] : texts) {
        if (QAbstractButton* button = box.button(which)) button->setText(loadQString(id));
    }
}

// A message box is as narrow as its text, and the window manager cuts a longer title.
// A spacer the width the title needs keeps it whole.
void fitTitle(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr) return;
    const int width = titleBarWidth(box, box.windowTitle());
    auto spacer = std::make_unique<QSpacerItem>(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
    grid->addItem(spacer.release(), grid->rowCount(), 0, 1, grid->columnCount()); // owned by the layout
}

} // namespace

MsgAnswer QtPrompter::show(QWidget* parent, const MessageBoxRequest& request)
{
    const QString title = request.title.empty() ? loadQString(sid::kAppName) : toQString(request.title);
    QMessageBox box(toQt(request.icon), title, toQString(request.text), buttonsOf(request.buttons), parent);
    box.setTextFormat(Qt::PlainText);
    // Qt exposes the text as the box's value; a reader that reads only name
    // and description says it from the description.
    box.setAccessibleDescription(box.text());
    const QMessageBox::StandardButton wanted = toQt(request.defaultButton);
    if (box.standardButtons() & wanted) box.setDefaultButton(wanted);
    setButtonTexts(box);
    fitTitle(box);
    box.exec();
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
