#include "ui/server/dlg_ftp_server_detail_setting.h"

#include "host/session.h"
#include "model/unit_param.h"
#include "res/ids.h"
#include "rules/detail_values.h"
#include "rules/server_block.h"
#include "text/server_text.h"
#include "text/string_table.h"
#include "ui/entry/entry_dialog.h"
#include "ui/kit/fixes/field_focus.h"
#include "ui/kit/fixes/title_fit.h"
#include "ui/kit/qt_text.h"
#include "ui/kit/seams/rule_message_box.h"
#include "ui/kit/sheet_icon.h"
#include "ui/kit/templates/template_builder.h"
#include "ui/kit/templates/up_down_control.h"
#include "ui/server/retry_interval.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace wexftp::ui {

namespace {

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
      readOnly_(readOnly || !isServerNumber(server)), form_(buildForm<ServerDetailDialogForm>(*this))
{
    setWindowIcon(sheetIcon());
    setWindowTitle(
        toQString(formatString(sid::kServerDetailCaption, {session_.selectedUnitNumber(), server_})));
    widenForTitle(*this);
    setUpControls();
    loadValues();
    // As the entry dialogs: everything but Cancel is shown disabled.
    if (readOnly_)
        lockForViewing(*this, *form_.cancel);
    else
        focusFirstField(*this);
}

CDlgFtpServerDetailSetting::~CDlgFtpServerDetailSetting() = default;

QWidget* CDlgFtpServerDetailSetting::controlOf(rules::Field field) const
{
    switch (field) {
    case rules::Field::Timeout:
        return form_.timeoutEdit;
    case rules::Field::RetryCount:
        return form_.retryCountEdit;
    case rules::Field::RetryInterval:
        return form_.retryIntervalEdit;
    case rules::Field::PortNumber:
        return form_.portEdit;
    default:
        return nullptr;
    }
}

void CDlgFtpServerDetailSetting::setUpControls()
{
    connect(form_.ok, &QPushButton::clicked, this, &CDlgFtpServerDetailSetting::accept);
    connect(form_.cancel, &QPushButton::clicked, this, &CDlgFtpServerDetailSetting::reject);
    setUpSpin(*form_.timeoutSpin, *form_.timeoutEdit, kTimeoutRange);
    setUpSpin(*form_.retryCountSpin, *form_.retryCountEdit, kRetryCountRange);
    setUpSpin(*form_.retryIntervalSpin, *form_.retryIntervalEdit, kRetryIntervalStartRange);
    setUpSpin(*form_.portSpin, *form_.portEdit, kPortRange);
    for (std::uint8_t unit = 0; unit < kUnitCount; ++unit)
        form_.unitCombo->addItem(toQString(unitWord(unit)), unit);
    for (std::uint8_t mode = 0; mode < kOpenModeCount; ++mode)
        form_.openModeCombo->addItem(toQString(openModeWord(mode)), mode);
    form_.openModeCombo->setCurrentIndex(0);
    // A user's choice only: a programmatic selection applies the unit itself.
    connect(form_.unitCombo, &QComboBox::activated, this, [this] {
        unknownUnit_.reset();
        applyUnit();
    });
    connect(form_.openModeCombo, &QComboBox::activated, this, [this] { unknownOpenMode_.reset(); });
}

void CDlgFtpServerDetailSetting::loadValues()
{
    const FtpServerSetting entry =
        isServerNumber(server_) ? wexftp::server(session_.selectedRecord(), server_) : defaultServer();
    form_.timeoutSpin->setPosition(entry.timeout);
    showStored(*form_.timeoutEdit, *form_.timeoutSpin, entry.timeout);
    form_.retryCountSpin->setPosition(entry.retryCount);
    showStored(*form_.retryCountEdit, *form_.retryCountSpin, entry.retryCount);
    selectByPrefix(*form_.unitCombo, toQString(unitWord(entry.retryIntervalUnit)));
    if (entry.retryIntervalUnit >= kUnitCount) unknownUnit_ = entry.retryIntervalUnit;
    applyUnit();
    form_.retryIntervalSpin->setPosition(entry.retryInterval);
    showStored(*form_.retryIntervalEdit, *form_.retryIntervalSpin, entry.retryInterval);
    selectByPrefix(*form_.openModeCombo, toQString(openModeWord(entry.openMode)));
    if (entry.openMode >= kOpenModeCount) unknownOpenMode_ = entry.openMode;
    form_.portEdit->setText(toQString(format("%d", {entry.portNumber})));
}

void CDlgFtpServerDetailSetting::applyUnit()
{
    const int unit = selectedValue(*form_.unitCombo);
    const qint64 value = form_.retryIntervalSpin->position();
    const int upper = rules::retryIntervalUpperBound(unit);
    setUpSpin(*form_.retryIntervalSpin, *form_.retryIntervalEdit, {1, upper});
    if (unit != lastUnit_)
        form_.retryIntervalSpin->setPosition(
            static_cast<int>(std::min<long long>(convertRetryInterval(value, lastUnit_, unit), upper)));
    else
        form_.retryIntervalSpin->setPosition(value);
    lastUnit_ = unit;
}

void CDlgFtpServerDetailSetting::accept()
{
    if (readOnly_) {
        reject();
        return;
    }
    const std::string timeout = toCodePage(form_.timeoutEdit->text());
    const std::string retryCount = toCodePage(form_.retryCountEdit->text());
    const std::string retryInterval = toCodePage(form_.retryIntervalEdit->text());
    const std::string port = toCodePage(form_.portEdit->text());
    if (const auto refusal = rules::checkDetailValues({timeout, retryCount, retryInterval, port},
                                                      selectedValue(*form_.unitCombo))) {
        showRuleMessage(seams_.prompter, this, refusal->message);
        if (QWidget* field = controlOf(refusal->focus)) focusField(*field);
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
                     {*unknownUnit_, toCodePage(form_.unitCombo->currentText())});
    if (unknownOpenMode_)
        appendFormat(lines, loadString(sid::kInvalidOpenModeLine),
                     {*unknownOpenMode_, toCodePage(form_.openModeCombo->currentText())});
    if (lines.empty()) return true;
    const MessageBoxRequest question{formatString(sid::kInvalidValuesQuestion, {lines}),
                                     loadString(sid::kAppName), MsgIcon::Question, MsgButtons::YesNo,
                                     MsgAnswer::Yes};
    if (seams_.prompter.show(this, question) == MsgAnswer::Yes) return true;
    focusField(unknownUnit_ ? *form_.unitCombo : *form_.openModeCombo);
    return false;
}

void CDlgFtpServerDetailSetting::store()
{
    FtpClientUnitParam& rec = session_.selectedRecord();
    FtpServerBlock block = rec.serverBlock;
    FtpServerSetting& entry = block.servers[server_];
    entry.timeout = static_cast<std::uint16_t>(form_.timeoutSpin->position());
    entry.retryCount = static_cast<std::uint8_t>(form_.retryCountSpin->position());
    entry.retryInterval = static_cast<std::uint16_t>(form_.retryIntervalSpin->position());
    entry.retryIntervalUnit = static_cast<std::uint8_t>(selectedValue(*form_.unitCombo));
    entry.openMode = static_cast<std::uint8_t>(selectedValue(*form_.openModeCombo));
    entry.portNumber =
        static_cast<std::uint16_t>(rules::parseSignedDecimal(toCodePage(form_.portEdit->text())).value_or(0));
    rules::storeServerBlock(rec, block);
}

} // namespace wexftp::ui
