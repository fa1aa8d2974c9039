// What the settings sheet offers its pages: moving the user to another page
// or control. A page gets it from CFtpPropertyPage::navigator().
#pragma once

namespace wexftp::ui {

class SheetNavigator {
public:
    virtual ~SheetNavigator() = default;
    // Makes page pageIndex (0 server, 1 file transfer, 2 log/trace) the active
    // page and puts the focus on its control controlId. Out-of-range pages and
    // unknown controls are ignored.
    virtual void requestPageSwitch(int pageIndex, int controlId) = 0;
    // Activates the server page and puts the cursor on the first data cell of
    // its grid, for pages that need a configured server first.
    virtual void showServerPage() = 0;
};

} // namespace wexftp::ui
