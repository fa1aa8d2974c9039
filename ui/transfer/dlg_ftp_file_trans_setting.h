// One file transfer entry: the server, what is transferred (a file or device
// values) and in which direction, the destination folder, and the source file
// panel or the device panel for the chosen kind. OK checks the entry in a
// fixed order and stores it, rebuilt from the default entry and switched on,
// into the selected unit's record; Cancel stores nothing.
#pragma once

#include "res/forms/file_transfer_dialog.h"
#include "res/ids.h"
#include "ui/kit/seams/ui_seams.h"

#include "WexFTPClient.h"

#include <QDialog>
#include <QPoint>
#include <optional>
#include <string>

namespace wexftp {
class FtpClientSession;
}

namespace wexftp::rules {
enum class Field;
struct Refusal;
} // namespace wexftp::rules

namespace wexftp::ui {

class CDlgFtpDeviceSetting;
class CDlgFtpSourceFileSetting;
class PathField;
class TransferPanel;

class CDlgFtpFileTransSetting : public QDialog {
    Q_OBJECT
public:
    // The panel the dialog shows for its object and direction.
    enum class Panel { Source, Device };

    // transId: 0..9 of the selected unit. readOnly: the entry is shown, every
    // control but Cancel is disabled and nothing is stored. The device panel
    // takes the device notation from seams.host.
    CDlgFtpFileTransSetting(FtpClientSession& session, const UiSeams& seams, int transId, bool readOnly,
                            QWidget* parent = nullptr);
    ~CDlgFtpFileTransSetting() override;

    int transId() const { return transId_; }
    bool readOnly() const { return readOnly_; }
    Panel shownPanel() const { return panel_; }
    CDlgFtpSourceFileSetting& sourcePanel() const { return *source_; }
    CDlgFtpDeviceSetting& devicePanel() const { return *device_; }

    void accept() override;

private:
    void createControls();
    void connectControls();
    void loadEntry();
    void updatePathDisplays();
    void switchPanels();
    void fitHeightTo(const QWidget& panel);

    bool isGet() const;
    bool isDevice() const;
    // The root of the destination folder: the server's root directory for PUT, "/MMC/" for GET.
    std::string destinationRoot() const;
    std::string sourceRoot() const;
    std::string serverRoot() const;

    bool checkEntry();
    void refuse(const rules::Refusal& refusal);
    QWidget* controlOf(rules::Field field) const;
    void store();

    FtpClientSession& session_;
    UiSeams seams_;
    int transId_;
    bool readOnly_;

    FileTransferDialogForm form_;
    PathField* folder_ = nullptr;
    CDlgFtpSourceFileSetting* source_ = nullptr;
    CDlgFtpDeviceSetting* device_ = nullptr;
    // The one of them shown, which checks and stores its part of the entry.
    TransferPanel* inUse_ = nullptr;

    // What is shown now; nothing before the first switch.
    Panel panel_ = Panel::Source;
    std::optional<QPoint> panelPos_;
    // The smallest width, fixed the first time the height follows a panel.
    std::optional<int> minimumWidth_;
};

} // namespace wexftp::ui
