// One device entry of a dialog: the type combo, the number box with its
// spin, the label button and the label list that shows in the number box's
// place while the button is pressed. It drives those five controls; what a
// device is, how its number reads and which labels it has come from the host
// services through device::DeviceEntry.
//
// The entry handles its controls' events itself and is attached before the
// owner connects its own handlers, so the entry's run first.
#pragma once

#include "device/device_entry.h"
#include "device/device_types.h"

#include <QObject>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QIcon;
class QLineEdit;
class QPushButton;
class QWidget;

namespace wexftp::ui {

class CFtpDevComboBox;
class UpDownControl;

// Control numbers of one entry's five controls.
struct DevEntryControls {
    QComboBox* typeCombo = nullptr; // replaced by a CFtpDevComboBox in its place
    QLineEdit* numberBox = nullptr;
    UpDownControl* spin = nullptr;
    QComboBox* labelList = nullptr;
    QPushButton* labelButton = nullptr;
};

// What GetDevice answers: the current type, the number a read produced (0
// when none) and whether the read succeeded.
struct DevEntryDevice {
    bool ok = false;
    std::uint8_t type = 0;
    std::uint32_t number = 0;
};

class CFtpDevEntry : public QObject {
    Q_OBJECT
public:
    // Takes the five controls (the type combo is replaced by a CFtpDevComboBox
    // in its place) and shows the first type of the row set.
    CFtpDevEntry(const FtpHostServices& services, const DevEntryControls& taken, bool notation,
                 device::RowSet rowSet, QObject* parent = nullptr);
    ~CFtpDevEntry() override;

    // Shows a stored device. A type the row set does not list shows as an
    // extra item of this entry until the user picks another type.
    void SetDevice(std::uint8_t type, std::uint32_t number);
    DevEntryDevice GetDevice();
    bool CheckDevice();
    bool IsBitDevice() const;
    bool IsDoubleWordDevice() const;
    std::optional<DevRange> GetDeviceRange() const;

    // Handlers of the controls' events, called by the entry's own connections.
    void OnTypeChange();
    void OnLabelButton();
    void OnLabelSelect();
    void OnSpinDelta(std::int64_t steps);

    // The device text of the settings texts (empty while hostContext is -1).
    std::string MakeDeviceText(std::int32_t hostContext, std::uint8_t type, std::uint32_t number) const;

    // The current type code (0 before Attach).
    std::uint8_t currentType() const;
    bool labelShown() const;
    // The control the user sees in the number's place: the label list while
    // it is shown, else the number box.
    QWidget* numberControl() const;
    // What the controls hold, for the device part's check and store; valid
    // until the next call of a member.
    device::EntryControls controls();
    device::DeviceEntry& logic() { return logic_; }

    CFtpDevComboBox* typeCombo() const { return typeCombo_; }
    QLineEdit* numberBox() const { return numberBox_; }
    UpDownControl* spin() const { return spin_; }
    QComboBox* labelList() const { return labelList_; }
    QPushButton* labelButton() const { return labelButton_; }

signals:
    // The entry wrote the number box with the text it already held (a type
    // choice, a step at a range end, the label button's release): the owner
    // reacts as to a change of the text, which Qt does not signal then.
    void numberRewritten();

private:
    void fillTypes(std::uint8_t shown);
    void writeNumber(std::uint8_t type, std::uint32_t number);
    void writeBackRead();
    void updateRange(bool apply);
    std::vector<device::LabelItem> fillLabels();
    void showLabels(bool shown);

    const FtpHostServices& services_;
    device::DeviceEntry logic_;
    device::RowSet rowSet_ = device::RowSet::Send;
    bool hasExtraType_ = false;
    std::string numberText_;

    CFtpDevComboBox* typeCombo_ = nullptr;
    QLineEdit* numberBox_ = nullptr;
    UpDownControl* spin_ = nullptr;
    QComboBox* labelList_ = nullptr;
    QPushButton* labelButton_ = nullptr;
};

// The label button's icon, resource 21012, at 16 x 16.
QIcon labelButtonIcon();

} // namespace wexftp::ui
