/*
 * Edits the connection values of one server in the selected unit's record. Ranges and combo items
 * are set up first, then the stored values are loaded; changing the retry interval's unit converts
 * the number shown and adjusts its upper bound. On OK the texts of the edits are checked together,
 * and only when none is refused does store() write the values, through a copy of the whole server
 * block. A read-only dialog shows the values but never gets as far as the check.
 */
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
#include "ui/kit/qt_text.h"
#include "ui/kit/rule_message_box.h"
#include "ui/kit/template_builder.h"
#include "ui/kit/up_down_control.h"
#include "ui/server/retry_interval.h"
#include "ui/sheet/sheet_icon.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace wexftp::ui {

namespace {

constexpr int kCaptionFormatId = sid::kServerDetailCaption;
// Retry interval units 0 seconds, 1 minutes, 2 hours; open modes 0 Active, 1 Passive.
constexpr std::uint8_t kUnitCount = 3;
constexpr std::uint8_t kOpenModeCount = 2;

// Both ends belong to the range.
struct SpinRange {
    int lower;
    int upper;
};
constexpr SpinRange kTimeoutRange{30, 300};
constexpr SpinRange kRetryCountRange{0, 3};
// Holds only until applyUnit() sets the bound of the selected unit.
constexpr SpinRange kRetryIntervalStartRange{1, 1440};
constexpr SpinRange kPortRange{1, 65535};

bool isServerNumber(int s) { return s >= 0 && s < kServerCount; }

void setUpSpin(UpDownControl& spin, QLineEdit& edit, SpinRange range)
{
    // The length limit does not replace the range: with an upper end of 300 the edit takes three
    // digits, so 999 can still be typed. The check in accept() works on the typed text.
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

// Reads the number attached to the item, not its position or wording. With nothing selected the
// data is invalid and the result is 0.
int selectedValue(const QComboBox& combo) { return combo.currentData().toInt(); }

} // namespace

CDlgFtpServerDetailSetting::CDlgFtpServerDetailSetting(FtpClientSession& session, const UiSeams& seams,
                                                       int server, bool readOnly, QWidget* parent)
    : QDialog(parent), session_(session), seams_(seams), server_(server),
      readOnly_(readOnly || !isServerNumber(server))
{
    // The later steps use the controls without null tests, so they may run only after this has
    // succeeded.
    if (!createControls()) {
        // Without its controls the dialog can show nothing and store nothing.
        readOnly_ = true;
        return;
    }
    setWindowIcon(sheetIcon());
    setWindowTitle(toQString(formatString(kCaptionFormatId, {session_.selectedUnitNumber(), server_})));
    setUpControls();
    loadValues();
    // As the entry dialogs: everything but Cancel is shown disabled.
    if (readOnly_) lockForViewing(*this);
}

CDlgFtpServerDetailSetting::~CDlgFtpServerDetailSetting() = default;

int CDlgFtpServerDetailSetting::controlOf(rules::Field field)
{
    switch (field) {
    case rules::Field::Timeout:
        return kTimeoutEditId;
    case rules::Field::RetryCount:
        return kRetryCountEditId;
    case rules::Field::RetryInterval:
        return kRetryIntervalEditId;
    case rules::Field::PortNumber:
        return kPortEditId;
    // Gives callers a defined answer for fields that belong to other dialogs; accept() then moves
    // no focus.
    default:
        return kNoControlId;
    }
}

bool CDlgFtpServerDetailSetting::createControls()
{
    if (!buildFromTemplate(kTemplateId, *this)) return false;
    timeoutEdit_ = control<QLineEdit>(this, kTimeoutEditId);
    retryCountEdit_ = control<QLineEdit>(this, kRetryCountEditId);
    retryIntervalEdit_ = control<QLineEdit>(this, kRetryIntervalEditId);
    portEdit_ = control<QLineEdit>(this, kPortEditId);
    timeoutSpin_ = control<UpDownControl>(this, kTimeoutSpinId);
    retryCountSpin_ = control<UpDownControl>(this, kRetryCountSpinId);
    retryIntervalSpin_ = control<UpDownControl>(this, kRetryIntervalSpinId);
    portSpin_ = control<UpDownControl>(this, kPortSpinId);
    unitCombo_ = control<QComboBox>(this, kUnitComboId);
    openModeCombo_ = control<QComboBox>(this, kOpenModeComboId);
    // Every value control is required. The two buttons below are optional: a missing one is merely
    // left unconnected.
    for (const QWidget* w : std::initializer_list<const QWidget*>{
             timeoutEdit_, retryCountEdit_, retryIntervalEdit_, portEdit_, timeoutSpin_, retryCountSpin_,
             retryIntervalSpin_, portSpin_, unitCombo_, openModeCombo_})
        if (w == nullptr) return false;
    if (auto* ok = control<QPushButton>(this, kOkId))
        connect(ok, &QPushButton::clicked, this, &CDlgFtpServerDetailSetting::accept);
    if (auto* cancel = control<QPushButton>(this, kCancelId))
        connect(cancel, &QPushButton::clicked, this, &CDlgFtpServerDetailSetting::reject);
    return true;
}

void CDlgFtpServerDetailSetting::setUpControls()
{
    setUpSpin(*timeoutSpin_, *timeoutEdit_, kTimeoutRange);
    setUpSpin(*retryCountSpin_, *retryCountEdit_, kRetryCountRange);
    setUpSpin(*retryIntervalSpin_, *retryIntervalEdit_, kRetryIntervalStartRange);
    setUpSpin(*portSpin_, *portEdit_, kPortRange);
    // Each item carries its unit number as data, which selectedValue() returns and store() writes
    // to the record.
    for (std::uint8_t unit = 0; unit < kUnitCount; ++unit)
        unitCombo_->addItem(toQString(unitWord(unit)), unit);
    for (std::uint8_t mode = 0; mode < kOpenModeCount; ++mode)
        openModeCombo_->addItem(toQString(openModeWord(mode)), mode);
    // This choice remains if loadValues() finds no item that matches the stored mode.
    openModeCombo_->setCurrentIndex(0);
    // A user's choice only: a programmatic selection applies the unit itself.
    connect(unitCombo_, &QComboBox::activated, this, [this] { applyUnit(); });
}

void CDlgFtpServerDetailSetting::loadValues()
{
    // Works on a copy. A server number out of range shows the default values instead of indexing
    // the record.
    const FtpServerSetting entry =
        isServerNumber(server_) ? wexftp::server(session_.selectedRecord(), server_) : defaultServer();
    timeoutSpin_->setPosition(entry.timeout);
    retryCountSpin_->setPosition(entry.retryCount);
    selectByPrefix(*unitCombo_, toQString(unitWord(entry.retryIntervalUnit)));
    // Must come between choosing the unit and setting the interval. It sets the range for that
    // unit, so the stored value is placed within the right bounds, and records the unit in
    // lastUnit_, so a later change converts from it. Whatever value it leaves in the spin is
    // replaced by the next line.
    applyUnit();
    retryIntervalSpin_->setPosition(entry.retryInterval);
    selectByPrefix(*openModeCombo_, toQString(openModeWord(entry.openMode)));
    portEdit_->setText(toQString(format("%d", {entry.portNumber})));
}

void CDlgFtpServerDetailSetting::applyUnit()
{
    const int unit = selectedValue(*unitCombo_);
    // Read before the range changes, because a new range may alter the position.
    const qint64 value = retryIntervalSpin_->position();
    const int upper = rules::retryIntervalUpperBound(unit);
    setUpSpin(*retryIntervalSpin_, *retryIntervalEdit_, {1, upper});
    // The old number is expressed in the new unit and capped at the new upper bound, since a finer
    // unit can produce a number beyond it. The combo also reports a choice when the user picks the
    // same unit again; the value is then put back unconverted.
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
    // The check sees the texts exactly as typed, while store() takes time-out, retry count and
    // interval from the spins. Each spin therefore has to follow its edit.
    const std::string timeout = toCodePage(timeoutEdit_->text());
    const std::string retryCount = toCodePage(retryCountEdit_->text());
    const std::string retryInterval = toCodePage(retryIntervalEdit_->text());
    const std::string port = toCodePage(portEdit_->text());
    // The unit goes along with the texts because the upper bound of the interval depends on it.
    if (const auto refusal = rules::checkDetailValues({timeout, retryCount, retryInterval, port},
                                                      selectedValue(*unitCombo_))) {
        showRuleMessage(seams_.prompter, this, refusal->message);
        // The focus moves after the message is closed, to the edit that holds the refused value;
        // without such a control it stays where it is.
        if (QWidget* field = findControl(this, controlOf(refusal->focus)))
            field->setFocus(Qt::OtherFocusReason);
        return;
    }
    store();
    QDialog::accept();
}

void CDlgFtpServerDetailSetting::store()
{
    FtpClientUnitParam& rec = session_.selectedRecord();
    // The changes are made in a copy, and the complete block is handed to storeServerBlock() in
    // one go. The other servers in it keep the values they had in the record.
    FtpServerBlock block = rec.serverBlock;
    // The index is within range here: the constructor makes the dialog read-only for any other
    // number, and accept() then never calls this method.
    FtpServerSetting& entry = block.servers[server_];
    // The casts narrow without a test of their own and rely on the check that accept() has just
    // made.
    entry.timeout = static_cast<std::uint16_t>(timeoutSpin_->position());
    entry.retryCount = static_cast<std::uint8_t>(retryCountSpin_->position());
    entry.retryInterval = static_cast<std::uint16_t>(retryIntervalSpin_->position());
    entry.retryIntervalUnit = static_cast<std::uint8_t>(selectedValue(*unitCombo_));
    entry.openMode = static_cast<std::uint8_t>(selectedValue(*openModeCombo_));
    // Unlike the numbers above, the port is parsed from its edit, the control that loadValues()
    // filled. A text that yields no number would be stored as 0.
    entry.portNumber =
        static_cast<std::uint16_t>(rules::parseSignedDecimal(toCodePage(portEdit_->text())).value_or(0));
    rules::storeServerBlock(rec, block);
}

} // namespace wexftp::ui
