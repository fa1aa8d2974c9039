// The connection values of one FTP server: time-out, retry count, retry
// interval with its unit, open mode and port number. OK checks them and
// stores them into the selected unit's record; Cancel stores nothing.
#pragma once

#include "ui/kit/ui_seams.h"

#include <QDialog>

class QComboBox;
class QLineEdit;

namespace wexftp {
class FtpClientSession;
}

namespace wexftp::ui {

class UpDownControl;

class CDlgFtpServerDetailSetting : public QDialog {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 21014;
    // Control numbers of dialog 21014.
    static constexpr int kTimeoutEditId = 21001;
    static constexpr int kRetryCountEditId = 21002;
    static constexpr int kRetryIntervalEditId = 21003;
    static constexpr int kTimeoutSpinId = 21004;
    static constexpr int kRetryCountSpinId = 21005;
    static constexpr int kRetryIntervalSpinId = 21006;
    static constexpr int kUnitComboId = 21007;
    static constexpr int kOpenModeComboId = 21098;
    static constexpr int kPortEditId = 21099;
    static constexpr int kPortSpinId = 21103;
    static constexpr int kOkId = 1;
    static constexpr int kCancelId = 2;

    // server: 0..3 of the selected unit. readOnly: the values are shown, every
    // control but Cancel is disabled and nothing is stored.
    CDlgFtpServerDetailSetting(FtpClientSession& session, const UiSeams& seams, int server, bool readOnly,
                               QWidget* parent = nullptr);
    ~CDlgFtpServerDetailSetting() override;

    int server() const { return server_; }
    bool readOnly() const { return readOnly_; }

    void accept() override;

private:
    bool createControls();
    void setUpControls();
    void loadValues();
    void applyUnit();
    void store();
    void lockForViewing();

    FtpClientSession& session_;
    UiSeams seams_;
    int server_;
    bool readOnly_;
    int lastUnit_ = 0;

    QLineEdit* timeoutEdit_ = nullptr;
    QLineEdit* retryCountEdit_ = nullptr;
    QLineEdit* retryIntervalEdit_ = nullptr;
    QLineEdit* portEdit_ = nullptr;
    UpDownControl* timeoutSpin_ = nullptr;
    UpDownControl* retryCountSpin_ = nullptr;
    UpDownControl* retryIntervalSpin_ = nullptr;
    UpDownControl* portSpin_ = nullptr;
    QComboBox* unitCombo_ = nullptr;
    QComboBox* openModeCombo_ = nullptr;
};

} // namespace wexftp::ui
