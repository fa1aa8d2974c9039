// The edit classes a template can name ("class": "CFtpNumEdit", "CWexEdit"),
// made by the builder through the maker each class registers: ui/controls
// registers its own from its headers, so ui/kit knows none of them.
#pragma once

#include "ui/kit/templates/dialog_template.h"

class QLineEdit;
class QWidget;

namespace wexftp::ui {

using EditMaker = QLineEdit* (*)(QWidget& parent);

// Registers the maker of cls; true, for an inline variable to hold.
bool registerEditClass(EditClass cls, EditMaker make);
// An edit of class cls below parent: a plain QLineEdit for EditClass::Plain or
// for a class no one registered.
QLineEdit* makeEdit(EditClass cls, QWidget& parent);

} // namespace wexftp::ui
