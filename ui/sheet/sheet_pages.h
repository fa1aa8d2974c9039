// The three pages of the settings sheet and where they come from. Tests pass
// a factory of recording pages.
#pragma once

#include "ui/sheet/sheet_navigator.h"

#include <functional>

class QWidget;

namespace wexftp {
class FtpClientSession;
}

namespace wexftp::ui {

class CFtpPropertyPage;
struct UiSeams;

inline constexpr int kSheetPageCount = 3;

// Makes page index (0..2) as a child of parent; parent owns the result.
using SheetPageFactory =
    std::function<CFtpPropertyPage*(int index, FtpClientSession&, const UiSeams&, QWidget* parent)>;

// CPageFtpBasic, CPageFtpFileTrans and CPageFtpLogTrace.
SheetPageFactory standardPageFactory();

} // namespace wexftp::ui
