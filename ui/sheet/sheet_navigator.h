// What the settings sheet offers its pages: moving the user to another page
// or control. A page gets it from CFtpPropertyPage::navigator().
#pragma once

namespace wexftp::ui {

// The pages of the sheet, in tab order.
inline constexpr int kServerPageIndex = 0;
inline constexpr int kFileTransPageIndex = 1;
inline constexpr int kLogTracePageIndex = 2;

class SheetNavigator {
public:
    virtual ~SheetNavigator() = default;
    // Makes page pageIndex (one of the indexes above) the active
    // page and puts the focus on its control controlId. Out-of-range pages and
    // unknown controls are ignored.
    virtual void requestPageSwitch(int pageIndex, int controlId) = 0;
    // Activates the server page and puts the cursor on the first data cell of
    // its grid, for pages that need a configured server first.
    virtual void showServerPage() = 0;
};

} // namespace wexftp::ui
