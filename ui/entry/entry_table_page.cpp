/*
 * Moves a block of entries between the session's selected record and a grid, with the detail text
 * following the grid's cursor. Labels and detail are derived from the record; the check boxes are
 * what the user edits in the grid itself, and they reach the record only on a save. Opening an
 * entry or deleting one therefore saves first and reloads afterwards. The derived page's virtual
 * functions decide which block is read and written, and the grid exists only once OnInitDialog has
 * run.
 */
#include "ui/entry/entry_table_page.h"

#include "host/session.h"
#include "model/unit_param.h"
#include "res/ids.h"
#include "text/server_label.h"
#include "text/string_table.h"
#include "ui/entry/detail_scroll_fit.h"
#include "ui/entry/transfer_check_button.h"
#include "ui/grid/cvs_flex_grid.h"
#include "ui/grid/grid_row_fit.h"
#include "ui/kit/qt_text.h"
#include "ui/kit/templates/control_lookup.h"
#include "ui/kit/templates/make_child.h"
#include "ui/kit/templates/template_builder.h"
#include "ui/sheet/sheet_navigator.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <initializer_list>

namespace wexftp::ui {

namespace {

const QColor kWhite{0xFF, 0xFF, 0xFF};
const QColor kGrey{0xCC, 0xCC, 0xCC};

} // namespace

CEntryTablePage::CEntryTablePage(const EntryTableIds& ids, FtpClientSession& session, const UiSeams& seams,
                                 QWidget* parent)
    : CFtpPropertyPage(ids.templateId, parent), ids_(ids), session_(session), seams_(seams)
{
}

CEntryTablePage::~CEntryTablePage() = default;

bool CEntryTablePage::OnInitDialog()
{
    // Controls come first: setting up the grid and loading both use grid_, and loading also uses
    // rows_.
    if (!createControls()) return false;
    setUpGrid();
    LoadFromUnit();
    return true;
}

bool CEntryTablePage::createControls()
{
    form_ = ids_.build(*this);
    grid_ = makeChild<CVSFlexGrid>(this, controlIdOf(*form_.grid));
    replacePlaceholder(form_.grid, *grid_);
    rows_.emplace(*grid_, kEntryCount);
    // Ten entries fit the template's grid when the rows give up some spacing.
    fitRowsToGrid(*grid_);
    checkButton_ = makeChild<TransferCheckButton>(
        this, *form_.checkTransfers, session_, seams_,
        TransferCheckButton::PageHooks{ids_.checkScope, [this](int n) { openEntry(n); }});
    connect(form_.setButton, &QPushButton::clicked, this, &CEntryTablePage::set);
    connect(form_.deleteButton, &QPushButton::clicked, this, &CEntryTablePage::remove);
    return true;
}

void CEntryTablePage::setUpGrid()
{
    CVSFlexGrid& g = *grid_;
    g.SetAllowSelection(false);
    g.SetEditMode(GridEditMode::Edit);
    for (int column = 0; column < g.ColumnCount(); ++column) {
        // Columns beyond the header strings keep the caption they have.
        if (static_cast<std::size_t>(column) >= ids_.headerIds.size()) break;
        g.SetCellText(0, column, loadString(ids_.headerIds[static_cast<std::size_t>(column)]));
    }
    g.SetColumnKind(kCheckColumn, GridColumnKind::CheckBox);
    g.setRowLabelColumn(kIdColumn); // a check box reads as "传输ID 0 使能"
    g.SetHeaderAlignment(kCheckColumn, Qt::AlignCenter);
    // IDs count from 0 below the header: with one header row, row 1 shows 0 and row 10 shows 9.
    for (int row = g.HeaderRowCount(); row < g.RowCount(); ++row)
        g.SetCellText(row, kIdColumn, format("%d", {row - g.HeaderRowCount()}));
    g.SetColumnAlignment(kIdColumn, Qt::AlignCenter);
    g.SetHeaderAlignment(kServerColumn, Qt::AlignCenter);
    keepScrollBarToText(*form_.detailText);

    g.setHooks(this);
    connect(grid_, &CVSFlexGrid::CursorMoved, this, [this] { refreshDetail(); });
    // The double click slot gets no button, so the last one pressed is kept for it.
    connect(grid_, &CVSFlexGrid::mousePressed, this, [this](Qt::MouseButton button, QPoint) {
        lastMouseButton_ = button;
        refreshDetail();
    });
    connect(grid_, &CVSFlexGrid::keyReleased, this, [this] { refreshDetail(); });
    connect(grid_, &CVSFlexGrid::DblClick, this, &CEntryTablePage::onDoubleClick);
}

// ---- page base operations ------------------------------------------------

void CEntryTablePage::onSetFunctionEnabled(bool enabled, bool isActive)
{
    // Worked out before enabled_ is overwritten: the grid takes the focus only on the change from
    // disabled to enabled, and only on the active page.
    const bool focusGrid = !enabled_ && enabled && isActive;
    enabled_ = enabled;
    paintRows();
    grid_->setEnabled(enabled_);
    grid_->SetEnabledLook(enabled_);
    if (focusGrid) grid_->setFocus(Qt::OtherFocusReason);
    for (QWidget* w : std::initializer_list<QWidget*>{form_.intro, form_.setButton, form_.deleteButton,
                                                      form_.detailTitle, form_.detailText})
        w->setEnabled(enabled_);
    // The loop has switched Delete on along with the rest; for a current entry this limits it
    // again to a configured one in a writable window. The check button, not in the loop, is
    // brought up to date here too.
    refreshDetail();
}

void CEntryTablePage::onLoadFromUnit()
{
    const FtpClientUnitParam& rec = session_.selectedRecord();
    for (int n = 0; n < kEntryCount; ++n) {
        const int row = rows_->rowOf(n);
        grid_->SetCellText(row, kServerColumn,
                           isConfigured(rec, n) ? serverLabel(rec.serverBlock, serverNumber(rec, n)) : "");
        // Only a stored 1 shows as checked; any other value shows as unchecked.
        grid_->SetRangeChecked(GridRange::cell(row, kCheckColumn), enableFlag(rec, n) == 1);
    }
    paintRows();
    refreshDetail();
    ApplyReadOnly();
}

void CEntryTablePage::onSaveToUnit()
{
    // A window opened for viewing changes nothing, not even a flag.
    if (readOnly()) return;
    FtpClientUnitParam& rec = session_.selectedRecord();
    for (int row = grid_->HeaderRowCount(); row < grid_->RowCount(); ++row) {
        const int n = rows_->entryOf(row);
        // An unconfigured entry keeps its stored flag, whatever its box shows.
        if (n < 0 || !isConfigured(rec, n)) continue;
        // The flag the box shows: also a stored 2, shown unchecked, becomes 0.
        setEnableFlag(rec, n, grid_->CellCheck(row, kCheckColumn) == GridCheck::Checked ? 1 : 0);
    }
}

void CEntryTablePage::onApplyReadOnly()
{
    grid_->SetEditMode(GridEditMode::None);
    form_.deleteButton->setEnabled(false);
}

// Reads the record again on each return to the page, so a server block changed in the meantime
// shows in the labels.
void CEntryTablePage::OnSetActive() { LoadFromUnit(); }

bool CEntryTablePage::OnKillActive()
{
    // Stores the ticks, which the reload in OnSetActive would otherwise overwrite. Leaving the
    // page is never refused.
    SaveToUnit();
    return true;
}

// ---- rows and detail -----------------------------------------------------

void CEntryTablePage::paintRows()
{
    const FtpClientUnitParam& rec = session_.selectedRecord();
    for (int n = 0; n < kEntryCount; ++n) {
        const int row = rows_->rowOf(n);
        // Grey stands for two cases: an unconfigured entry, and every row while the page is
        // disabled.
        grid_->SetRangeBackColor({row, kCheckColumn, row, kServerColumn},
                                 enabled_ && isConfigured(rec, n) ? kWhite : kGrey);
    }
}

void CEntryTablePage::refreshDetail()
{
    const int n = rows_->currentEntry();
    if (n < 0) return;
    const FtpClientUnitParam& rec = session_.selectedRecord();
    form_.detailTitle->setText(toQString(formatString(ids_.detailTitleFormatId, {n})));
    const QString detail = toQStringLines(detailText(rec, n));
    // This runs on each key, click and cursor move; setting an equal text again would throw the
    // reader's scroll position back to the top.
    if (form_.detailText->toPlainText() != detail) form_.detailText->setPlainText(detail);
    form_.deleteButton->setEnabled(isConfigured(rec, n) && !readOnly() && enabled_);
    // The check only reads the record: a window opened for viewing offers it.
    checkButton_->refresh(enabled_ || readOnly());
    // The test also ends the recursion should the move raise CursorMoved: the second pass finds
    // the column already right.
    if (grid_->CursorColumn() != kCheckColumn) grid_->SetCursorColumn(kCheckColumn);
}

int CEntryTablePage::selectedEntry() const
{
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    grid_->GetSelection(top, left, bottom, right);
    // The top row of the selection decides. The result is negative when that row holds no entry,
    // so callers have to check it.
    return rows_->entryOf(top);
}

// ---- Set and Delete ------------------------------------------------------

void CEntryTablePage::set()
{
    if (!hasWindow()) return;
    openEntry(selectedEntry());
}

void CEntryTablePage::openEntry(int n)
{
    if (!hasWindow()) return;
    // Tested before the entry number, so that without a server the user gets the message even when
    // no entry is selected.
    if (configuredServers(session_.selectedRecord().serverBlock).empty()) {
        seams_.prompter.show(this, {loadString(sid::kNoServer), {}, MsgIcon::Warning});
        if (SheetNavigator* sheet = navigator()) sheet->showServerPage();
        return;
    }
    if (n < 0 || n >= kEntryCount) return;
    // Without this, ticking entry 3 and then opening entry 5 would lose the tick, because the
    // reload refills all boxes from the record.
    SaveToUnit();
    runEntryDialog(n);
    LoadFromUnit();
}

void CEntryTablePage::remove()
{
    if (!hasWindow()) return;
    const MsgAnswer answer = seams_.prompter.show(
        this, {loadString(sid::kDeleteQuestion), {}, MsgIcon::Question, MsgButtons::YesNo, MsgAnswer::No});
    if (answer != MsgAnswer::Yes) return;
    // Keeps the ticks of the other rows through the reload. It has to precede the reset, which
    // then replaces the deleted entry's own flag as well.
    SaveToUnit();
    const int n = selectedEntry();
    if (n < 0) return;
    resetEntry(session_.selectedRecord(), n);
    LoadFromUnit();
}

// ---- grid events ---------------------------------------------------------

bool CEntryTablePage::BeforeCellEdit(int row, int column)
{
    // True refuses the edit: only the check box of a configured entry may be changed.
    const int n = rows_->entryOf(row);
    return column != kCheckColumn || n < 0 || !isConfigured(session_.selectedRecord(), n);
}

bool CEntryTablePage::keyPressed(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    refreshDetail();
    // The cursor stays in the check box column: a sideways move would only
    // be taken back, and a reader would announce both.
    const bool sideways = key == Qt::Key_Left || key == Qt::Key_Right ||
                          ((key == Qt::Key_Home || key == Qt::Key_End) && !(modifiers & Qt::ControlModifier));
    // True means the key is dealt with here. Ctrl+Home and Ctrl+End do not count as sideways and
    // are left to the grid.
    if (sideways) return true;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        set();
        return true;
    }
    if (key == Qt::Key_Delete) {
        // The refresh above has just set the button for the current entry, so its state covers the
        // read-only, disabled and unconfigured cases. The key is used up either way.
        if (form_.deleteButton->isEnabled()) remove();
        return true;
    }
    return false;
}

void CEntryTablePage::onDoubleClick()
{
    // Double clicks on the header and with the right button open nothing.
    if (grid_->MouseRow() >= grid_->HeaderRowCount() && lastMouseButton_ != Qt::RightButton) set();
}

} // namespace wexftp::ui
