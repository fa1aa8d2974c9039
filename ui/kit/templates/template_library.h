// The dialog templates compiled into the library, by dialog number.
#pragma once

#include "ui/kit/templates/dialog_template.h"

#include <string_view>
#include <vector>

namespace wexftp::ui {

// Numbers of every compiled-in template.
const std::vector<int>& dialogTemplateIds();
// The parsed template, or nullptr for an unknown number or a file that does
// not parse (see parseDialogTemplate on embeddedTemplateText for the reason).
const DialogTemplate* findDialogTemplate(int id);
// The parsed template of a generated number (tid::k…); its absence is a
// defect of the build, which stops the program.
const DialogTemplate& compiledTemplate(int id);
// The template file as compiled in; empty for an unknown number.
std::string_view embeddedTemplateText(int id);

} // namespace wexftp::ui
