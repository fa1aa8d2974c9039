#include "ui/server/dlg_ftp_server_detail_setting.h"

#include "host/session.h"
#include "model/unit_param.h"
#include "res/ids.h"
#include "rules/detail_values.h"
#include "rules/server_block.h"
#include "text/server_text.h"
#include "text/string_table.h"
#include "ui/entry/entry_dialog.h"
#include "ui/kit/control_lookup.h"
#include "ui/kit/field_focus.h"
#include "ui/kit/qt_text.h"
#include "ui/kit/rule_message_box.h"
#include "ui/kit/template_builder.h"
#include "ui/kit/title_fit.h"
#include "ui/kit/up_down_control.h"
#include "ui/server/retry_interval.h"
#include "ui/sheet/sheet_icon.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace wexftp::ui {

namespace {

// Retry interval units 0 seconds, 1 minutes, 2 hours; open modes 0 Active, 1 Passive.
constexpr std::uint8_t kUnitCount = 3;
constexpr std::uint8_t kOpenModeCount = 2;

struct SpinRange {
    int lower;
    int upper;
};
constexpr SpinRange kTimeoutRange{30, 300};
constexpr SpinRange kRetryCountRange{0, 3};
constexpr SpinRange kRetryIntervalStartRange{1, 1440};
constexpr SpinRange kPortRange{1, 65535};

bool isServerNumber(int s) { return s >= 0 && s < kServerCount; }

void setUpSpin(UpDownControl& spin, QLineEdit& edit, SpinRange range)
{
    spin.setRange(range.lower, range.upper);
    // The edit takes as many digits as the largest value has.
    edit.setMaxLength(decimalDigits(range.upper));
}

// Selects the first item whose text begins with text (every item begins with
// an empty text); leaves the selection alone when none does.
void selectByPrefix(QComboBox& combo, const QString& text)
{
    for (int i = 0; i < combo.count(); ++i) {
        if (combo.itemText(i).startsWith(text)) {
            combo.setCurrentIndex(i);
            return;
        }
    }
}

int selectedValue(const QComboBox& combo) { return combo.currentData().toInt(); }

// A stored value outside the spin's range is shown as stored, not as the
// spin's nearest end, so that OK refuses it instead of storing another value
// unseen. The edit's limit grows to hold it; typing is still checked at OK.
void showStored(QLineEdit& edit, const UpDownControl& spin, int stored)
{
    if (spin.position() == stored) return;
    const QString text = QString::number(stored);
    if (edit.maxLength() < text.size()) edit.setMaxLength(static_cast<int>(text.size()));
    edit.setText(text);
}

} // namespace

CDlgFtpServerDetailSetting::CDlgFtpServerDetailSetting(FtpClientSession& session, const UiSeams& seams,
                                                       int server, bool readOnly, QWidget* parent)
    : QDialog(parent), session_(session), seams_(seams), server_(server),
      readOnly_(readOnly || !isServerNumber(server))
{
    if (!createControls()) {
        // Without its controls the dialog can show nothing and store nothing.
        readOnly_ = true;
        return;
    }
    setWindowIcon(sheetIcon());
    setWindowTitle(
        toQString(formatString(sid::kServerDetailCaption, {session_.selectedUnitNumber(), server_})));
    widenForTitle(*this);
    setUpControls();
    loadValues();
    // As the entry dialogs: everything but Cancel is shown disabled.
    if (readOnly_)
        lockForViewing(*this);
    else
        focusFirstField(*this);
}

CDlgFtpServerDetailSetting::~CDlgFtpServerDetailSetting() = default;

int CDlgFtpServerDetailSetting::controlOf(rules::Field field)
{
    switch (field) {
    case rules::Field::Timeout:
        return cid::server_detail_dialog::kTimeoutEdit;
    case rules::Field::RetryCount:
        return cid::server_detail_dialog::kRetryCountEdit;
    case rules::Field::RetryInterval:
        return cid::server_detail_dialog::kRetryIntervalEdit;
    case rules::Field::PortNumber:
        return cid::server_detail_dialog::kPortEdit;
    default:
        return kNoControlId;
    }
}

bool CDlgFtpServerDetailSetting::createControls()
{
    if (!buildFromTemplate(kTemplateId, *this)) return false;
    timeoutEdit_ = control<QLineEdit>(this, cid::server_detail_dialog::kTimeoutEdit);
    retryCountEdit_ = control<QLineEdit>(this, cid::server_detail_dialog::kRetryCountEdit);
    retryIntervalEdit_ = control<QLineEdit>(this, cid::server_detail_dialog::kRetryIntervalEdit);
    portEdit_ = control<QLineEdit>(this, cid::server_detail_dialog::kPortEdit);
    timeoutSpin_ = control<UpDownControl>(this, cid::server_detail_dialog::kTimeoutSpin);
    retryCountSpin_ = control<UpDownControl>(this, cid::server_detail_dialog::kRetryCountSpin);
    retryIntervalSpin_ = control<UpDownControl>(this, cid::server_detail_dialog::kRetryIntervalSpin);
    portSpin_ = control<UpDownControl>(this, cid::server_detail_dialog::kPortSpin);
    unitCombo_ = control<QComboBox>(this, cid::server_detail_dialog::kUnitCombo);
    openModeCombo_ = control<QComboBox>(this, cid::server_detail_dialog::kOpenModeCombo);
    for (const QWidget* w : std::initializer_list<const QWidget*>{
             timeoutEdit_, retryCountEdit_, retryIntervalEdit_, portEdit_, timeoutSpin_, retryCountSpin_,
             retryIntervalSpin_, portSpin_, unitCombo_, openModeCombo_})
        if (w == nullptr) return false;
    if (auto* ok = control<QPushButton>(this, cid::server_detail_dialog::kOk))
        connect(ok, &QPushButton::clicked, this, &CDlgFtpServerDetailSetting::accept);
    if (auto* cancel = control<QPushButton>(this, cid::server_detail_dialog::kCancel))
        connect(cancel, &QPushButton::clicked, this, &CDlgFtpServerDetailSetting::reject);
    return true;
}

void CDlgFtpServerDetailSetting::setUpControls()
{
    setUpSpin(*timeoutSpin_, *timeoutEdit_, kTimeoutRange);
    setUpSpin(*retryCountSpin_, *retryCountEdit_, kRetryCountRange);
    setUpSpin(*retryIntervalSpin_, *retryIntervalEdit_, kRetryIntervalStartRange);
    setUpSpin(*portSpin_, *portEdit_, kPortRange);
    for (std::uint8_t unit = 0; unit < kUnitCount; ++unit)
        unitCombo_->addItem(toQString(unitWord(unit)), unit);
    for (std::uint8_t mode = 0; mode < kOpenModeCount; ++mode)
        openModeCombo_->addItem(toQString(openModeWord(mode)), mode);
    openModeCombo_->setCurrentIndex(0);
    // A user's choice only: a programmatic selection applies the unit itself.
    connect(unitCombo_, &QComboBox::activated, this, [this] {
        unknownUnit_.reset();
        applyUnit();
    });
    connect(openModeCombo_, &QComboBox::activated, this, [this] { unknownOpenMode_.reset(); });
}

void CDlgFtpServerDetailSetting::loadValues()
{
    const FtpServerSetting entry =
        isServerNumber(server_) ? wexftp::server(session_.selectedRecord(), server_) : defaultServer();
    timeoutSpin_->setPosition(entry.timeout);
    showStored(*timeoutEdit_, *timeoutSpin_, entry.timeout);
    retryCountSpin_->setPosition(entry.retryCount);
    showStored(*retryCountEdit_, *retryCountSpin_, entry.retryCount);
    selectByPrefix(*unitCombo_, toQString(unitWord(entry.retryIntervalUnit)));
    if (entry.retryIntervalUnit >= kUnitCount) unknownUnit_ = entry.retryIntervalUnit;
    applyUnit();
    retryIntervalSpin_->setPosition(entry.retryInterval);
    showStored(*retryIntervalEdit_, *retryIntervalSpin_, entry.retryInterval);
    selectByPrefix(*openModeCombo_, toQString(openModeWord(entry.openMode)));
    if (entry.openMode >= kOpenModeCount) unknownOpenMode_ = entry.openMode;
    portEdit_->setText(toQString(format("%d", {entry.portNumber})));
}

void CDlgFtpServerDetailSetting::applyUnit()
{
    const int unit = selectedValue(*unitCombo_);
    const qint64 value = retryIntervalSpin_->position();
    const int upper = rules::retryIntervalUpperBound(unit);
    setUpSpin(*retryIntervalSpin_, *retryIntervalEdit_, {1, upper});
    if (unit != lastUnit_)
        retryIntervalSpin_->setPosition(
            static_cast<int>(std::min<long long>(convertRetryInterval(value, lastUnit_, unit), upper)));
    else
        retryIntervalSpin_->setPosition(value);
    lastUnit_ = unit;
}

void CDlgFtpServerDetailSetting::accept()
{
    if (readOnly_) {
        reject();
        return;
    }
    const std::string timeout = toCodePage(timeoutEdit_->text());
    const std::string retryCount = toCodePage(retryCountEdit_->text());
    const std::string retryInterval = toCodePage(retryIntervalEdit_->text());
    const std::string port = toCodePage(portEdit_->text());
    if (const auto refusal = rules::checkDetailValues({timeout, retryCount, retryInterval, port},
                                                      selectedValue(*unitCombo_))) {
        showRuleMessage(seams_.prompter, this, refusal->message);
        if (QWidget* field = findControl(this, controlOf(refusal->focus))) focusField(*field);
        return;
    }
    if (!confirmReplacedValues()) return;
    store();
    QDialog::accept();
}

bool CDlgFtpServerDetailSetting::confirmReplacedValues()
{
    // A unit or open mode byte that no item stands for is shown as the first
    // item; say so before OK stores the item instead.
    std::string lines;
    if (unknownUnit_)
        appendFormat(lines, loadString(sid::kInvalidUnitLine),
                     {*unknownUnit_, toCodePage(unitCombo_->currentText())});
    if (unknownOpenMode_)
        appendFormat(lines, loadString(sid::kInvalidOpenModeLine),
                     {*unknownOpenMode_, toCodePage(openModeCombo_->currentText())});
    if (lines.empty()) return true;
    const MessageBoxRequest question{formatString(sid::kInvalidValuesQuestion, {lines}),
                                     loadString(sid::kAppName), MsgIcon::Question, MsgButtons::YesNo,
                                     MsgAnswer::Yes};
    if (seams_.prompter.show(this, question) == MsgAnswer::Yes) return true;
    focusField(unknownUnit_ ? *unitCombo_ : *openModeCombo_);
    return false;
}

void CDlgFtpServerDetailSetting::store()
{
    FtpClientUnitParam& rec = session_.selectedRecord();
    FtpServerBlock block = rec.serverBlock;
    FtpServerSetting& entry = block.servers[server_];
    entry.timeout = static_cast<std::uint16_t>(timeoutSpin_->position());
    entry.retryCount = static_cast<std::uint8_t>(retryCountSpin_->position());
    entry.retryInterval = static_cast<std::uint16_t>(retryIntervalSpin_->position());
    entry.retryIntervalUnit = static_cast<std::uint8_t>(selectedValue(*unitCombo_));
    entry.openMode = static_cast<std::uint8_t>(selectedValue(*openModeCombo_));
    entry.portNumber =
        static_cast<std::uint16_t>(rules::parseSignedDecimal(toCodePage(portEdit_->text())).value_or(0));
    rules::storeServerBlock(rec, block);
}

} // namespace wexftp::ui
