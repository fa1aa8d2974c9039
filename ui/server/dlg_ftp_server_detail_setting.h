// The connection values of one FTP server: time-out, retry count, retry
// interval with its unit, open mode and port number. OK checks them and
// stores them into the selected unit's record; Cancel stores nothing.
#pragma once

#include "res/forms/server_detail_dialog.h"
#include "res/ids.h"
#include "rules/message.h"
#include "ui/kit/seams/ui_seams.h"

#include <QDialog>
#include <optional>

namespace wexftp {
class FtpClientSession;
}

namespace wexftp::ui {

class UpDownControl;

class CDlgFtpServerDetailSetting : public QDialog {
    Q_OBJECT
public:
    // Control numbers of the dialog's template.

    // The control that holds a field a rule refused; kNoControlId for a
    // field this dialog does not show.

    // server: 0..3 of the selected unit. readOnly: the values are shown, every
    // control but Cancel is disabled and nothing is stored.
    CDlgFtpServerDetailSetting(FtpClientSession& session, const UiSeams& seams, int server, bool readOnly,
                               QWidget* parent = nullptr);
    ~CDlgFtpServerDetailSetting() override;

    int server() const { return server_; }
    bool readOnly() const { return readOnly_; }

    void accept() override;

private:
    // The edit that holds field, or nullptr.
    QWidget* controlOf(rules::Field field) const;
    void setUpControls();
    void loadValues();
    void applyUnit();
    // False when the user wants to choose what the combos could not show.
    bool confirmReplacedValues();
    void store();

    FtpClientSession& session_;
    UiSeams seams_;
    int server_;
    bool readOnly_;
    int lastUnit_ = 0;
    // Stored bytes no combo item stands for, until the user chooses an item.
    std::optional<int> unknownUnit_;
    std::optional<int> unknownOpenMode_;

    ServerDetailDialogForm form_;
};

} // namespace wexftp::ui
