// Names for screen readers and UI automation of the controls a template
// built. A control's name is what the user reads for it, without the
// mnemonic hint: "超时时间", not "超时时间(T)". The key stays exposed as the
// control's shortcut (Qt reads it from the text or the label's mnemonic), so
// a reader that says both does not say the key twice; every name follows
// this, buttons included.
//
// - A button, check box or radio button is named by its text.
// - A static text names the field (edit, combo box, grid) whose label it is:
//   its mnemonic's buddy, or the field right after it even without a mnemonic.
// - A group box names a field right after it that no static text names.
// - Where no text stands beside a field, the template gives the name
//   ("accessibleName", a string number); the static text right before such a
//   field becomes its description.
// - A template's "toolTip" (a string number) is the control's tooltip, and
//   its name when it has no text (an icon-only button).
#pragma once

#include <QString>
#include <vector>

class QWidget;

namespace wexftp::ui {

struct DialogTemplate;

// A control text as a name: the mnemonic hint "(&T)" and any '&' marker go,
// "&&" stays one '&'.
QString withoutMnemonic(const QString& text);

// Names made[i], the widget of tmpl.controls[i]; the mnemonic buddies are set.
void nameControls(const DialogTemplate& tmpl, const std::vector<QWidget*>& made);

} // namespace wexftp::ui
