/*
 * Keeps two widgets in step: the edit holds the bytes below the root, the display shows the root
 * and those bytes together. Changes to root or text end in updateDisplay. Set the root before
 * loading, since load cuts the current root off the stored path.
 */
#include "ui/entry/path_field.h"

#include "rules/path_text.h"
#include "ui/controls/code_page_edit.h"
#include "ui/kit/fixes/field_focus.h"
#include "ui/kit/qt_text.h"

#include <QLineEdit>

namespace wexftp::ui {

QString serverPathDisplay(std::string_view fullPath) { return QStringLiteral("~") + toQString(fullPath); }

PathField::PathField(CodePageEdit& edit, QLineEdit& display, QObject* parent)
    : QObject(parent), edit_(edit), display_(display)
{
    connect(&edit_, &CodePageEdit::textAccepted, this, [this] { updateDisplay(); });
}

void PathField::setRoot(std::string_view root, bool serverSide)
{
    root_ = root;
    serverSide_ = serverSide;
    updateDisplay();
}

void PathField::load(std::string_view storedPath)
{
    edit_.setBytes(rules::pathBelowRoot(storedPath, root_));
    updateDisplay();
}

std::string PathField::typed() const { return edit_.bytes(); }

void PathField::setTyped(std::string_view text)
{
    if (text != edit_.bytes()) edit_.setBytes(text);
    updateDisplay();
}

void PathField::focusEdit() { focusField(edit_); }

// No separator is added: root "/data/" and typed "log/a.txt" give "/data/log/a.txt".
std::string PathField::fullPath() const { return root_ + typed(); }

void PathField::updateDisplay()
{
    const std::string path = fullPath();
    display_.setText(serverSide_ ? serverPathDisplay(path) : toQString(path));
}

} // namespace wexftp::ui
