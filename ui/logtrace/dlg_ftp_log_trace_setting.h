// One log/trace transfer entry: the server the unit sends its log/trace
// results to, the destination folder on it, whether the file is deleted after
// a successful transfer, and whether the transfer control is enabled. OK
// checks the folder and stores the entry, switched on, into the selected
// unit's record; Cancel stores nothing.
#pragma once

#include "res/forms/log_trace_dialog.h"
#include "res/ids.h"
#include "ui/kit/seams/ui_seams.h"

#include <QDialog>

namespace wexftp {
class FtpClientSession;
}

namespace wexftp::ui {

class PathField;

class CDlgFtpLogTraceSetting : public QDialog {
    Q_OBJECT
public:
    // logId: 0..9 of the selected unit. readOnly: the entry is shown, every
    // control but Cancel is disabled and nothing is stored.
    CDlgFtpLogTraceSetting(FtpClientSession& session, const UiSeams& seams, int logId, bool readOnly,
                           QWidget* parent = nullptr);
    ~CDlgFtpLogTraceSetting() override;

    int logId() const { return logId_; }
    bool readOnly() const { return readOnly_; }

    void accept() override;

private:
    void createControls();
    void loadEntry();
    void applyServer();
    void store();

    FtpClientSession& session_;
    UiSeams seams_;
    int logId_;
    bool readOnly_;

    LogTraceDialogForm form_;
    PathField* folder_ = nullptr;
};

} // namespace wexftp::ui
