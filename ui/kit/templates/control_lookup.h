// Widgets made from templates carry their control number: the property
// "controlId" and the object name "c<number>". Code, tests and templates reach
// controls by these numbers.
#pragma once

#include <QWidget>

namespace wexftp::ui {

inline constexpr char kControlIdProperty[] = "controlId";

void tagControl(QWidget& widget, int id);
// The control number of widget, or kNoControlId.
int controlIdOf(const QObject& widget);

// The control numbered id below root: a direct child first, else the first
// one found deeper down (inside child panels). nullptr when there is none.
QWidget* findControl(const QWidget* root, int id);

// Puts the keyboard focus into the control numbered id below root, when there is one.
void focusControl(const QWidget& root, int id);

// The control numbered id as a T, or nullptr when it is missing or of another class.
template <class T> T* control(const QWidget* root, int id) { return dynamic_cast<T*>(findControl(root, id)); }

// Puts replacement in the place of the control numbered id (a placeholder):
// same parent, geometry, number, visibility, and stacking and tab position
// among its siblings; the placeholder is destroyed. Call it while the window
// is being built: the later siblings are re-added to their parent, which takes
// the keyboard focus from them. False, and nothing changed, when there is no
// such control.
bool replaceControl(QWidget* root, int id, QWidget& replacement);
// replaceControl for a form's placeholder member, which then points to replacement.
void replacePlaceholder(QWidget*& placeholder, QWidget& replacement);

// Re-adds widget to its parent so that it comes last in the tab and stacking
// order, as if it had just been made (for controls a window makes after its
// template's buttons). Geometry and visibility stay.
void moveToEnd(QWidget& widget);

} // namespace wexftp::ui
