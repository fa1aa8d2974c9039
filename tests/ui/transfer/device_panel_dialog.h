// A small dialog around the device panel, as the file transfer dialog will
// hold it: it loads an entry, and OK checks the panel against a destination
// folder and stores it into the entry.
#pragma once

#include "WexFTPClient.h"
#include "ui/kit/seams/ui_seams.h"
#include "ui/transfer/dlg_ftp_device_setting.h"

#include <QDialog>
#include <string>

class QPushButton;

namespace wexftp::ui::test {

class DevicePanelDialog : public QDialog {
    Q_OBJECT
public:
    DevicePanelDialog(const UiSeams& seams, const FtpFileTransSetting& entry, std::string destinationFullPath,
                      QWidget* parent = nullptr);

    CDlgFtpDeviceSetting& panel() { return *panel_; }
    const FtpFileTransSetting& entry() const { return entry_; }
    QPushButton& okButton() { return *ok_; }

    void accept() override;

private:
    FtpFileTransSetting entry_;
    std::string destination_;
    CDlgFtpDeviceSetting* panel_;
    QPushButton* ok_;
};

} // namespace wexftp::ui::test
