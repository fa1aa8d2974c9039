// File transfer table page (page 1 of the settings sheet). For now an empty page; the
// table replaces it.
#pragma once

#include "res/ids.h"
#include "ui/sheet/empty_page.h"

namespace wexftp {
class FtpClientSession;
}

namespace wexftp::ui {

struct UiSeams;

class CPageFtpFileTrans : public CEmptyPage {
    Q_OBJECT
public:
    static constexpr int kTemplateId = tid::kFileTransferPage;

    CPageFtpFileTrans(FtpClientSession&, const UiSeams&, QWidget* parent = nullptr)
        : CEmptyPage(kTemplateId, parent)
    {
    }
};

} // namespace wexftp::ui
