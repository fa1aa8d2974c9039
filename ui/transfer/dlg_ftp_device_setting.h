// The device panel of the file transfer dialog: which devices a device PUT
// sends (send device, data format, word count, continuous count) and the name
// of the file it makes on the server (name, reference device value, date and
// time parts, with a live preview). Its two device entries ask the host about
// devices; the panel keeps the dependent controls consistent.
//
// For the dialog that hosts it, in this order on opening:
//   CDlgFtpDeviceSetting panel(seams, parent);   // notation: seams.host.deviceNotation
//   panel.LoadFileNameOptions(entry);
//   panel.LoadDevicePart(entry);
// and on OK, while the panel is shown:
//   if (!panel.CheckDevicePart(destinationFullPath)) return;  // box shown, focus set
//   panel.StoreDevicePart(entry);
// findRefusal() is the check without the box and the focus, for a dialog
// that shows every refusal through one path of its own.
#pragma once

#include "WexFTPClient.h"
#include "model/entry_flags.h"
#include "res/forms/device_panel.h"
#include "res/ids.h"
#include "rules/message.h"
#include "ui/kit/seams/ui_seams.h"
#include "ui/transfer/transfer_panel.h"

#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class QCheckBox;

namespace wexftp::ui {

class CFtpDevEntry;
class UpDownControl;

// A refusal of the device part and the control the user sees for its field.
struct DevicePartRefusal {
    rules::Refusal refusal;
    QWidget* focus = nullptr;
};

class CDlgFtpDeviceSetting : public QWidget, public TransferPanel {
    Q_OBJECT
public:
    explicit CDlgFtpDeviceSetting(const UiSeams& seams, QWidget* parent = nullptr);
    ~CDlgFtpDeviceSetting() override;

    void LoadFileNameOptions(const FtpFileTransSetting& e);
    void LoadDevicePart(const FtpFileTransSetting& e);
    // The whole panel from the entry: its file name options, then its device part.
    void loadEntry(const FtpFileTransSetting& entry) override;
    void storeEntry(FtpFileTransSetting& entry) override { StoreDevicePart(entry); }
    std::optional<rules::Refusal> checkEntry(const TransferCheck& check) override;
    QWidget* fieldControl(rules::Field field) const override { return controlOf(field); }
    QWidget& widget() override { return *this; }
    // destinationFullPath: code-page bytes, with its root.
    bool CheckDevicePart(std::string_view destinationFullPath);
    std::optional<DevicePartRefusal> findRefusal(std::string_view destinationFullPath);
    // Only after a successful check.
    void StoreDevicePart(FtpFileTransSetting& e);

    // The control the user sees for a field; nullptr for a field the panel lacks.
    QWidget* controlOf(rules::Field field) const;
    // The preview's text as the path check counts it (code page).
    std::string previewText() const;

    CFtpDevEntry& sendEntry() { return *send_; }
    CFtpDevEntry& referenceEntry() { return *reference_; }

private:
    struct PartTexts;

    void createControls();
    void connectControls();
    void fillFormats(std::span<const std::uint8_t> codes, std::size_t selected, bool hasExtra);
    std::vector<std::uint8_t> listedFormats() const;
    std::optional<std::uint8_t> selectedFormat() const;
    void refillFormats(bool hasWordFormats);
    void updateWordCount(bool write);
    void updateContinuousCount(bool clamp);
    void refreshType(bool clampContinuousCount);
    void enableReference();
    void updatePreview();
    FileNameOptions checkedNameOptions() const;
    void readPart(PartTexts& texts);
    void onFormatChosen();

    UiSeams seams_;
    DevicePanelForm form_;
    // The preview as the path check counts it: from the name's bytes.
    std::string previewBytes_;
    CFtpDevEntry* send_ = nullptr;
    CFtpDevEntry* reference_ = nullptr;
    bool hasExtraFormat_ = false;

    // Year, month, day, hour, minute, second: in the order of kNameStamps.
    std::array<QCheckBox*, 6> dateTime_{};
};

} // namespace wexftp::ui
