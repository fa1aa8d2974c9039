#include "ui/transfer/dlg_ftp_device_setting.h"

#include "device/counts.h"
#include "device/data_formats.h"
#include "device/device_kind.h"
#include "device/device_part.h"
#include "model/unit_param.h"
#include "rules/limits.h"
#include "text/send_file_name_text.h"
#include "text/transfer_text.h"
#include "ui/controls/wex_edit.h"
#include "ui/kit/control_lookup.h"
#include "ui/kit/field_focus.h"
#include "ui/kit/make_child.h"
#include "ui/kit/qt_text.h"
#include "ui/kit/rule_message_box.h"
#include "ui/kit/template_builder.h"
#include "ui/kit/up_down_control.h"
#include "ui/transfer/ftp_dev_combo_box.h"
#include "ui/transfer/ftp_dev_entry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace wexftp::ui {

namespace {

constexpr DevEntryControls kSendControls{cid::device_panel::kDeviceType, cid::device_panel::kDeviceNumber,
                                         cid::device_panel::kDeviceSpin, cid::device_panel::kDeviceLabelList,
                                         cid::device_panel::kDeviceUseLabel};
constexpr DevEntryControls kReferenceControls{
    cid::device_panel::kValueDeviceType, cid::device_panel::kValueDeviceNumber,
    cid::device_panel::kValueDeviceSpin, cid::device_panel::kValueDeviceLabelList,
    cid::device_panel::kValueDeviceUseLabel};

// The date and time boxes with their option bits, in the order of dateTime_.
constexpr std::array<std::pair<int, std::uint8_t>, 6> kDateTimeBoxes{
    {{cid::device_panel::kYear, FTP_NAME_YEAR},
     {cid::device_panel::kMonth, FTP_NAME_MONTH},
     {cid::device_panel::kDay, FTP_NAME_DAY},
     {cid::device_panel::kHour, FTP_NAME_HOUR},
     {cid::device_panel::kMinute, FTP_NAME_MINUTE},
     {cid::device_panel::kSecond, FTP_NAME_SECOND}}};

// Shown only for a send device that is not a bit device.
constexpr std::array kWordControls{cid::device_panel::kDataFormat, cid::device_panel::kWordCount,
                                   cid::device_panel::kWordCountSpin, cid::device_panel::kFormatLabel,
                                   cid::device_panel::kWordCountLabel};
// Enabled only while the device value goes into the name.
constexpr std::array kReferenceGroup{
    cid::device_panel::kValueDeviceLabel,     cid::device_panel::kValueDeviceType,
    cid::device_panel::kValueDeviceNumber,    cid::device_panel::kValueDeviceSpin,
    cid::device_panel::kValueDeviceLabelList, cid::device_panel::kValueDeviceUseLabel};

QString numberText(std::int64_t n) { return QString::number(n); }

// The closed list shows its selection whole: the template's width is kept
// unless the widest format name needs more (the space to its right is free).
void fitFormatNames(QComboBox& combo)
{
    int widest = 0;
    for (int code = 0; code <= 0xFF; ++code) {
        const std::string& name = dataFormatName(static_cast<std::uint8_t>(code));
        if (!name.empty()) widest = std::max(widest, combo.fontMetrics().horizontalAdvance(toQString(name)));
    }
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    const QSize needed =
        combo.style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(widest, combo.height()), &combo);
    if (needed.width() > combo.width()) combo.resize(needed.width(), combo.height());
}

} // namespace

// The panel's texts in the code page, kept while a DevicePart looks at them.
struct CDlgFtpDeviceSetting::PartTexts {
    std::string wordCount;
    std::string continuousCount;
    std::string sendFileName;
    device::DevicePart part;
};

CDlgFtpDeviceSetting::CDlgFtpDeviceSetting(const UiSeams& seams, QWidget* parent)
    : QWidget(parent), seams_(seams), send_(makeChild<CFtpDevEntry>(this, seams.host.services)),
      reference_(makeChild<CFtpDevEntry>(this, seams.host.services))
{
    if (!createControls()) return;
    const bool notation = seams_.host.deviceNotation != 0;
    if (!send_->Attach(this, kSendControls, notation, device::RowSet::Send) ||
        !reference_->Attach(this, kReferenceControls, notation, device::RowSet::Reference))
        return;
    connectControls();
    initialised_ = true;
}

CDlgFtpDeviceSetting::~CDlgFtpDeviceSetting() = default;

bool CDlgFtpDeviceSetting::createControls()
{
    if (!buildFromTemplate(kTemplateId, *this)) return false;
    dataFormat_ = control<QComboBox>(this, cid::device_panel::kDataFormat);
    wordCount_ = control<QLineEdit>(this, cid::device_panel::kWordCount);
    wordCountSpin_ = control<UpDownControl>(this, cid::device_panel::kWordCountSpin);
    continuousCount_ = control<QLineEdit>(this, cid::device_panel::kCount);
    continuousCountSpin_ = control<UpDownControl>(this, cid::device_panel::kCountSpin);
    sendFileName_ = control<QLineEdit>(this, cid::device_panel::kSendFileName);
    addDeviceValue_ = control<QCheckBox>(this, cid::device_panel::kAddDeviceValue);
    preview_ = control<QLineEdit>(this, cid::device_panel::kPreview);
    for (std::size_t i = 0; i < kDateTimeBoxes.size(); ++i)
        dateTime_[i] = control<QCheckBox>(this, kDateTimeBoxes[i].first);
    for (const QWidget* w : std::initializer_list<const QWidget*>{dataFormat_, wordCount_, wordCountSpin_,
                                                                  continuousCount_, continuousCountSpin_,
                                                                  sendFileName_, addDeviceValue_, preview_})
        if (w == nullptr) return false;
    for (const QCheckBox* box : dateTime_)
        if (box == nullptr) return false;
    fitFormatNames(*dataFormat_);
    return true;
}

void CDlgFtpDeviceSetting::connectControls()
{
    for (QCheckBox* box : dateTime_) connect(box, &QCheckBox::clicked, this, [this] { updatePreview(); });
    connect(sendFileName_, &QLineEdit::textChanged, this, [this] { updatePreview(); });
    connect(dataFormat_, &QComboBox::activated, this, [this] { onFormatChosen(); });
    connect(send_->typeCombo(), &QComboBox::activated, this, [this] { refreshType(false); });
    connect(send_->labelList(), &QComboBox::activated, this, [this] { refreshType(true); });
    connect(wordCount_, &QLineEdit::textChanged, this, [this] {
        if (initialised_) updateContinuousCount(false);
    });
    wordCountSpin_->setStepFilter([this](qint64 position, int& delta) {
        delta = device::wordCountStep(position, delta, selectedFormat(),
                                      device::deviceKind(seams_.host.services, send_->currentType()));
        return false;
    });
    connect(send_->numberBox(), &QLineEdit::textChanged, this, [this] {
        if (initialised_) refreshType(true);
    });
    connect(reference_->numberBox(), &QLineEdit::textChanged, this, [this] {
        if (initialised_) reference_->GetDevice();
    });
    connect(addDeviceValue_, &QCheckBox::clicked, this, [this] {
        enableReference();
        updatePreview();
    });
}

void CDlgFtpDeviceSetting::LoadFileNameOptions(const FtpFileTransSetting& e)
{
    if (!initialised_) return;
    addDeviceValue_->setChecked((e.fileNameOptions & FTP_NAME_DEVICE_VALUE) != 0);
    for (std::size_t i = 0; i < kDateTimeBoxes.size(); ++i)
        dateTime_[i]->setChecked((e.fileNameOptions & kDateTimeBoxes[i].second) != 0);
    if (auto* name = qobject_cast<CWexEdit*>(sendFileName_))
        name->setByteLimit(static_cast<int>(rules::kSendFileNameLimit));
    else
        sendFileName_->setMaxLength(static_cast<int>(rules::kSendFileNameLimit));
    continuousCountSpin_->setRange(device::kContinuousCountRange.lowest,
                                   device::kContinuousCountRange.highest);
}

void CDlgFtpDeviceSetting::LoadDevicePart(const FtpFileTransSetting& e)
{
    if (!initialised_) return;
    send_->SetDevice(e.deviceType, e.deviceNumber);
    const std::uint8_t type = send_->currentType();
    const bool bit = send_->IsBitDevice();
    // A stored format the list does not offer stays, as an extra item, until
    // the user picks another (a bit device stores format 0 whatever is shown).
    const device::FormatItems formats =
        device::formatItems(seams_.host.services.hasWordFormats(type), e.dataFormat, !bit);
    fillFormats(formats.codes, formats.selected, formats.hasExtra);
    wordCount_->setText(numberText(e.wordCount));
    updateWordCount(false);
    continuousCount_->setText(numberText(device::loadedContinuousCount(e.continuousCount)));
    updateContinuousCount(false);
    addDeviceValue_->setChecked((e.fileNameOptions & FTP_NAME_DEVICE_VALUE) != 0);
    reference_->SetDevice(e.referenceDeviceType, e.referenceDeviceNumber);
    enableReference();
    sendFileName_->setText(toQString(sendFileName(e)));
    updatePreview();
    refreshType(false);
}

void CDlgFtpDeviceSetting::fillFormats(std::span<const std::uint8_t> codes, std::size_t selected,
                                       bool hasExtra)
{
    const QSignalBlocker quiet(dataFormat_);
    dataFormat_->clear();
    for (const std::uint8_t code : codes)
        dataFormat_->addItem(toQString(device::formatItemText(code)), QVariant::fromValue<int>(code));
    if (!codes.empty()) dataFormat_->setCurrentIndex(static_cast<int>(selected));
    hasExtraFormat_ = hasExtra;
}

std::vector<std::uint8_t> CDlgFtpDeviceSetting::listedFormats() const
{
    std::vector<std::uint8_t> codes;
    for (int i = 0; i < dataFormat_->count(); ++i)
        codes.push_back(static_cast<std::uint8_t>(dataFormat_->itemData(i).toInt()));
    return codes;
}

std::optional<std::uint8_t> CDlgFtpDeviceSetting::selectedFormat() const
{
    if (dataFormat_ == nullptr || dataFormat_->currentIndex() < 0) return std::nullopt;
    return static_cast<std::uint8_t>(dataFormat_->currentData().toInt());
}

void CDlgFtpDeviceSetting::refillFormats(bool hasWordFormats)
{
    const std::vector<std::uint8_t> listed = listedFormats();
    if (!device::needsRefill(listed, hasWordFormats)) return;
    std::optional<std::size_t> oldSelected;
    if (dataFormat_->currentIndex() >= 0) oldSelected = static_cast<std::size_t>(dataFormat_->currentIndex());
    const auto offered = device::offeredFormats(hasWordFormats);
    fillFormats(offered, device::refillSelection(listed, oldSelected, offered), false);
    updateWordCount(false);
}

void CDlgFtpDeviceSetting::onFormatChosen()
{
    // A stored format the list does not offer goes once the user picks another.
    if (hasExtraFormat_ && dataFormat_->currentIndex() != dataFormat_->count() - 1) {
        const QSignalBlocker quiet(dataFormat_);
        dataFormat_->removeItem(dataFormat_->count() - 1);
        hasExtraFormat_ = false;
    }
    updateWordCount(true);
    updateContinuousCount(false);
}

void CDlgFtpDeviceSetting::updateWordCount(bool write)
{
    const device::CountRange range = device::wordCountRange(
        selectedFormat(), device::deviceKind(seams_.host.services, send_->currentType()));
    wordCountSpin_->setRange(range.lowest, range.highest);
    const std::int64_t clamped = device::clampedWordCount(toCodePage(wordCount_->text()), range);
    if (write) wordCount_->setText(numberText(clamped));
    wordCount_->setEnabled(range.lowest != range.highest);
}

void CDlgFtpDeviceSetting::updateContinuousCount(bool clamp)
{
    const std::uint8_t type = send_->currentType();
    const std::uint32_t number = send_->GetDevice().number;
    const auto limit = device::continuousCountLimit(toCodePage(wordCount_->text()), selectedFormat(),
                                                    device::deviceKind(seams_.host.services, type),
                                                    send_->GetDeviceRange(), number);
    if (!limit) return;
    if (clamp)
        continuousCount_->setText(
            numberText(device::clampedContinuousCount(toCodePage(continuousCount_->text()), *limit)));
    continuousCountSpin_->setEnabled(*limit != 1);
}

void CDlgFtpDeviceSetting::refreshType(bool clampContinuousCount)
{
    const std::uint8_t type = send_->currentType();
    refillFormats(seams_.host.services.hasWordFormats(type));
    const bool words = !send_->IsBitDevice();
    for (const int id : kWordControls)
        if (QWidget* w = findControl(this, id)) w->setVisible(words);
    updateWordCount(true);
    updateContinuousCount(clampContinuousCount);
}

void CDlgFtpDeviceSetting::enableReference()
{
    const bool on = addDeviceValue_->isChecked();
    for (const int id : kReferenceGroup)
        if (QWidget* w = findControl(this, id)) w->setEnabled(on);
}

std::uint8_t CDlgFtpDeviceSetting::fileNameOptions() const
{
    std::uint8_t options = addDeviceValue_->isChecked() ? FTP_NAME_DEVICE_VALUE : 0;
    for (std::size_t i = 0; i < kDateTimeBoxes.size(); ++i)
        if (dateTime_[i]->isChecked()) options |= kDateTimeBoxes[i].second;
    return options;
}

void CDlgFtpDeviceSetting::updatePreview()
{
    preview_->setText(
        toQString(sendFileNameText(toCodePage(sendFileName_->text()), fileNameOptions(), seams_.clock)));
}

std::string CDlgFtpDeviceSetting::previewText() const
{
    return preview_ ? toCodePage(preview_->text()) : std::string();
}

void CDlgFtpDeviceSetting::readPart(PartTexts& t)
{
    t.wordCount = toCodePage(wordCount_->text());
    t.continuousCount = toCodePage(continuousCount_->text());
    t.sendFileName = toCodePage(sendFileName_->text());
    t.part.send = send_->controls();
    t.part.reference = reference_->controls();
    t.part.dataFormat = selectedFormat();
    t.part.wordCountText = t.wordCount;
    t.part.continuousCountText = t.continuousCount;
    t.part.sendFileName = t.sendFileName;
    t.part.fileNameOptions = fileNameOptions();
}

QWidget* CDlgFtpDeviceSetting::controlOf(rules::Field field) const
{
    switch (field) {
    case rules::Field::SendDevice:
        return send_->numberControl();
    case rules::Field::ReferenceDevice:
        return reference_->numberControl();
    case rules::Field::WordCount:
        return wordCount_;
    case rules::Field::ContinuousCount:
        return continuousCount_;
    case rules::Field::SendFileName:
        return sendFileName_;
    default:
        return nullptr;
    }
}

std::optional<DevicePartRefusal> CDlgFtpDeviceSetting::findRefusal(std::string_view destinationFullPath)
{
    if (!initialised_) return std::nullopt;
    PartTexts texts;
    readPart(texts);
    const auto refusal = device::checkDevicePart(send_->logic(), reference_->logic(), texts.part,
                                                 destinationFullPath, previewText());
    if (!refusal) return std::nullopt;
    return DevicePartRefusal{*refusal, controlOf(refusal->focus)};
}

bool CDlgFtpDeviceSetting::CheckDevicePart(std::string_view destinationFullPath)
{
    const auto refused = findRefusal(destinationFullPath);
    if (!refused) return true;
    showRuleMessage(seams_.prompter, window(), refused->refusal.message);
    if (refused->focus != nullptr) focusField(*refused->focus);
    return false;
}

void CDlgFtpDeviceSetting::StoreDevicePart(FtpFileTransSetting& e)
{
    if (!initialised_) return;
    PartTexts texts;
    readPart(texts);
    device::storeDevicePart(e, send_->logic(), reference_->logic(), texts.part);
}

} // namespace wexftp::ui
