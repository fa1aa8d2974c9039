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

// One use of the application: a window run, a test. Makes the application
// when needed. When a use ends, the library's own application is set to be
// destroyed, at unload or exit, before the Qt globals that the use created:
// the application's destructor still needs them. (ensureApplication() and the
// closing of the last window do the same.)
class ApplicationUse {
public:
    ApplicationUse();
    ~ApplicationUse();
    ApplicationUse(const ApplicationUse&) = delete;
    ApplicationUse& operator=(const ApplicationUse&) = delete;

    QApplication* application() const { return app_; }

private:
    QApplication* app_;
};

} // namespace wexftp::ui
