// The Qt application object of the library: the host's when it has one, else
// one the library makes on the calling thread and keeps until it is unloaded.
#pragma once

class QApplication;

namespace wexftp::ui {

// The widgets application to run windows in, or nullptr when the process has
// a non-widget application object (no window can be shown then). Also installs
// the CJK font fallback of the dialog templates.
QApplication* ensureApplication();
// True when the application object was made by the library.
bool ownsApplication();

} // namespace wexftp::ui
