/*
 * A table grid that keeps each cell's code-page bytes beside the text it shows and gives the
 * keyboard, mouse and input method one set of rules for editing. Input handlers end in startEdit,
 * toggleCheck or clickButton; the first two ask the hooks before they change anything. An edit
 * runs from startEdit through onEditorCreated to finishEdit, which validates and stores, or
 * discardEdit, which drops it. Those methods share editor_, editRow_ and editColumn_, and an open
 * edit has to end before the grid moves its cursor. Range writes are gathered by QuietWrites into
 * a single notice to the view.
 */
#include "ui/grid/cvs_flex_grid.h"

#include "ui/grid/grid_accessible.h"
#include "ui/grid/grid_cell_delegate.h"
#include "ui/grid/grid_hooks.h"
#include "ui/grid/grid_keys.h"
#include "ui/grid/grid_layouts.h"
#include "ui/kit/qt_text.h"
#include "ui/kit/templates/control_lookup.h"
#include "ui/kit/templates/make_child.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <utility>

namespace wexftp::ui {

namespace {

// Code-page bytes of a cell, kept beside its shown text.
constexpr int kRawTextRole = Qt::UserRole + 1;
// A twip is a twentieth of a point and an inch has 72 points, so 20 * 72 = 1440. At 96 dpi one
// pixel is 15 twips.
constexpr int kTwipsPerInch = 1440;
// 80 pixels at 96 dpi.
constexpr int kDefaultColumnTwips = 1200;

bool isValidAlignment(int alignment) { return alignment >= 0 && alignment <= 9; }

// Codes 0 to 8 run down a three by three table column by column: code / 3 picks the horizontal
// part and code % 3 the vertical one, so 5 gives centre and bottom. The code must lie in 0 to 9;
// the setters check that with isValidAlignment before they store it.
Qt::Alignment toQtAlignment(int alignment)
{
    // Has to come before the table lookup, as 9 / 3 would index past the end of horizontal.
    if (alignment == 9) return Qt::AlignLeft | Qt::AlignVCenter; // general
    static constexpr Qt::AlignmentFlag horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static constexpr Qt::AlignmentFlag vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    return horizontal[alignment / 3] | vertical[alignment % 3];
}

// Red goes in the lowest byte and blue in the third: pure red is 0x0000FF and pure blue 0xFF0000.
// Alpha is dropped.
std::int32_t toBgr(const QColor& colour)
{
    return static_cast<std::int32_t>((colour.blue() << 16) | (colour.green() << 8) | colour.red());
}

// Undoes toBgr. Bits above the third byte are masked off, and the colour comes out opaque.
QColor fromBgr(std::int32_t bgr) { return {bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF}; }

float pixelsToTwips(int pixels, int dpi)
{
    return static_cast<float>(pixels) * kTwipsPerInch / static_cast<float>(dpi);
}

bool isEnterKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// A grid without a stored layout: one header row over one data row.
GridLayout plainLayout()
{
    GridLayout layout;
    layout.rows = 2;
    layout.headerRows = 1;
    layout.columns = 2;
    return layout;
}

} // namespace

// Reverse of toQtAlignment for codes 0 to 8: right and bottom give 2 * 3 + 2 = 8. Code 9 does not
// survive the round trip; its left and vertically centred flags come back as 1. Flags without a
// horizontal part count as left, those without a vertical part as centred.
int gridAlignment(Qt::Alignment alignment)
{
    const int horizontal = alignment & Qt::AlignHCenter ? 1 : alignment & Qt::AlignRight ? 2 : 0;
    const int vertical = alignment & Qt::AlignTop ? 0 : alignment & Qt::AlignBottom ? 2 : 1;
    return horizontal * 3 + vertical;
}

// ---- batched item writes -------------------------------------------------

// Every item write tells the view on its own (a repaint request and an
// accessibility notice per cell). Writes made while one of these lives tell
// it once, for the rectangle they touched, when the outermost one ends.
class CVSFlexGrid::QuietWrites {
public:
    explicit QuietWrites(CVSFlexGrid& grid) : grid_(grid)
    {
        // Only the outermost writer saves and changes the model's signal state, so setCellRaw can
        // nest inside SetRangeProperty without letting signals through early.
        if (grid_.quietDepth_++ == 0) wasBlocked_ = grid_.model()->blockSignals(true);
    }
    ~QuietWrites()
    {
        if (--grid_.quietDepth_ != 0) return;
        QAbstractItemModel* model = grid_.model();
        model->blockSignals(wasBlocked_);
        // The rectangle is emptied before the notice goes out, so a slot that writes cells in
        // reply starts a batch of its own.
        const QRect cells = std::exchange(grid_.writtenCells_, QRect());
        // Signals that were blocked before the batch stay blocked and get no notice. The rectangle
        // is empty when every write was skipped as unchanged.
        if (wasBlocked_ || cells.isEmpty()) return;
        // QRect's bottom and right are inclusive, so a single written cell gives the same index
        // twice. The rectangle is a bounding box: writes to (1, 1) and (3, 4) also report the
        // cells between them.
        emit model->dataChanged(model->index(cells.top(), cells.left()),
                                model->index(cells.bottom(), cells.right()));
    }
    QuietWrites(const QuietWrites&) = delete;
    QuietWrites& operator=(const QuietWrites&) = delete;

private:
    CVSFlexGrid& grid_;
    bool wasBlocked_ = false;
};

void CVSFlexGrid::noteWritten(int row, int column)
{
    // QRect takes x before y, hence column before row. Uniting with a null rectangle yields the
    // new cell alone, so the first write needs no special case.
    writtenCells_ = writtenCells_.united(QRect(column, row, 1, 1));
}

CVSFlexGrid::CVSFlexGrid(int controlId, QWidget* parent)
    : CVSFlexGrid(controlId, storedGridLayout(controlId).value_or(plainLayout()), parent)
{
}

CVSFlexGrid::CVSFlexGrid(int controlId, const GridLayout& layout, QWidget* parent)
    : QTableWidget(parent), controlId_(controlId)
{
    tagControl(*this, controlId);
    installGridAccessibility();
    delegate_ = makeChild<GridCellDelegate>(this, *this);
    setItemDelegate(delegate_);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setCornerButtonEnabled(false);
    // Tab leaves the grid as it leaves any control of a dialog.
    setTabKeyNavigation(false);
    // Qt's own triggers are off, so that clicks and keys cannot open an editor before the hooks
    // have been asked.
    setEditTriggers(NoEditTriggers);
    setSelectionBehavior(SelectItems);
    setSelectionMode(ContiguousSelection);
    setWordWrap(false);
    // Without tracking, moves would arrive just while a button is held, and MouseRow would lag
    // behind the pointer.
    setMouseTracking(true);
    // Lets a row be as low as the font asks, whatever minimum the style sets.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // Comes last because it places the cursor, which runs currentChanged and its accessibility
    // notice on this object.
    applyLayout(layout);
}

CVSFlexGrid::~CVSFlexGrid()
{
    // An editor still open is destroyed with the viewport, after this object.
    delegate_->detach();
}

void CVSFlexGrid::applyLayout(const GridLayout& layout)
{
    // The clamps leave at least one data cell whatever the layout says: 0 rows with 3 header rows
    // becomes 1 row with no header, and 2 rows with 5 header rows becomes 2 with 1. The cursor
    // placed at the end of this method depends on it.
    const int rows = std::max(layout.rows, 1);
    const int columns = std::max(layout.columns, 1);
    headerRows_ = std::clamp(layout.headerRows, 0, rows - 1);
    headerColumns_ = std::clamp(layout.headerColumns, 0, columns - 1);
    editMode_ = layout.editInPlace ? kEditModeEdit : kEditModeNone;
    setRowCount(rows);
    setColumnCount(columns);
    // The four vectors hold one entry per column. The setters and getters check a column against
    // ColumnCount() and then index without a further check, so a change of the column count must
    // resize these too.
    const auto size = static_cast<std::size_t>(columns);
    columnAlignment_.assign(size, kAlignLeftCenter);
    headerAlignment_.assign(size, kAlignLeftCenter);
    columnKind_.assign(size, kColumnKindText);
    columnButtons_.assign(size, false);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            auto item = std::make_unique<QTableWidgetItem>();
            // Fixed cells are neither current nor selectable; keyboard moves skip them.
            item->setFlags(isFixedCell(row, column)
                               ? Qt::NoItemFlags
                               : Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
            setItem(row, column, item.release()); // the table owns its items
        }
    }
    // The header stays hidden (row 0 is drawn as cells) but holds row 0's
    // texts, so that the model's column headers are not "1", "2", ...
    for (int column = 0; column < columns; ++column)
        setHorizontalHeaderItem(column, std::make_unique<QTableWidgetItem>().release()); // owned by the table
    // With no widths given, the columns share one default width and the last one fills the
    // remaining space.
    if (layout.columnWidthsTwips.empty()) {
        horizontalHeader()->setDefaultSectionSize(twipsToPixels(kDefaultColumnTwips));
        horizontalHeader()->setStretchLastSection(true);
    } else {
        horizontalHeader()->setMinimumSectionSize(1);
        for (int column = 0; column < columns; ++column) {
            const auto index = static_cast<std::size_t>(column);
            // A width list shorter than the column count is allowed; the columns beyond its end
            // get the default.
            const int twips = index < layout.columnWidthsTwips.size() ? layout.columnWidthsTwips[index]
                                                                      : kDefaultColumnTwips;
            // A width of zero or less hides the column, which ColumnWidthTwips then reports as 0.
            if (twips <= 0)
                setColumnHidden(column, true);
            else
                setColumnWidth(column, twipsToPixels(twips));
        }
    }
    // The first data cell, just below and to the right of the fixed ones.
    setCurrentCell(headerRows_, headerColumns_);
}

// ---- properties ----------------------------------------------------------

int CVSFlexGrid::CursorRow() const { return currentRow(); }

int CVSFlexGrid::CursorColumn() const { return currentColumn(); }

// Does nothing when the target is a fixed cell, lies outside the grid, or when there is no current
// row, as CursorRow() is then -1.
void CVSFlexGrid::SetCursorColumn(int column)
{
    if (isDataCell(CursorRow(), column)) programMoveTo(CursorRow(), column);
}

void CVSFlexGrid::SetEnabledLook(int look)
{
    // Any value but 0 is stored as 1.
    enabledLook_ = look != 0 ? 1 : 0;
    viewport()->update();
}

// -1 until the mouse has first been over or pressed in the grid, and also when the pointer is
// below the last row.
int CVSFlexGrid::MouseRow() const { return lastMousePos_ ? rowAt(lastMousePos_->y()) : -1; }

// Switching editing off while an editor is open drops the typed text without validating it.
void CVSFlexGrid::SetEditMode(int mode)
{
    editMode_ = mode;
    if (mode == kEditModeNone && editor_) discardEdit();
}

void CVSFlexGrid::SetAllowSelection(bool allow)
{
    allowSelection_ = allow;
    setSelectionMode(allow ? ContiguousSelection : SingleSelection);
    // A range selected earlier would outlive the change of mode, so it is cut down to the current
    // cell.
    if (!allow) setSelectionToCursor();
}

// While the editor shows the text it was given, the bytes it came from are returned as they were.
// Converting to Unicode and back could change bytes that have no exact counterpart, so an edit
// that alters nothing must not go through it.
std::string CVSFlexGrid::EditorText() const
{
    if (!editor_) return {};
    const QString shown = editor_->text();
    return shown == editorShown_ ? editorBytes_ : toCodePage(shown);
}

void CVSFlexGrid::SetEditorText(std::string_view text)
{
    // Bytes and shown text are replaced together, so that EditorText returns exactly these bytes
    // until the user types. Without an open editor the call is ignored.
    if (!editor_) return;
    editorBytes_ = std::string(text);
    editorShown_ = toQString(text);
    editor_->setText(editorShown_);
}

void CVSFlexGrid::SetColumnAlignment(int column, int alignment)
{
    // A bad column or code is ignored and the old alignment stays, which keeps every stored code
    // within what toQtAlignment can take.
    if (column < 0 || column >= ColumnCount() || !isValidAlignment(alignment)) return;
    columnAlignment_[static_cast<std::size_t>(column)] = alignment;
    viewport()->update();
}

int CVSFlexGrid::ColumnAlignment(int column) const
{
    // A column outside the grid gives 0, which is also the code for left and top, so callers
    // cannot tell the two apart.
    return column >= 0 && column < ColumnCount() ? columnAlignment_[static_cast<std::size_t>(column)] : 0;
}

// The stored bytes win over the shown text. The text is converted back just for cells that have
// had no bytes written yet; a cell outside the grid gives an empty string.
std::string CVSFlexGrid::CellText(int row, int column) const
{
    const QTableWidgetItem* item = cell(row, column);
    if (!item) return {};
    const QVariant raw = item->data(kRawTextRole);
    if (raw.isValid()) return raw.toByteArray().toStdString();
    return toCodePage(item->text());
}

void CVSFlexGrid::SetCellText(int row, int column, std::string_view text)
{
    if (isValidCell(row, column)) setCellRaw(row, column, text);
}

// The cell must exist: the item is used without a check, so callers test the position or clamp it
// first.
void CVSFlexGrid::setCellRaw(int row, int column, std::string_view text)
{
    QTableWidgetItem* item = cell(row, column);
    const QByteArray raw(text.data(), static_cast<qsizetype>(text.size()));
    // Loading a unit rewrites every cell, mostly with what it holds already;
    // converting and repainting those would be wasted.
    const QVariant current = item->data(kRawTextRole);
    // The isValid test separates a cell not yet written from one holding empty bytes, so a first
    // write of an empty text is still stored.
    if (current.isValid() && current.toByteArray() == raw) return;
    const QuietWrites quiet(*this);
    // Both must change together. CellText reads the bytes, so setting the shown text alone would
    // leave it returning the old value.
    item->setData(kRawTextRole, raw);
    item->setText(toQString(text));
    if (row == 0 && row < headerRows_)
        if (QTableWidgetItem* header = horizontalHeaderItem(column)) header->setText(item->text());
    // Must run while quiet still lives, as its destructor reads the rectangle. The same goes for
    // other callers of noteWritten.
    noteWritten(row, column);
}

void CVSFlexGrid::SetHeaderAlignment(int column, int alignment)
{
    if (column < 0 || column >= ColumnCount() || !isValidAlignment(alignment)) return;
    headerAlignment_[static_cast<std::size_t>(column)] = alignment;
    viewport()->update();
}

int CVSFlexGrid::HeaderAlignment(int column) const
{
    return column >= 0 && column < ColumnCount() ? headerAlignment_[static_cast<std::size_t>(column)] : 0;
}

void CVSFlexGrid::SetColumnKind(int column, int kind)
{
    if (column < 0 || column >= ColumnCount()) return;
    auto& current = columnKind_[static_cast<std::size_t>(column)];
    // Any kind other than the check box one is treated as text.
    const int next = kind == kColumnKindCheckBox ? kColumnKindCheckBox : kColumnKindText;
    if (current == next) return;
    current = next;
    // The cell under an open editor would no longer take text, or has changed its kind, so the
    // edit is dropped unvalidated.
    if (editor_ && editColumn_ == column) discardEdit();
    // Header rows are left out. Turning to check boxes keeps boxes that cells already have, such
    // as one checked through SetRangeProperty, and adds unchecked ones elsewhere. Turning to text
    // removes them all.
    for (int row = headerRows_; row < RowCount(); ++row) {
        if (next == kColumnKindCheckBox && checkState(row, column) == 0)
            setCheck(row, column, kUnchecked);
        else if (next == kColumnKindText)
            setCheck(row, column, 0);
    }
}

int CVSFlexGrid::ColumnKind(int column) const
{
    return column >= 0 && column < ColumnCount() ? columnKind_[static_cast<std::size_t>(column)] : 0;
}

// Tells three cases apart: 0 for a cell with no box, kUnchecked and kChecked. A partially checked
// state counts as unchecked.
int CVSFlexGrid::checkState(int row, int column) const
{
    const QTableWidgetItem* item = cell(row, column);
    if (!item) return 0;
    const QVariant state = item->data(Qt::CheckStateRole);
    if (!state.isValid()) return 0;
    return state.value<Qt::CheckState>() == Qt::Checked ? kChecked : kUnchecked;
}

// State 0 removes the box by storing an invalid QVariant, which checkState reads back as 0. The
// cell must exist. Neither the hooks nor AfterCellEdit are involved here; toggleCheck adds those
// for changes the user makes.
void CVSFlexGrid::setCheck(int row, int column, int state)
{
    QTableWidgetItem* item = cell(row, column);
    // Checkable for what the model tells; the delegate never toggles it (the grid does, once).
    const Qt::ItemFlags flags =
        state == 0 ? item->flags() & ~Qt::ItemIsUserCheckable : item->flags() | Qt::ItemIsUserCheckable;
    if (flags != item->flags()) item->setFlags(flags);
    item->setData(Qt::CheckStateRole,
                  state == 0 ? QVariant() : QVariant(state == kChecked ? Qt::Checked : Qt::Unchecked));
    // Called directly for each cell, so it also runs while QuietWrites has the model's signals
    // blocked.
    notifyGridCheckChanged(*this, row, column);
}

// Reads a single cell, the top left one of the range, with the corners given in any order: (5, 3)
// to (2, 1) reads (2, 1). Unlike SetRangeProperty it does not clamp, so a negative corner gives an
// empty value.
GridValue CVSFlexGrid::RangeProperty(int setting, int row1, int column1, int row2, int column2) const
{
    const int row = std::min(row1, row2);
    const int column = std::min(column1, column2);
    if (!isValidCell(row, column)) return {};
    switch (setting) {
    case kSettingText:
        return CellText(row, column);
    case kSettingChecked:
        return checkState(row, column);
    case kSettingBackColor: {
        const QVariant brush = cell(row, column)->data(Qt::BackgroundRole);
        // A cell without a colour of its own reports the palette's base colour.
        return toBgr(brush.isValid() ? brush.value<QBrush>().color() : palette().color(QPalette::Base));
    }
    default:
        return {};
    }
}

void CVSFlexGrid::SetRangeProperty(int setting, int row1, int column1, int row2, int column2,
                                   const GridValue& value)
{
    // Corners may come in any order and reach outside: rows -1 to 3 in a grid of three rows become
    // 0 to 2. A range wholly outside, such as rows 5 to 7, gives top 5 and bottom 2, so the loops
    // do not run.
    const int top = std::max(std::min(row1, row2), 0);
    const int bottom = std::min(std::max(row1, row2), RowCount() - 1);
    const int left = std::max(std::min(column1, column2), 0);
    const int right = std::min(std::max(column1, column2), ColumnCount() - 1);
    // One of the two pointers is null, depending on what value holds. A setting that gets the
    // wrong type changes nothing.
    const auto* number = std::get_if<std::int32_t>(&value);
    const auto* text = std::get_if<std::string>(&value);
    // Spans the whole loop, so the view hears once about the range and not once per cell.
    const QuietWrites quiet(*this);
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            QTableWidgetItem* item = cell(row, column);
            switch (setting) {
            case kSettingText:
                if (text)
                    setCellRaw(row, column, *text);
                else if (number)
                    setCellRaw(row, column, std::to_string(*number));
                break;
            case kSettingChecked: {
                // Numbers other than the three known states are ignored.
                if (!number || (*number != 0 && *number != kChecked && *number != kUnchecked)) break;
                // Skipping an equal state also spares the accessibility notice that setCheck
                // sends.
                if (checkState(row, column) == *number) break;
                setCheck(row, column, *number);
                // setCheck does not record the cell itself, unlike setCellRaw.
                noteWritten(row, column);
                break;
            }
            case kSettingBackColor: {
                if (!number) break;
                // Row colours are put on every load; only a real change is written.
                const QBrush brush(fromBgr(*number));
                // A cell with no brush yet differs from any solid one, so its first colour is
                // written even when it equals the base colour.
                if (item->background() == brush) break;
                item->setBackground(brush);
                noteWritten(row, column);
                break;
            }
            default:
                break;
            }
        }
    }
}

void CVSFlexGrid::SetColumnButtonList(int column, std::string_view list)
{
    if (column < 0 || column >= ColumnCount()) return;
    // The text must be exactly three dots for the column to get buttons; any other list, an empty
    // one included, takes them away.
    columnButtons_[static_cast<std::size_t>(column)] = list == "...";
    // Cells with a button are not edited as text, so an editor cannot stay open across the change.
    if (editor_ && editColumn_ == column) discardEdit();
    viewport()->update();
}

void CVSFlexGrid::setRowLabelColumn(int column) { rowLabelColumn_ = column; }

int CVSFlexGrid::rowLabelColumn() const
{
    // Without a column set, the last header column holds the labels: 2 header columns give column
    // 1. With no header columns this is 0 - 1 = -1, which the check below passes on as "none".
    const int column = rowLabelColumn_.value_or(headerColumns_ - 1);
    return column >= 0 && column < ColumnCount() ? column : -1;
}

void CVSFlexGrid::SetRangeBackColor(const GridRange& range, const QColor& colour)
{
    SetRangeProperty(GridSetting::BackColor, range, toBgr(colour));
}

QColor CVSFlexGrid::RangeBackColor(const GridRange& range) const
{
    const GridValue value = RangeProperty(GridSetting::BackColor, range);
    const auto* bgr = std::get_if<std::int32_t>(&value);
    // An invalid colour means that the range had no readable cell.
    return bgr ? fromBgr(*bgr) : QColor();
}

void CVSFlexGrid::SetRangeChecked(const GridRange& range, bool checked)
{
    SetRangeProperty(GridSetting::Checked, range, checked ? kChecked : kUnchecked);
}

GridCheck CVSFlexGrid::CellCheck(int row, int column) const
{
    // The cast needs GridCheck to use the same numbers as checkState's results.
    return static_cast<GridCheck>(checkState(row, column));
}

// ---- methods -------------------------------------------------------------

void CVSFlexGrid::SelectCell(int row, int column)
{
    if (isDataCell(row, column)) programMoveTo(row, column);
}

void CVSFlexGrid::GetSelection(int& top, int& left, int& bottom, int& right) const
{
    // Starts with bounds turned inside out, so that the first range replaces them. In a grid of 5
    // rows with nothing selected, top stays 5 and bottom -1, and the test below falls back to the
    // cursor.
    top = RowCount();
    left = ColumnCount();
    bottom = right = -1;
    // Several ranges are merged into the one rectangle around them, which can take in unselected
    // cells.
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        top = std::min(top, range.top());
        left = std::min(left, range.left());
        bottom = std::max(bottom, range.bottom());
        right = std::max(right, range.right());
    }
    // Header cells are cut off the rectangle. If nothing is left, the cursor's cell is returned,
    // so callers get a data cell even with an empty selection.
    top = std::max(top, headerRows_);
    left = std::max(left, headerColumns_);
    if (top > bottom || left > right) {
        top = bottom = std::max(CursorRow(), headerRows_);
        left = right = std::max(CursorColumn(), headerColumns_);
    }
}

// ---- what the user sees --------------------------------------------------

QString CVSFlexGrid::CellDisplayText(int row, int column) const
{
    const QTableWidgetItem* item = cell(row, column);
    return item ? item->text() : QString();
}

QRect CVSFlexGrid::CellButtonRect(int row, int column) const
{
    // Without a button the rectangle is empty, so a contains test on it fails.
    if (!HasCellButton(row, column)) return {};
    return cellButtonArea(visualRect(model()->index(row, column)));
}

bool CVSFlexGrid::HasCellButton(int row, int column) const
{
    return isDataCell(row, column) && columnButtons_[static_cast<std::size_t>(column)];
}

int CVSFlexGrid::ColumnWidthTwips(int column) const
{
    if (column < 0 || column >= ColumnCount() || isColumnHidden(column)) return 0;
    // Adding half the divisor rounds to the nearest twip: 7 pixels at 110 dpi are 91.6 twips and
    // give (10080 + 55) / 110 = 92.
    return (columnWidth(column) * kTwipsPerInch + logicalDpiX() / 2) / logicalDpiX();
}

// ---- cells ---------------------------------------------------------------

bool CVSFlexGrid::isValidCell(int row, int column) const
{
    return row >= 0 && row < RowCount() && column >= 0 && column < ColumnCount();
}

bool CVSFlexGrid::isDataCell(int row, int column) const
{
    return isValidCell(row, column) && !isFixedCell(row, column);
}

bool CVSFlexGrid::isTextEditable(int row, int column) const
{
    // Both check tests are needed: a single cell can carry a box in a text column, and a cell in a
    // check box column can have lost its box.
    return isDataCell(row, column) && editMode_ != kEditModeNone && !isCheckCell(row, column) &&
           !HasCellButton(row, column) && ColumnKind(column) != kColumnKindCheckBox;
}

Qt::Alignment CVSFlexGrid::alignmentOf(int row, int column) const
{
    const auto index = static_cast<std::size_t>(column);
    // The header row decides first, so a cell in both a header row and a header column takes the
    // header alignment. The column must be valid.
    return toQtAlignment(row < headerRows_ ? headerAlignment_[index] : columnAlignment_[index]);
}

QTableWidgetItem* CVSFlexGrid::cell(int row, int column) const
{
    // Null for a position outside the grid, so readers can pass any row and column and test the
    // result.
    return isValidCell(row, column) ? item(row, column) : nullptr;
}

// ---- cursor and selection ------------------------------------------------

void CVSFlexGrid::moveCursorTo(int row, int column)
{
    // Also reduces the selection to this one cell. End an open edit before calling this, as a move
    // made with the editor open loses the typed text in currentChanged.
    setCurrentCell(row, column, QItemSelectionModel::ClearAndSelect);
}

void CVSFlexGrid::programMoveTo(int row, int column)
{
    // The program moving the cursor ends an open edit as the user leaving the
    // cell does; a refused edit keeps the editor and the cursor.
    if (editor_ && !finishEdit()) return;
    moveCursorTo(row, column);
    // Tells the key and mouse handlers that a CursorMoved handler moved the cursor while Qt was
    // still handling the event.
    cursorSetByProgram_ = true;
}

void CVSFlexGrid::setSelectionToCursor()
{
    const QModelIndex current = currentIndex();
    if (current.isValid()) selectionModel()->select(current, QItemSelectionModel::ClearAndSelect);
}

void CVSFlexGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // The grid's own moves end an edit first; any other move (the model's)
    // drops it, as the editor cannot stay on a cell the cursor left.
    if (editor_) discardEdit();
    // QTableView's own notices number the cells counting the hidden column
    // and the header; the grid's accessible interface numbers them otherwise.
    QAbstractItemView::currentChanged(current, previous); // NOLINT(bugprone-parent-virtual-call)
    notifyGridFocus(*this, current.row(), current.column());
    // Sent last, since a handler may move the cursor again and re-enter this method. With no
    // previous cell the first two numbers are -1.
    emit CursorMoved(previous.row(), previous.column(), current.row(), current.column());
}

void CVSFlexGrid::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    // As in currentChanged: the notices in the grid interface's numbering.
    QAbstractItemView::selectionChanged(selected, deselected); // NOLINT(bugprone-parent-virtual-call)
    // One notice each for what was added and removed, carrying the first cell's position however
    // many cells changed. value(0) gives an invalid index for an empty list.
    if (const QModelIndex added = selected.indexes().value(0); added.isValid())
        notifyGridSelection(*this, added.row(), added.column(), true);
    if (const QModelIndex removed = deselected.indexes().value(0); removed.isValid())
        notifyGridSelection(*this, removed.row(), removed.column(), false);
}

// ---- editing -------------------------------------------------------------

bool CVSFlexGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // Editors open only through startEdit, after BeforeCellEdit.
    if (!openingEditor_) return false;
    return QTableWidget::edit(index, trigger, event);
}

// True means that an editor opened; a handler of EditorCreated may have closed it again by then.
bool CVSFlexGrid::startEdit(int row, int column, EditStart how, const QString& typed)
{
    if (editor_ || !isTextEditable(row, column)) return false;
    // The hook can run any code, such as opening another editor or switching edit mode off, so the
    // conditions are tested again after it.
    if (refusesEdit(row, column) || editor_ || !isTextEditable(row, column)) return false;
    // Set before the editor is created, because onEditorCreated reads the cell's text through
    // them.
    editRow_ = row;
    editColumn_ = column;
    openingEditor_ = true;
    // AllEditTriggers makes Qt open the editor even though the grid's own triggers are set to
    // none.
    const bool opened = QTableWidget::edit(model()->index(row, column), AllEditTriggers, nullptr);
    openingEditor_ = false;
    if (!opened || !editor_) {
        editRow_ = editColumn_ = -1;
        return false;
    }
    emit EditorCreated(row, column, editor_.data());
    // A typed character replaces the cell's text, as the editor starts with it selected.
    if (how == EditStart::Typed && editor_) editor_->insert(typed);
    return true;
}

void CVSFlexGrid::onEditorCreated(QLineEdit* editor)
{
    // Bytes and shown text are noted as a pair, so that EditorText can recognise an editor left
    // unchanged.
    editor_ = editor;
    editorBytes_ = CellText(editRow_, editColumn_);
    editorShown_ = CellDisplayText(editRow_, editColumn_);
    // A screen reader names the editor after its column.
    if (headerRows_ > 0) editor->setAccessibleName(CellDisplayText(0, editColumn_));
    editor->setText(editorShown_);
    editor->selectAll();
}

// True means that the value was stored and the editor is gone. False covers a refusal, no open
// editor and a call made during validation; callers with an editor open take it as a sign to stay
// in the cell.
bool CVSFlexGrid::finishEdit()
{
    if (!editor_ || validating_) return false;
    // Kept in locals, since discardEdit sets the members to -1 before they are needed for the
    // write.
    const int row = editRow_;
    const int column = editColumn_;
    // A handler that shows a message box takes the focus from the editor. The flag keeps that
    // focus loss from starting a second validation inside the first.
    validating_ = true;
    const bool cancel = refusesValue(row, column);
    validating_ = false;
    if (!editor_) return false; // closed by the handler
    if (cancel) return false;
    // Read after validation, so a text the handler put in with SetEditorText is the one stored,
    // and before discardEdit clears it.
    const std::string text = EditorText();
    // The editor closes before the write and the signal, so an AfterCellEdit handler can move the
    // cursor or start the next edit.
    discardEdit();
    setCellRaw(row, column, text);
    emit AfterCellEdit(row, column);
    return true;
}

void CVSFlexGrid::discardEdit()
{
    const QPointer<QLineEdit> editor = editor_;
    // The members are cleared before closeEditor, because closing moves the focus and may come
    // back through handleEditorEvent. finishEdit then finds no editor and does nothing.
    editor_ = nullptr;
    editRow_ = editColumn_ = -1;
    editorShown_.clear();
    editorBytes_.clear();
    if (editor) closeEditor(editor, QAbstractItemDelegate::NoHint);
}

// True means the event is used up and the line edit does not get it.
bool CVSFlexGrid::handleEditorEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (PreTranslateKeyPress(*key)) return true;
        if (isEnterKey(key->key())) {
            // The key is used up even when the value is refused, so Enter does not go on to the
            // dialog.
            finishEdit();
            return true;
        }
        switch (key->key()) {
        case Qt::Key_Escape:
            // Escape ends just the edit; a second press, with no editor open, is left to the
            // dialog.
            discardEdit();
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            // Leaving the cell upwards or downwards ends the edit first.
            if (finishEdit()) {
                // The editor has closed by now, so the grid handles a copy of the key as its own
                // and moves the cursor. After a refusal the key is dropped.
                QKeyEvent move(QEvent::KeyPress, key->key(), key->modifiers(), key->text());
                keyPressEvent(&move);
            }
            return true;
        default:
            return false;
        }
    }
    case QEvent::FocusOut: {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // A context menu or another window taking the focus keeps the edit open.
        if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason || validating_)
            return false;
        // editor_ is tested again because the validation handler may have closed the editor, and
        // then there is nothing to give the focus to.
        if (!finishEdit() && editor_) {
            // The editor stays with the text typed; give it the focus back
            // once the focus change in progress has completed.
            QTimer::singleShot(0, editor_.data(), [editor = editor_] {
                if (editor) editor->setFocus(Qt::OtherFocusReason);
            });
        }
        // False even after the edit has ended, so that the focus change itself takes its normal
        // course.
        return false;
    }
    default:
        return false;
    }
}

void CVSFlexGrid::toggleCheck(int row, int column)
{
    if (editMode_ == kEditModeNone || !isCheckCell(row, column)) return;
    // Tested again after the hook, which may have switched editing off or removed the box.
    if (refusesEdit(row, column) || editMode_ == kEditModeNone || !isCheckCell(row, column)) return;
    if (refusesValue(row, column)) return;
    // The state is read here, after both hooks, so a change they made is what gets flipped.
    setCheck(row, column, checkState(row, column) == kChecked ? kUnchecked : kChecked);
    emit AfterCellEdit(row, column);
}

// Acts on a cell without a mouse position, so the whole cell counts as its button. An open edit
// that is refused stops the press before the cursor moves.
void CVSFlexGrid::pressCell(int row, int column)
{
    if (!isDataCell(row, column) || (editor_ && !finishEdit())) return;
    moveCursorTo(row, column);
    if (HasCellButton(row, column))
        clickButton(row, column);
    else if (isCheckCell(row, column))
        toggleCheck(row, column);
}

// True means refused; with no hooks set, every edit is allowed.
bool CVSFlexGrid::refusesEdit(int row, int column) { return hooks_ && hooks_->BeforeCellEdit(row, column); }

bool CVSFlexGrid::refusesValue(int row, int column)
{
    return hooks_ && hooks_->ValidateCellEdit(row, column);
}

void CVSFlexGrid::clickButton(int row, int column) { emit CellButtonClicked(row, column); }

// ---- keyboard and mouse --------------------------------------------------

bool CVSFlexGrid::PreTranslateKeyPress(const QKeyEvent&) { return false; }

void CVSFlexGrid::keyPressEvent(QKeyEvent* event)
{
    if (PreTranslateKeyPress(*event)) {
        event->accept();
        return;
    }
    // Keys the open editor did not take stay in the grid.
    if (editor_) {
        event->accept();
        return;
    }
    const int keyCode = virtualKeyCode(*event);
    // Keys without a virtual key code skip the hooks. When KeyDown takes the key, keyPressed is
    // not asked.
    if (keyCode != 0 && hooks_ &&
        (hooks_->KeyDown(keyCode, shiftState(event->modifiers())) ||
         hooks_->keyPressed(static_cast<Qt::Key>(event->key()), event->modifiers()))) {
        event->accept();
        return;
    }
    handleGridKey(event);
}

void CVSFlexGrid::handleGridKey(QKeyEvent* event)
{
    const int row = CursorRow();
    const int column = CursorColumn();
    const int key = event->key();
    const bool ctrlOrAlt = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if (isEnterKey(key) || key == Qt::Key_F2) {
        // A button takes precedence over editing. startEdit makes its own checks, so on a check or
        // read-only cell the key does nothing but is still used up.
        if (HasCellButton(row, column))
            clickButton(row, column);
        else
            startEdit(row, column, EditStart::Keyboard);
        event->accept(); // Enter never reaches the dialog's default button
        return;
    }
    // The box is looked at before the button, the reverse of pressCell's order. In a text cell the
    // space replaces the content.
    if (key == Qt::Key_Space && !ctrlOrAlt) {
        if (isCheckCell(row, column))
            toggleCheck(row, column);
        else if (HasCellButton(row, column))
            clickButton(row, column);
        else
            startEdit(row, column, EditStart::Typed, QStringLiteral(" "));
        event->accept();
        return;
    }
    if (key == Qt::Key_Escape) {
        event->ignore(); // the dialog's Cancel
        return;
    }
    if (key == Qt::Key_Delete) {
        event->accept(); // the pages act on Delete through KeyDown
        return;
    }
    const QString text = event->text();
    // isPrint keeps control characters, such as those of Tab or Backspace, from starting an edit;
    // they go on to Qt's handling below.
    if (!ctrlOrAlt && !text.isEmpty() && text.at(0).isPrint()) {
        startEdit(row, column, EditStart::Typed, text);
        event->accept();
        return;
    }
    // Cleared first, so that the test after the call sees just moves made during it. Qt goes on to
    // select its own target cell, which would leave the selection apart from a cursor that a
    // handler has moved.
    cursorSetByProgram_ = false;
    QTableWidget::keyPressEvent(event);
    // A CursorMoved handler that moved the cursor again also gets the selection.
    if (cursorSetByProgram_) setSelectionToCursor();
}

void CVSFlexGrid::keyReleaseEvent(QKeyEvent* event)
{
    // Auto-repeat sends a release for every repeat; skipping those reports one release per key
    // held. Releases are not reported while an editor is open.
    if (!event->isAutoRepeat() && !editor_) {
        const int keyCode = virtualKeyCode(*event);
        if (keyCode != 0) {
            emit KeyUp(keyCode, shiftState(event->modifiers()));
            emit keyReleased(static_cast<Qt::Key>(event->key()), event->modifiers());
        }
    }
    QTableWidget::keyReleaseEvent(event);
}

void CVSFlexGrid::rememberMouse(const QPoint& viewportPos) { lastMousePos_ = viewportPos; }

void CVSFlexGrid::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    // Stored before the signals, so that a MouseDown handler can ask for MouseRow.
    rememberMouse(pos);
    // The event counts from the viewport's corner, the signals from the grid's own, which differ
    // by the frame.
    const QPoint inGrid = viewport()->mapTo(this, pos);
    emit MouseDown(mouseButtonCode(event->button()), shiftState(event->modifiers()),
                   pixelsToTwips(inGrid.x(), logicalDpiX()), pixelsToTwips(inGrid.y(), logicalDpiY()));
    emit mousePressed(event->button(), inGrid);
    event->accept();
    // A refused edit keeps the editor and the cursor where they are. When the
    // click took the focus from the editor, that already ended (or refused) it.
    if (editor_ && (QApplication::focusWidget() != editor_ || !finishEdit())) return;
    if (event->button() != Qt::LeftButton) return; // other buttons leave the cursor alone
    // Empty space gives an invalid index with row and column -1, which isDataCell turns away just
    // as it does the fixed cells.
    const QModelIndex index = indexAt(pos);
    const int row = index.row();
    const int column = index.column();
    if (!isDataCell(row, column)) return;
    // A press beside the button in the same cell goes on to the ordinary cursor move.
    if (HasCellButton(row, column) && CellButtonRect(row, column).contains(pos)) {
        moveCursorTo(row, column);
        clickButton(row, column);
        return;
    }
    // With Shift or Ctrl held the press extends or changes the selection, and the box keeps its
    // state.
    if (isCheckCell(row, column) && !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier))) {
        moveCursorTo(row, column);
        toggleCheck(row, column);
        return;
    }
    // Same guard as in handleGridKey, against a handler that moves the cursor while Qt handles the
    // press.
    cursorSetByProgram_ = false;
    QTableWidget::mousePressEvent(event);
    if (cursorSetByProgram_) setSelectionToCursor();
}

void CVSFlexGrid::inputMethodEvent(QInputMethodEvent* event)
{
    // Text composed with an input method starts an edit as typed text does.
    if (editor_) {
        // The editor is fed directly, so a composition that reaches the grid still lands in the
        // open edit.
        QApplication::sendEvent(editor_.data(), event);
        return;
    }
    const QString text = event->commitString();
    // Text still being composed has nothing committed yet, so it does not open an editor.
    if (text.isEmpty()) {
        event->ignore();
        return;
    }
    startEdit(CursorRow(), CursorColumn(), EditStart::Typed, text);
    event->accept();
}

void CVSFlexGrid::mouseMoveEvent(QMouseEvent* event)
{
    // Keeps MouseRow current, since it works from the last position stored.
    rememberMouse(event->position().toPoint());
    QTableWidget::mouseMoveEvent(event);
}

void CVSFlexGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    rememberMouse(pos);
    event->accept();
    if (editor_) return;
    if (event->button() == Qt::LeftButton) {
        const QModelIndex index = indexAt(pos);
        // The cell must already be the current one. If the first press did not move the cursor
        // here, the double click does not start an edit.
        if (index.isValid() && isTextEditable(index.row(), index.column()) && index == currentIndex())
            startEdit(index.row(), index.column(), EditStart::DoubleClick);
    }
    emit DblClick();
}

void CVSFlexGrid::changeEvent(QEvent* event)
{
    // Repeats the constructor's row height for the new font; otherwise larger text would be cut
    // off.
    if (event->type() == QEvent::FontChange)
        verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    QTableWidget::changeEvent(event);
}

int CVSFlexGrid::twipsToPixels(int twips) const
{
    // Rounds to the nearest pixel for widths that are not negative: 100 twips at 96 dpi are 6.67
    // pixels and give (9600 + 720) / 1440 = 7.
    return (twips * logicalDpiX() + kTwipsPerInch / 2) / kTwipsPerInch;
}

} // namespace wexftp::ui
