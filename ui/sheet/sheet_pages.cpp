#include "ui/sheet/sheet_pages.h"

#include "ui/kit/templates/make_child.h"
#include "ui/logtrace/page_ftp_log_trace.h"
#include "ui/server/page_ftp_basic.h"
#include "ui/transfer/page_ftp_file_trans.h"

namespace wexftp::ui {

SheetPageFactory standardPageFactory()
{
    return
        [](int index, FtpClientSession& session, const UiSeams& seams, QWidget* parent) -> CFtpPropertyPage* {
            switch (index) {
            case kServerPageIndex:
                return makeChild<CPageFtpBasic>(parent, session, seams);
            case kFileTransPageIndex:
                return makeChild<CPageFtpFileTrans>(parent, session, seams);
            case kLogTracePageIndex:
                return makeChild<CPageFtpLogTrace>(parent, session, seams);
            default:
                return nullptr;
            }
        };
}

} // namespace wexftp::ui
