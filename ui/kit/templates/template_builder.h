// Builds a dialog, page or panel from its template: every control becomes a
// child widget of the root at its pixel position in the template's font,
// tagged with its control number (ui/kit/templates/control_lookup.h).
#pragma once

#include "ui/kit/templates/dialog_template.h"
#include "ui/kit/templates/dialog_units.h"
#include "ui/kit/templates/template_library.h"

#include <vector>

class QWidget;

namespace wexftp::ui {

// Property of a combo box made from a template: its dropped-down height in pixels.
inline constexpr char kDroppedHeightProperty[] = "droppedHeight";

// Sets root's font to the template font, creates the controls in template
// order (which is their tab order), and sizes root to the template (client
// area). Controls with an anchor follow root's size from then on: they are
// placed at their template positions, then the anchors are applied once. A root that is a window also gets
// the caption and its frame: fixed size unless the template is sizable. Returns the dialog units of root's
// font.
//
// Kinds: static text (QLabel, its mnemonic goes to the next edit or combo),
// group box (QGroupBox), push button (QPushButton; control 1 is the default
// button when no button is marked so), check box (QCheckBox, or a checkable
// QPushButton when push-like), radio button (QRadioButton, one QButtonGroup
// from each group start; check boxes and radio buttons take their mnemonic at
// once, ui/kit/fixes/instant_mnemonic.h), edit (QLineEdit or its CFtpNumEdit/CWexEdit
// subclasses, QPlainTextEdit when multi-line), combo box (QComboBox), up-down
// (UpDownControl bound to the edit before it), grid (a plain QWidget
// placeholder for the page's grid, see replaceControl).
DialogUnits buildFromTemplate(const DialogTemplate& tmpl, QWidget& root);
// The same with a compiled-in template; false when the number is unknown.
bool buildFromTemplate(int templateId, QWidget& root);

// What buildControls made: the widget of each control, in template order.
struct BuiltControls {
    DialogUnits units;
    std::vector<QWidget*> widgets;
};
// buildFromTemplate, giving the widgets made.
BuiltControls buildControls(const DialogTemplate& tmpl, QWidget& root);

// Builds root from the compiled-in template of Form (a generated
// res/forms/<template>.h) and gives its typed controls. The forms are generated
// from the same files as the compiled-in templates, so each member is there and
// of its class (tested for every template).
template <class Form> Form buildForm(QWidget& root)
{
    return Form::from(buildControls(compiledTemplate(Form::kTemplateId), root).widgets);
}

} // namespace wexftp::ui
