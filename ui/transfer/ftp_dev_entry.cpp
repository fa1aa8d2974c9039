#include "ui/transfer/ftp_dev_entry.h"

#include "text/device_text.h"
#include "ui/kit/qt_text.h"
#include "ui/kit/templates/control_lookup.h"
#include "ui/kit/templates/embedded_pixmap.h"
#include "ui/kit/templates/make_child.h"
#include "ui/kit/templates/up_down_control.h"
#include "ui/transfer/ftp_dev_combo_box.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QIcon>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>
#include <string_view>

namespace wexftp::res {
std::string_view icon_21012();
}

namespace wexftp::ui {

namespace {

// Longest text the number box takes.
constexpr int kNumberBoxLength = 10;
constexpr int kIconSize = 16;

} // namespace

QIcon labelButtonIcon()
{
    const std::string_view png = res::icon_21012();
    QPixmap pixmap;
    // Data that does not load as PNG gives a null icon, so the button then simply has no picture.
    if (!pixmap.loadFromData(reinterpret_cast<const uchar*>(png.data()), static_cast<uint>(png.size()),
                             "PNG"))
        return {};
    return QIcon(pixmap.scaled(kIconSize, kIconSize));
}

CFtpDevEntry::CFtpDevEntry(const FtpHostServices& services, const DevEntryControls& taken, bool notation,
                           device::RowSet rowSet, QObject* parent)
    : QObject(parent), services_(services), logic_(services, notation), rowSet_(rowSet),
      numberBox_(taken.numberBox), spin_(taken.spin), labelList_(taken.labelList),
      labelButton_(taken.labelButton)
{
    QComboBox* typePlace = taken.typeCombo;
    auto* typeCombo = qobject_cast<CFtpDevComboBox*>(typePlace);
    if (typeCombo == nullptr) {
        typeCombo = makeChild<CFtpDevComboBox>(typePlace->parentWidget());
        typeCombo->setFont(typePlace->font());
        replaceControl(typePlace->parentWidget(), controlIdOf(*typePlace), *typeCombo);
    }
    typeCombo_ = typeCombo;

    numberBox_->setMaxLength(kNumberBoxLength);
    // The entry writes the number box itself; the spin only asks for steps.
    spin_->setWritesBuddy(false);
    spin_->setStepFilter([this](qint64, int& delta) {
        OnSpinDelta(delta);
        return true;
    });
    labelList_->setEditable(false);
    labelButton_->setCheckable(true);
    labelButton_->setIcon(labelButtonIcon());
    labelButton_->setIconSize(QSize(kIconSize, kIconSize));

    connect(typeCombo_, &QComboBox::activated, this, [this] { OnTypeChange(); });
    connect(labelButton_, &QPushButton::clicked, this, [this] { OnLabelButton(); });
    connect(labelList_, &QComboBox::activated, this, [this] { OnLabelSelect(); });

    fillTypes(device::rowSetTypes(rowSet_).front());
    updateRange(true);
    if (labelShown()) fillLabels();
    writeBackRead();
    fillLabels();
}

CFtpDevEntry::~CFtpDevEntry() = default;

void CFtpDevEntry::fillTypes(std::uint8_t shown)
{
    const device::TypeItems items = device::typeItems(rowSet_, shown);
    typeCombo_->fill(logic_, items.types, items.selected);
    hasExtraType_ = items.hasExtra;
}

std::uint8_t CFtpDevEntry::currentType() const
{
    return typeCombo_ ? typeCombo_->currentType().value_or(0) : 0;
}

bool CFtpDevEntry::labelShown() const { return labelButton_ != nullptr && labelButton_->isChecked(); }

QWidget* CFtpDevEntry::numberControl() const
{
    if (labelShown()) return labelList_;
    return numberBox_;
}

device::EntryControls CFtpDevEntry::controls()
{
    // The converted text is kept in a member so that it outlives this call; the next call
    // overwrites it.
    numberText_ = numberBox_ ? toCodePage(numberBox_->text()) : std::string();
    device::EntryControls c{currentType(), numberText_, labelShown(), std::nullopt};
    // Without a current item selectedLabel stays empty, which keeps "no label chosen" apart from a
    // label numbered 0.
    if (labelList_ != nullptr && labelList_->currentIndex() >= 0)
        c.selectedLabel = labelList_->currentData().toUInt();
    return c;
}

void CFtpDevEntry::writeNumber(std::uint8_t type, std::uint32_t number)
{
    const QString text = toQString(logic_.numberText(type, number));
    // Qt reports no change for the same text; the owner hears of the write all
    // the same, unless it silenced the box as for its own changes.
    if (numberBox_->text() == text) {
        if (!numberBox_->signalsBlocked()) emit numberRewritten();
        return;
    }
    numberBox_->setText(text);
}

// The box is rewritten even when the read fails, with whatever number the read then reports.
void CFtpDevEntry::writeBackRead()
{
    const DevEntryDevice read = GetDevice();
    writeNumber(read.type, read.number);
}

void CFtpDevEntry::updateRange(bool apply)
{
    const std::uint8_t type = currentType();
    const DevRange r = logic_.range(type);
    if (apply) writeNumber(type, logic_.clampRemembered(type));
    spin_->setRange(r.smallest, r.largest);
}

void CFtpDevEntry::SetDevice(std::uint8_t type, std::uint32_t number)
{
    updateRange(true);
    if (labelShown()) fillLabels();
    writeBackRead();
    // The type is selected before the number is written, so that the re-read
    // the new text causes reads it with the type it belongs to.
    fillTypes(type);
    writeNumber(type, number);
    GetDevice();
    fillLabels();
    updateRange(false);
}

DevEntryDevice CFtpDevEntry::GetDevice()
{
    const device::EntryControls c = controls();
    const device::DeviceRead read = logic_.read(c);
    return {read.ok, c.type, read.number()};
}

bool CFtpDevEntry::CheckDevice() { return GetDevice().ok; }

// This and the next two queries depend on the type code alone, not on the number, and ask about
// code 0 before Attach.
bool CFtpDevEntry::IsBitDevice() const { return services_.isBitDev(currentType()); }

bool CFtpDevEntry::IsDoubleWordDevice() const { return services_.isDoubleWordDev(currentType()); }

std::optional<DevRange> CFtpDevEntry::GetDeviceRange() const { return services_.devRange(currentType()); }

void CFtpDevEntry::OnTypeChange()
{
    // A stored type the row set does not list goes once the user picks another.
    if (hasExtraType_ && typeCombo_->currentIndex() != typeCombo_->count() - 1) fillTypes(currentType());
    updateRange(true);
    if (labelShown()) {
        showLabels(true);
        return;
    }
    const DevEntryDevice read = GetDevice();
    const std::uint8_t type = currentType();
    writeNumber(type, read.ok ? read.number : logic_.range(type).smallest);
}

void CFtpDevEntry::OnLabelButton() { showLabels(labelShown()); }

void CFtpDevEntry::showLabels(bool shown)
{
    if (shown) {
        const auto labels = fillLabels();
        labelList_->setCurrentIndex(-1);
        if (const auto remembered = logic_.rememberedLabel(labels))
            labelList_->setCurrentIndex(static_cast<int>(*remembered));
    } else {
        writeNumber(currentType(), logic_.remembered());
        updateRange(true);
    }
    const bool numberHadFocus = numberBox_->hasFocus() || labelList_->hasFocus();
    labelList_->setVisible(shown);
    numberBox_->setVisible(!shown);
    spin_->setVisible(!shown);
    // The focus stays in the number's place.
    if (numberHadFocus) numberControl()->setFocus(Qt::OtherFocusReason);
}

void CFtpDevEntry::OnLabelSelect() { GetDevice(); }

void CFtpDevEntry::OnSpinDelta(std::int64_t steps)
{
    const device::Device moved = logic_.spinTarget(controls(), steps);
    writeNumber(moved.type, moved.number);
}

std::vector<device::LabelItem> CFtpDevEntry::fillLabels()
{
    const QSignalBlocker quiet(labelList_);
    labelList_->clear();
    int widest = 0;
    const QFontMetrics metrics = labelList_->fontMetrics();
    std::vector<device::LabelItem> labels = logic_.labels(currentType());
    for (const device::LabelItem& label : labels) {
        const QString text = toQString(label.text);
        labelList_->addItem(text, QVariant::fromValue<uint>(label.number));
        widest = std::max(widest, metrics.horizontalAdvance(text));
    }
    labelList_->view()->setMinimumWidth(widest + metrics.averageCharWidth() * 2);
    return labels;
}

std::string CFtpDevEntry::MakeDeviceText(std::int32_t hostContext, std::uint8_t type,
                                         std::uint32_t number) const
{
    return std::string(makeDeviceText(services_, hostContext, type, number));
}

} // namespace wexftp::ui
