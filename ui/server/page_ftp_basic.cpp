#include "ui/server/page_ftp_basic.h"

#include "host/session.h"
#include "model/unit_param.h"
#include "res/ids.h"
#include "rules/root_directory.h"
#include "rules/server_block.h"
#include "rules/server_completeness.h"
#include "rules/server_fields.h"
#include "text/server_text.h"
#include "text/string_table.h"
#include "ui/grid/ftp_server_grid.h"
#include "ui/kit/qt_text.h"
#include "ui/kit/seams/rule_message_box.h"
#include "ui/server/dlg_ftp_server_detail_setting.h"
#include "ui/server/server_cell_editors.h"
#include "ui/server/server_probe_button.h"
#include "ui/sheet/sheet_navigator.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>

namespace wexftp::ui {

namespace {

constexpr int kHeaderIds[] = {sid::kNumberHeader, sid::kAddress,  sid::kRootDirectory,
                              sid::kUserId,       sid::kPassword, sid::kDetailHeader};
const QColor kWhite{0xFF, 0xFF, 0xFF};
const QColor kGrey{0xCC, 0xCC, 0xCC};

bool isRequiredColumn(int column)
{
    return column == CPageFtpBasic::kAddressColumn || column == CPageFtpBasic::kUserIdColumn;
}

// Columns whose cells take no input method: what is typed there is never text
// of the user's language, and the password must not pass a candidate window.
bool isInputMethodFreeColumn(int column)
{
    return column == CPageFtpBasic::kAddressColumn || column == CPageFtpBasic::kUserIdColumn ||
           column == CPageFtpBasic::kPasswordColumn;
}

// A text shown again leaves the edit as a fresh text would: cursor and view
// at the start.
void returnToStart(QPlainTextEdit& edit)
{
    const QTextCursor cursor = edit.textCursor();
    if (cursor.position() != 0 || cursor.hasSelection()) edit.moveCursor(QTextCursor::Start);
    edit.verticalScrollBar()->setValue(0);
    edit.horizontalScrollBar()->setValue(0);
}

} // namespace

CPageFtpBasic::CPageFtpBasic(FtpClientSession& session, const UiSeams& seams, QWidget* parent)
    : CFtpPropertyPage(ServerPageForm::kTemplateId, parent), session_(session), seams_(seams)
{
}

CPageFtpBasic::~CPageFtpBasic() = default;

bool CPageFtpBasic::OnInitDialog()
{
    createControls();
    setUpGrid();
    LoadFromUnit();
    return true;
}

void CPageFtpBasic::setUpGrid()
{
    CFtpServerGrid& g = *grid_;
    for (int column = 0; column < g.ColumnCount(); ++column) {
        if (static_cast<std::size_t>(column) >= std::size(kHeaderIds)) break;
        std::string header = loadString(kHeaderIds[column]);
        if (isRequiredColumn(column)) header += loadString(sid::kRequiredMark);
        g.SetCellText(0, column, header);
    }
    for (int row = g.HeaderRowCount(); row < g.RowCount(); ++row)
        g.SetCellText(row, kNumberColumn, format("%d", {row - g.HeaderRowCount()}));
    for (int column = kNumberColumn; column <= kPasswordColumn; ++column)
        g.SetColumnAlignment(column, Qt::AlignLeft | Qt::AlignVCenter);
    g.SetRangeText({g.HeaderRowCount(), kDetailColumn, g.RowCount() - 1, kDetailColumn},
                   loadString(sid::kDetailCellText));
    g.SetColumnButtonList(kDetailColumn, "...");
    for (int column = kNumberColumn; column <= kDetailColumn; ++column)
        g.SetHeaderAlignment(column, Qt::AlignCenter);
    g.SetColumnAlignment(kNumberColumn, Qt::AlignCenter);
    applyInputMethod(g.CursorColumn());

    grid_->setHooks(this);
    connect(grid_, &CVSFlexGrid::EditorCreated, this, &CPageFtpBasic::onEditorCreated);
    connect(grid_, &CVSFlexGrid::AfterCellEdit, this, &CPageFtpBasic::onAfterCellEdit);
    connect(grid_, &CVSFlexGrid::CellButtonClicked, this, &CPageFtpBasic::onCellButtonClicked);
    connect(grid_, &CVSFlexGrid::CursorMoved, this, [this] {
        applyInputMethod(grid_->CursorColumn());
        refreshDetail();
    });
}

// ---- page base operations ------------------------------------------------

void CPageFtpBasic::onSetFunctionEnabled(bool enabled, bool isActive)
{
    const bool wasDisabled = !enabled_;
    enabled_ = enabled;
    paintRows();
    grid_->setEnabled(enabled_);
    grid_->SetEnabledLook(enabled_);
    if (wasDisabled && enabled_ && isActive) grid_->setFocus(Qt::OtherFocusReason);
    for (QWidget* w : std::initializer_list<QWidget*>{form_.group, form_.requiredNote, form_.detailTitle,
                                                      form_.detailText})
        w->setEnabled(enabled_);
    refreshTestButton();
}

void CPageFtpBasic::onLoadFromUnit()
{
    // An edit still open belongs to the unit shown so far: drop it, so that
    // it can never be stored into the unit loaded now.
    dropOpenEdit();
    const FtpClientUnitParam& rec = session_.selectedRecord();
    for (int s = 0; s < kServerCount; ++s) {
        const FtpServerSetting& entry = server(rec, s);
        const int row = rows_->rowOf(s);
        grid_->SetCellText(row, kAddressColumn, address(entry));
        grid_->SetCellText(row, kRootColumn, rootDirectory(entry));
        grid_->SetCellText(row, kUserIdColumn, userId(entry));
        passwords_[static_cast<std::size_t>(s)] = std::string(password(entry));
        grid_->SetCellText(row, kPasswordColumn, passwordMask(password(entry)));
    }
    paintRows();
    ApplyReadOnly();
    refreshDetail();
}

void CPageFtpBasic::onSaveToUnit()
{
    for (int row = grid_->HeaderRowCount(); row < grid_->RowCount(); ++row) rowStore(row);
}

bool CPageFtpBasic::onCheckInput()
{
    if (!endOpenEdit()) return false;
    const auto incomplete = rules::checkCompleteness(session_.selectedRecord(), enabled_);
    if (!incomplete) return true;
    showRuleMessage(seams_.prompter, this, incomplete->message);
    if (SheetNavigator* sheet = navigator())
        sheet->requestPageSwitch(kServerPageIndex, cid::server_page::kGrid);
    grid_->SelectCell(rows_->rowOf(incomplete->server),
                      incomplete->missing == rules::ServerField::Address ? kAddressColumn : kUserIdColumn);
    return false;
}

void CPageFtpBasic::onApplyReadOnly()
{
    grid_->SetEditMode(GridEditMode::None);
    form_.detailTitle->setEnabled(false);
    form_.detailText->setEnabled(false);
    refreshTestButton();
}

// A test only reads the record: a read-only window offers it as well.
void CPageFtpBasic::refreshTestButton() { testButton_->refresh(enabled_ || readOnly()); }

bool CPageFtpBasic::OnQueryCancel() { return endOpenEdit(); }

bool CPageFtpBasic::endOpenEdit()
{
    if (!grid_->IsEditing()) return true;
    // An editor that lost the focus to the button pressed has been checked
    // then; it is still open because its text was refused.
    if (window()->focusWidget() != grid_->Editor()) return false;
    // A mnemonic, Alt+F4 or the title bar's close button leave the focus in
    // the editor: end the edit as leaving the cell would, so that what the
    // user sees typed is checked and stored.
    grid_->SelectCell(grid_->CursorRow(), grid_->CursorColumn());
    return !grid_->IsEditing();
}

bool CPageFtpBasic::OnKillActive()
{
    // Leaving the page took the focus from an open editor, which ran the cell
    // rule; an editor still open was refused and keeps the user here with it.
    if (grid_->IsEditing()) return false;
    grid_->SelectCell(grid_->CursorRow(), grid_->CursorColumn());
    return true;
}

// ---- rows ----------------------------------------------------------------

void CPageFtpBasic::rowStore(int row)
{
    const int s = rows_->entryOf(row);
    if (s < 0) return;
    FtpClientUnitParam& rec = session_.selectedRecord();
    FtpServerBlock block = rec.serverBlock;
    FtpServerSetting& entry = block.servers[s];
    setAddress(entry, grid_->CellText(row, kAddressColumn));
    setRootDirectory(entry, grid_->CellText(row, kRootColumn));
    setUserId(entry, grid_->CellText(row, kUserIdColumn));
    setPassword(entry, passwords_[static_cast<std::size_t>(s)]);
    rules::storeServerBlock(rec, block);
}

void CPageFtpBasic::paintRows()
{
    // The server rows are one block: one range puts the colour on all of
    // them, and the grid repaints once.
    grid_->SetRangeBackColor({rows_->firstRow(), kAddressColumn, rows_->lastRow(), kDetailColumn},
                             enabled_ ? kWhite : kGrey);
}

void CPageFtpBasic::refreshDetail()
{
    const int s = rows_->currentEntry();
    if (s < 0) return;
    refreshTestButton();
    // A load or a cursor move mostly shows the same texts again; converting
    // and laying out a text costs far more than comparing its bytes.
    if (s != shownTitleServer_) {
        form_.detailTitle->setText(toQString(formatString(sid::kServerDetailTitle, {s})));
        shownTitleServer_ = s;
    }
    std::string detail = serverDetailText(server(session_.selectedRecord(), s));
    if (detail == shownDetail_) {
        returnToStart(*form_.detailText);
        return;
    }
    form_.detailText->setPlainText(toQStringLines(detail));
    shownDetail_ = std::move(detail);
}

void CPageFtpBasic::applyInputMethod(int column)
{
    if (!gridInputMethodKept_) {
        gridInputMethod_ = grid_->testAttribute(Qt::WA_InputMethodEnabled);
        gridInputMethodKept_ = true;
    }
    if (isInputMethodFreeColumn(column))
        takeInputMethodAway(*grid_);
    else
        giveInputMethodBack(*grid_, gridInputMethod_);
}

// ---- grid events ---------------------------------------------------------

void CPageFtpBasic::onEditorCreated(int, int column, QWidget* editor)
{
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (line == nullptr || !isInputMethodFreeColumn(column)) return;
    if (column == kPasswordColumn) {
        makePasswordEditor(*line, *passwordStyle_);
        // A password is always typed anew.
        grid_->SetEditorText({});
    } else {
        takeInputMethodAway(*line);
    }
}

bool CPageFtpBasic::ValidateCellEdit(int row, int column)
{
    bool cancel = false;
    const int s = rows_->entryOf(row);
    if (s < 0) return cancel;
    const std::string typed = grid_->EditorText();
    const auto refuse = [&](const rules::Message& message) {
        showRuleMessage(seams_.prompter, this, message);
        cancel = true;
    };
    std::optional<std::string> newPassword;
    switch (column) {
    case kAddressColumn:
        if (const auto refusal = rules::checkAddress(typed)) refuse(*refusal);
        break;
    case kRootColumn: {
        const auto outcome = rules::checkRootDirectory(session_.selectedRecord(), s, typed, seams_.clock);
        if (outcome.report) showRuleMessage(seams_.prompter, this, *outcome.report);
        if (outcome.refusal)
            refuse(*outcome.refusal);
        else
            grid_->SetEditorText(outcome.text);
        break;
    }
    case kUserIdColumn:
        if (const auto refusal = rules::checkUserId(typed)) refuse(*refusal);
        break;
    case kPasswordColumn: {
        const std::string& stored = passwords_[static_cast<std::size_t>(s)];
        const QLineEdit* editor = grid_->Editor();
        // An editor left without a keystroke keeps the password: opening the
        // cell by mistake must not wipe it. Delete clears a password.
        if (editor != nullptr && !editor->isModified()) {
            grid_->SetEditorText(passwordMask(stored));
            break;
        }
        if (const auto refusal = rules::checkPassword(typed)) {
            refuse(*refusal);
            break;
        }
        newPassword = typed;
        grid_->SetEditorText(passwordMask(typed));
        break;
    }
    default:
        break;
    }
    if (cancel) return cancel;
    // The row store after the edit releases a server left without address or
    // user ID; the user decides first when that resets entries.
    const auto after = [&](int c) { return c == column ? typed : grid_->CellText(row, c); };
    if (after(kAddressColumn).empty() || after(kUserIdColumn).empty()) {
        if (!confirmRelease(std::vector<int>{s})) {
            dropOpenEdit(); // the cell stays as it was, and so does the record
            return cancel;
        }
    }
    if (newPassword) passwords_[static_cast<std::size_t>(s)] = std::move(*newPassword);
    return cancel;
}

bool CPageFtpBasic::confirmRelease(const std::vector<int>& servers)
{
    std::string names;
    int entries = 0;
    for (const int s : servers) {
        const int n = rules::entriesReleasedWith(session_.selectedRecord(), s);
        if (n == 0) continue;
        if (!names.empty()) names += ", ";
        names += std::to_string(s);
        entries += n;
    }
    if (entries == 0) return true;
    const MessageBoxRequest question{formatString(sid::kReleaseQuestion, {names, entries}),
                                     loadString(sid::kAppName), MsgIcon::Question, MsgButtons::YesNo,
                                     MsgAnswer::No};
    return seams_.prompter.show(this, question) == MsgAnswer::Yes;
}

void CPageFtpBasic::dropOpenEdit()
{
    if (!grid_->IsEditing()) return;
    const int mode = grid_->EditMode();
    grid_->SetEditMode(GridEditMode::None);
    grid_->SetEditMode(mode);
}

void CPageFtpBasic::onAfterCellEdit(int row, int)
{
    const int s = rows_->entryOf(row);
    if (s < 0) return;
    rowStore(row);
    rules::releaseServer(session_.selectedRecord(), s);
    refreshDetail();
}

void CPageFtpBasic::onCellButtonClicked(int row, int column)
{
    const int s = rows_->entryOf(row);
    if (column != kDetailColumn || s < 0) return;
    CDlgFtpServerDetailSetting dialog(session_, seams_, s, readOnly(), this);
    if (seams_.modal.run(dialog) == QDialog::Accepted) refreshDetail();
}

bool CPageFtpBasic::keyPressed(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // The grid still sees Delete after the page cleared the selection.
    const bool plain = !(modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
    if (key == Qt::Key_Delete && plain && !readOnly()) clearSelection();
    return false;
}

void CPageFtpBasic::clearSelection()
{
    int top = 0;
    int left = 0;
    int bottom = -1;
    int right = -1;
    grid_->GetSelection(top, left, bottom, right);
    // Every server of the range left without address or user ID is released
    // after its row is stored; one question covers them all.
    const auto clears = [&](int column) { return left <= column && column <= right; };
    std::vector<int> released;
    for (int row = top; row <= bottom; ++row) {
        const int s = rows_->entryOf(row);
        if (s < 0) continue;
        const bool addressLeft = !clears(kAddressColumn) && !grid_->CellText(row, kAddressColumn).empty();
        const bool userIdLeft = !clears(kUserIdColumn) && !grid_->CellText(row, kUserIdColumn).empty();
        if (!addressLeft || !userIdLeft) released.push_back(s);
    }
    if (!confirmRelease(released)) return;
    for (int row = top; row <= bottom; ++row) {
        const int s = rows_->entryOf(row);
        if (s < 0) continue;
        for (int column = left; column <= right; ++column) {
            switch (column) {
            case kDetailColumn:
                break;
            case kRootColumn:
                grid_->SetCellText(row, column, "/");
                break;
            case kPasswordColumn:
                grid_->SetCellText(row, column, {});
                passwords_[static_cast<std::size_t>(s)].clear();
                break;
            default:
                grid_->SetCellText(row, column, {});
                break;
            }
        }
        rowStore(row);
        rules::releaseServer(session_.selectedRecord(), s);
    }
    refreshDetail();
}

} // namespace wexftp::ui
