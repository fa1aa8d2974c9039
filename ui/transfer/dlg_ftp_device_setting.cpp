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
#include "ui/kit/fixes/field_focus.h"
#include "ui/kit/qt_text.h"
#include "ui/kit/seams/rule_message_box.h"
#include "ui/kit/templates/control_lookup.h"
#include "ui/kit/templates/make_child.h"
#include "ui/kit/templates/template_builder.h"
#include "ui/kit/templates/up_down_control.h"
#include "ui/transfer/ftp_dev_combo_box.h"
#include "ui/transfer/ftp_dev_entry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace wexftp::ui {

namespace {

QString numberText(std::int64_t n) { return QString::number(n); }

// The closed list shows its selection whole: the template's width is kept
// unless the widest format name needs more (the space to its right is free).
void fitFormatNames(QComboBox& combo)
{
    // Every possible code is tried, and a code with an empty name is passed over.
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
    : QWidget(parent), seams_(seams), form_(buildForm<DevicePanelForm>(*this))
{
    createControls();
    const bool notation = seams_.host.deviceNotation != 0;
    send_ = makeChild<CFtpDevEntry>(this, seams.host.services,
                                    DevEntryControls{form_.deviceType, form_.deviceNumber, form_.deviceSpin,
                                                     form_.deviceLabelList, form_.deviceUseLabel},
                                    notation, device::RowSet::Send);
    reference_ = makeChild<CFtpDevEntry>(this, seams.host.services,
                                         DevEntryControls{form_.valueDeviceType, form_.valueDeviceNumber,
                                                          form_.valueDeviceSpin, form_.valueDeviceLabelList,
                                                          form_.valueDeviceUseLabel},
                                         notation, device::RowSet::Reference);
    // The entries put their own type combos in the place of the template's.
    form_.deviceType = send_->typeCombo();
    form_.valueDeviceType = reference_->typeCombo();
    connectControls();
}

CDlgFtpDeviceSetting::~CDlgFtpDeviceSetting() = default;

void CDlgFtpDeviceSetting::createControls()
{
    dateTime_ = {form_.year, form_.month, form_.day, form_.hour, form_.minute, form_.second};
    fitFormatNames(*form_.dataFormat);
}

void CDlgFtpDeviceSetting::connectControls()
{
    for (QCheckBox* box : dateTime_) connect(box, &QCheckBox::clicked, this, [this] { updatePreview(); });
    connect(form_.sendFileName, &QLineEdit::textChanged, this, [this] { updatePreview(); });
    connect(form_.dataFormat, &QComboBox::activated, this, [this] { onFormatChosen(); });
    connect(send_->typeCombo(), &QComboBox::activated, this, [this] { refreshType(false); });
    connect(send_->labelList(), &QComboBox::activated, this, [this] { refreshType(true); });
    connect(form_.wordCount, &QLineEdit::textChanged, this, [this] { updateContinuousCount(false); });
    form_.wordCountSpin->setStepFilter([this](qint64 position, int& delta) {
        delta = device::wordCountStep(position, delta, selectedFormat(),
                                      device::deviceKind(seams_.host.services, send_->currentType()));
        return false;
    });
    // Every write of a number box counts, also one that left its text as it was.
    const auto sendNumberChanged = [this] { refreshType(true); };
    connect(send_->numberBox(), &QLineEdit::textChanged, this, sendNumberChanged);
    connect(send_, &CFtpDevEntry::numberRewritten, this, sendNumberChanged);
    const auto referenceNumberChanged = [this] { reference_->GetDevice(); };
    connect(reference_->numberBox(), &QLineEdit::textChanged, this, referenceNumberChanged);
    connect(reference_, &CFtpDevEntry::numberRewritten, this, referenceNumberChanged);
    connect(form_.addDeviceValue, &QCheckBox::clicked, this, [this] {
        enableReference();
        updatePreview();
    });
}

void CDlgFtpDeviceSetting::LoadFileNameOptions(const FtpFileTransSetting& e)
{
    const FileNameOptions options = fileNameOptions(e);
    form_.addDeviceValue->setChecked(options.deviceValue());
    for (std::size_t i = 0; i < kNameStamps.size(); ++i)
        dateTime_[i]->setChecked(options.stamps(kNameStamps[i]));
    form_.sendFileName->setByteLimit(static_cast<int>(rules::kSendFileNameLimit));
    form_.countSpin->setRange(device::kContinuousCountRange.lowest, device::kContinuousCountRange.highest);
}

void CDlgFtpDeviceSetting::loadEntry(const FtpFileTransSetting& entry)
{
    LoadFileNameOptions(entry);
    LoadDevicePart(entry);
}

void CDlgFtpDeviceSetting::LoadDevicePart(const FtpFileTransSetting& e)
{
    // The entries write their number boxes while they show the stored devices;
    // the panel takes the whole part once, at the end (refreshType), instead of
    // on each write.
    {
        const QSignalBlocker quiet(send_->numberBox());
        send_->SetDevice(e.deviceType, e.deviceNumber);
    }
    const std::uint8_t type = send_->currentType();
    const bool bit = send_->IsBitDevice();
    // A stored format the list does not offer stays, as an extra item, until
    // the user picks another (a bit device stores format 0 whatever is shown).
    const device::FormatItems formats =
        device::formatItems(seams_.host.services.hasWordFormats(type), e.dataFormat, !bit);
    fillFormats(formats.codes, formats.selected, formats.hasExtra);
    form_.wordCount->setText(numberText(e.wordCount));
    updateWordCount(false);
    form_.count->setText(numberText(device::loadedContinuousCount(e.continuousCount)));
    updateContinuousCount(false);
    {
        const QSignalBlocker quiet(reference_->numberBox());
        reference_->SetDevice(e.referenceDeviceType, e.referenceDeviceNumber);
    }
    enableReference();
    // Its bytes, not its text: a stored byte the code page cannot show is kept.
    form_.sendFileName->setBytes(sendFileName(e));
    updatePreview();
    refreshType(false);
}

void CDlgFtpDeviceSetting::fillFormats(std::span<const std::uint8_t> codes, std::size_t selected,
                                       bool hasExtra)
{
    const QSignalBlocker quiet(form_.dataFormat);
    form_.dataFormat->clear();
    for (const std::uint8_t code : codes)
        form_.dataFormat->addItem(toQString(device::formatItemText(code)), QVariant::fromValue<int>(code));
    if (!codes.empty()) form_.dataFormat->setCurrentIndex(static_cast<int>(selected));
    hasExtraFormat_ = hasExtra;
}

std::vector<std::uint8_t> CDlgFtpDeviceSetting::listedFormats() const
{
    std::vector<std::uint8_t> codes;
    for (int i = 0; i < form_.dataFormat->count(); ++i)
        codes.push_back(static_cast<std::uint8_t>(form_.dataFormat->itemData(i).toInt()));
    return codes;
}

std::optional<std::uint8_t> CDlgFtpDeviceSetting::selectedFormat() const
{
    if (form_.dataFormat == nullptr || form_.dataFormat->currentIndex() < 0) return std::nullopt;
    return static_cast<std::uint8_t>(form_.dataFormat->currentData().toInt());
}

void CDlgFtpDeviceSetting::refillFormats(bool hasWordFormats)
{
    const std::vector<std::uint8_t> listed = listedFormats();
    if (!device::needsRefill(listed, hasWordFormats)) return;
    std::optional<std::size_t> oldSelected;
    if (form_.dataFormat->currentIndex() >= 0)
        oldSelected = static_cast<std::size_t>(form_.dataFormat->currentIndex());
    const auto offered = device::offeredFormats(hasWordFormats);
    fillFormats(offered, device::refillSelection(listed, oldSelected, offered), false);
    updateWordCount(false);
}

void CDlgFtpDeviceSetting::onFormatChosen()
{
    // A stored format the list does not offer goes once the user picks another.
    if (hasExtraFormat_ && form_.dataFormat->currentIndex() != form_.dataFormat->count() - 1) {
        const QSignalBlocker quiet(form_.dataFormat);
        form_.dataFormat->removeItem(form_.dataFormat->count() - 1);
        hasExtraFormat_ = false;
    }
    updateWordCount(true);
    updateContinuousCount(false);
}

void CDlgFtpDeviceSetting::updateWordCount(bool write)
{
    const device::CountRange range = device::wordCountRange(
        selectedFormat(), device::deviceKind(seams_.host.services, send_->currentType()));
    form_.wordCountSpin->setRange(range.lowest, range.highest);
    const std::int64_t clamped = device::clampedWordCount(toCodePage(form_.wordCount->text()), range);
    if (write) form_.wordCount->setText(numberText(clamped));
    form_.wordCount->setEnabled(range.lowest != range.highest);
}

void CDlgFtpDeviceSetting::updateContinuousCount(bool clamp)
{
    const std::uint8_t type = send_->currentType();
    const std::uint32_t number = send_->GetDevice().number;
    const auto limit = device::continuousCountLimit(toCodePage(form_.wordCount->text()), selectedFormat(),
                                                    device::deviceKind(seams_.host.services, type),
                                                    send_->GetDeviceRange(), number);
    if (!limit) return;
    if (clamp)
        form_.count->setText(
            numberText(device::clampedContinuousCount(toCodePage(form_.count->text()), *limit)));
    form_.countSpin->setEnabled(*limit != 1);
}

void CDlgFtpDeviceSetting::refreshType(bool clampContinuousCount)
{
    const std::uint8_t type = send_->currentType();
    refillFormats(seams_.host.services.hasWordFormats(type));
    const bool words = !send_->IsBitDevice();
    // Shown only for a send device that is not a bit device.
    for (QWidget* w : std::initializer_list<QWidget*>{form_.dataFormat, form_.wordCount, form_.wordCountSpin,
                                                      form_.formatLabel, form_.wordCountLabel})
        w->setVisible(words);
    updateWordCount(true);
    updateContinuousCount(clampContinuousCount);
}

void CDlgFtpDeviceSetting::enableReference()
{
    const bool on = form_.addDeviceValue->isChecked();
    // Enabled only while the device value goes into the name.
    for (QWidget* w : std::initializer_list<QWidget*>{form_.valueDeviceLabel, form_.valueDeviceType,
                                                      form_.valueDeviceNumber, form_.valueDeviceSpin,
                                                      form_.valueDeviceLabelList, form_.valueDeviceUseLabel})
        w->setEnabled(on);
}

FileNameOptions CDlgFtpDeviceSetting::checkedNameOptions() const
{
    FileNameOptions options;
    options.setDeviceValue(form_.addDeviceValue->isChecked());
    for (std::size_t i = 0; i < kNameStamps.size(); ++i)
        options.setStamps(kNameStamps[i], dateTime_[i]->isChecked());
    return options;
}

void CDlgFtpDeviceSetting::updatePreview()
{
    previewBytes_ = sendFileNameText(form_.sendFileName->bytes(), checkedNameOptions(), seams_.clock);
    form_.preview->setText(toQString(previewBytes_));
}

std::string CDlgFtpDeviceSetting::previewText() const { return previewBytes_; }

void CDlgFtpDeviceSetting::readPart(PartTexts& t)
{
    t.wordCount = toCodePage(form_.wordCount->text());
    t.continuousCount = toCodePage(form_.count->text());
    t.sendFileName = form_.sendFileName->bytes();
    t.part.send = send_->controls();
    t.part.reference = reference_->controls();
    t.part.dataFormat = selectedFormat();
    t.part.wordCountText = t.wordCount;
    t.part.continuousCountText = t.continuousCount;
    t.part.sendFileName = t.sendFileName;
    t.part.fileNameOptions = checkedNameOptions();
}

QWidget* CDlgFtpDeviceSetting::controlOf(rules::Field field) const
{
    switch (field) {
    case rules::Field::SendDevice:
        return send_->numberControl();
    case rules::Field::SendDeviceType:
        return send_->typeCombo();
    case rules::Field::DataFormat:
        return form_.dataFormat;
    case rules::Field::ReferenceDeviceType:
        return reference_->typeCombo();
    case rules::Field::ReferenceDevice:
        return reference_->numberControl();
    case rules::Field::WordCount:
        return form_.wordCount;
    case rules::Field::ContinuousCount:
        return form_.count;
    case rules::Field::SendFileName:
        return form_.sendFileName;
    default:
        return nullptr;
    }
}

std::optional<DevicePartRefusal> CDlgFtpDeviceSetting::findRefusal(std::string_view destinationFullPath)
{
    PartTexts texts;
    readPart(texts);
    const auto refusal = device::checkDevicePart(send_->logic(), reference_->logic(), texts.part,
                                                 destinationFullPath, previewText());
    if (!refusal) return std::nullopt;
    return DevicePartRefusal{*refusal, controlOf(refusal->focus)};
}

std::optional<rules::Refusal> CDlgFtpDeviceSetting::checkEntry(const TransferCheck& check)
{
    const auto refused = findRefusal(check.destinationFullPath);
    if (!refused) return std::nullopt;
    return refused->refusal;
}

bool CDlgFtpDeviceSetting::CheckDevicePart(std::string_view destinationFullPath)
{
    const auto refused = findRefusal(destinationFullPath);
    if (!refused) return true;
    showRuleMessage(seams_.prompter, window(), refused->refusal.message);
    // Focus moves after the message, so the user comes back to the refused field. Without a widget
    // for it the focus is left alone.
    if (refused->focus != nullptr) focusField(*refused->focus);
    return false;
}

void CDlgFtpDeviceSetting::StoreDevicePart(FtpFileTransSetting& e)
{
    PartTexts texts;
    readPart(texts);
    device::storeDevicePart(e, send_->logic(), reference_->logic(), texts.part);
}

} // namespace wexftp::ui
