/*
 * Gives Qt's accessibility a table interface for the grid and one interface for each cell asked
 * for. Qt gets the table object from a factory, which has to be installed before a grid is first
 * queried; the table then makes cell objects on demand and keeps their ids until the grid changes
 * shape or goes away. Cells hold only a grid pointer and their grid row and column, and read the
 * rest from the grid at each call. Three numberings meet here: grid rows and columns, data rows
 * with shown columns, and a flat child index. The notify functions turn grid positions into
 * accessibility events and do nothing while no assistive technology is active.
 */
#include "ui/grid/grid_accessible.h"

#include "res/ids.h"
#include "ui/grid/cvs_flex_grid.h"
#include "ui/kit/qt_text.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeySequence>
#include <QPointer>
#include <QWindow>
#include <map>
#include <utility>
#include <vector>

namespace wexftp::ui {

namespace {

// Qt's own table interface counts the hidden column and numbers its header
// cells "1", "2", ...; the grid's columns are the shown ones.
std::vector<int> shownColumns(const CVSFlexGrid& grid)
{
    std::vector<int> columns;
    for (int column = 0; column < grid.ColumnCount(); ++column)
        if (!grid.isColumnHidden(column)) columns.push_back(column);
    return columns;
}

// Position of a grid column among the shown ones, or -1 when it is hidden or out of range. With
// column 1 hidden, grid column 2 has position 1. Callers also use the -1 as the test for "not
// exposed".
int shownIndex(const CVSFlexGrid& grid, int column)
{
    if (column < 0 || column >= grid.ColumnCount() || grid.isColumnHidden(column)) return -1;
    int index = 0;
    for (int c = 0; c < column; ++c)
        if (!grid.isColumnHidden(c)) ++index;
    return index;
}

// Only row 0 gives the header text, even when the grid has several header rows; without a header
// row the text is empty.
QString headerText(const CVSFlexGrid& grid, int column)
{
    return grid.HeaderRowCount() > 0 ? grid.CellDisplayText(0, column) : QString();
}

QRect globalRect(const CVSFlexGrid& grid, int row, int column)
{
    // visualRect() answers in viewport coordinates, so the corner is mapped through the viewport
    // and not through the grid widget, whose origin can differ by the frame.
    const QRect r = grid.visualRect(grid.model()->index(row, column));
    if (!r.isValid()) return {};
    return {grid.viewport()->mapToGlobal(r.topLeft()), r.size()};
}

} // namespace

class GridAccessible;

// One cell: a column header (row 0) or a data cell. It reads the grid live,
// so it is never out of date; it is invalid once its grid or column is gone.
class GridCellAccessible : public QAccessibleInterface,
                           public QAccessibleTableCellInterface,
                           public QAccessibleActionInterface {
public:
    // The numbers are grid numbers, header rows and hidden columns included.
    // GridAccessible::cell() checks them before it makes a cell, which is why live() tests only
    // the upper row bound.
    GridCellAccessible(CVSFlexGrid& grid, int row, int column) : grid_(&grid), row_(row), column_(column) {}

    bool isValid() const override { return live() != nullptr; }
    // A cell has no QObject behind it, so Qt cannot tie its lifetime to one; the table has to
    // delete it through its id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        const CVSFlexGrid* g = live();
        return g ? g->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    // Goes through Qt's lookup instead of a stored pointer, so a cell never holds on to a table
    // interface that has been deleted.
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(grid_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        const CVSFlexGrid* g = live();
        return g ? globalRect(*g, row_, column_) : QRect();
    }

    QString text(QAccessible::Text t) const override
    {
        const CVSFlexGrid* g = live();
        if (g == nullptr) return {};
        switch (t) {
        case QAccessible::Name:
            // The header test comes first because a header cell takes its name from row 0,
            // whatever its own text or check state.
            if (isHeader(*g)) return headerText(*g, column_);
            // A check box has no text: its row and column say what it turns on.
            return g->isCheckCell(row_, column_) ? checkName(*g) : g->CellDisplayText(row_, column_);
        case QAccessible::Description:
            return g->HasCellButton(row_, column_) ? loadQString(sid::kCellButtonDescription) : QString();
        default:
            return {};
        }
    }

    QAccessible::Role role() const override
    {
        const CVSFlexGrid* g = live();
        if (g == nullptr) return QAccessible::Cell;
        if (isHeader(*g)) return QAccessible::ColumnHeader;
        return isRowHeader(*g) ? QAccessible::RowHeader : QAccessible::Cell;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        const CVSFlexGrid* g = live();
        if (g == nullptr) return s;
        const QModelIndex index = g->model()->index(row_, column_);
        // Either the widget being disabled or the greyed look is enough to report the cell as
        // disabled.
        if (!g->isEnabled() || !g->EnabledLook()) s.disabled = true;
        // The cell's rectangle and the viewport's are both in viewport coordinates, so a cell
        // scrolled fully out of view has no overlap and counts as offscreen.
        if (!g->viewport()->rect().intersects(g->visualRect(index))) s.offscreen = true;
        // Fixed cells stop here: they are never reported as focusable, selected, checkable or
        // editable.
        if (isHeader(*g) || isRowHeader(*g)) {
            s.readOnly = true;
            return s;
        }
        s.focusable = true;
        s.selectable = true;
        s.selected = g->selectionModel()->isSelected(index);
        // Both conditions are needed: the current cell stays current when the keyboard focus is
        // elsewhere, and must not be announced as focused then.
        s.focused = g->hasFocus() && g->currentIndex() == index;
        if (g->isCheckCell(row_, column_)) {
            s.checkable = true;
            s.checked = g->CellCheck(row_, column_) == GridCheck::Checked;
        }
        // Read-only is left for cells the user cannot act on at all: no text edit, no check box
        // and no button.
        if (g->isTextEditable(row_, column_))
            s.editable = true;
        else if (!s.checkable && !g->HasCellButton(row_, column_))
            s.readOnly = true;
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        const CVSFlexGrid* g = live();
        if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
        // Header cells get no table cell interface, because rowIndex() counts from the first data
        // row and would be negative for them.
        if (type == QAccessible::TableCellInterface && g && !isHeader(*g))
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    // QAccessibleTableCellInterface: rows count from the first data row.
    bool isSelected() const override { return state().selected; }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override
    {
        const CVSFlexGrid* g = live();
        return g ? shownIndex(*g, column_) : -1;
    }
    int rowIndex() const override
    {
        const CVSFlexGrid* g = live();
        // With one header row, grid row 3 is data row 2. This must stay the inverse of
        // GridAccessible::cellAt(), which adds the header rows back.
        return g ? row_ - g->HeaderRowCount() : -1;
    }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    // QAccessibleActionInterface: what a click, Space or Enter does on the cell.
    QStringList actionNames() const override
    {
        const CVSFlexGrid* g = live();
        if (g == nullptr || isHeader(*g) || isRowHeader(*g)) return {};
        QStringList names;
        // A cell with a button offers the press action even if it also has a check state, so at
        // most one of press and toggle is listed.
        if (g->HasCellButton(row_, column_))
            names << pressAction();
        else if (g->isCheckCell(row_, column_))
            names << toggleAction();
        names << setFocusAction();
        return names;
    }

    QString localizedActionDescription(const QString& name) const override
    {
        const CVSFlexGrid* g = live();
        if (name == pressAction() && g && g->HasCellButton(row_, column_))
            return loadQString(sid::kCellButtonDescription);
        return QAccessibleActionInterface::localizedActionDescription(name);
    }

    void doAction(const QString& name) override
    {
        CVSFlexGrid* g = live();
        // Checking the name against actionNames() refuses actions on fixed cells and, for example,
        // a toggle on a cell that has no check box.
        if (g == nullptr || !g->isEnabled() || !actionNames().contains(name)) return;
        if (name == setFocusAction()) {
            // The cursor is moved before the focus, so the focus arrives on the wanted cell.
            // SelectCell() may refuse the move when an open edit fails validation; the focus is
            // set regardless.
            g->SelectCell(row_, column_);
            g->setFocus(Qt::OtherFocusReason);
        } else {
            // Press and toggle share this call: pressCell() works as a click does and picks the
            // button or the check box itself.
            g->pressCell(row_, column_);
        }
    }

    QStringList keyBindingsForAction(const QString& name) const override
    {
        if (name == pressAction()) return {QKeySequence(Qt::Key_Return).toString(QKeySequence::NativeText)};
        if (name == toggleAction()) return {QKeySequence(Qt::Key_Space).toString(QKeySequence::NativeText)};
        return {};
    }

private:
    // The grid while it lives and still has this cell's row and shown column.
    CVSFlexGrid* live() const
    {
        CVSFlexGrid* g = grid_.data();
        // Returning nullptr for a removed row or a hidden column makes the methods that start from
        // live() fall back to empty answers instead of indexing the grid.
        return g && row_ < g->RowCount() && shownIndex(*g, column_) >= 0 ? g : nullptr;
    }
    bool isHeader(const CVSFlexGrid& g) const { return row_ < g.HeaderRowCount(); }
    bool isRowHeader(const CVSFlexGrid& g) const { return column_ < g.HeaderColumnCount(); }

    QString checkName(const CVSFlexGrid& g) const
    {
        QStringList parts;
        const int label = g.rowLabelColumn();
        // Header and text of the label column come first, then this column's header: headers
        // "传输ID" and "使能" with label text "0" give "传输ID 0 使能". A check box in the label column
        // itself is named by its own header alone.
        if (label >= 0 && label != column_) parts << headerText(g, label) << g.CellDisplayText(row_, label);
        parts << headerText(g, column_);
        // Null and empty strings compare equal, so this removes all empty parts and join() leaves
        // no doubled or leading spaces.
        parts.removeAll(QString());
        return parts.join(QLatin1Char(' '));
    }

    GridAccessible* tableOf() const;

    QPointer<CVSFlexGrid> grid_;
    int row_;
    int column_;
};

// The grid itself: a header row of the shown columns, then the data rows.
class GridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit GridAccessible(CVSFlexGrid& grid) : QAccessibleWidget(&grid, QAccessible::Table) {}
    // The registered cells are not deleted along with this object by themselves, so their ids have
    // to be given back here.
    ~GridAccessible() override { dropCells(); }
    GridAccessible(const GridAccessible&) = delete;
    GridAccessible& operator=(const GridAccessible&) = delete;

    // The constructor accepts nothing but a CVSFlexGrid, which is what makes the static_cast
    // valid.
    CVSFlexGrid& grid() const { return *static_cast<CVSFlexGrid*>(widget()); }

    // The interface of cell (row, column) in grid numbers; nullptr when not exposed.
    QAccessibleInterface* cell(int row, int column) const
    {
        const CVSFlexGrid& g = grid();
        if (row < 0 || row >= g.RowCount() || shownIndex(g, column) < 0) return nullptr;
        // Done before the key is built, so that all header rows of a column share one cached cell
        // and one id.
        if (row < g.HeaderRowCount()) row = 0; // one header cell per column
        const auto key = std::make_pair(row, column);
        if (const auto found = cells_.find(key); found != cells_.end())
            return QAccessible::accessibleInterface(found->second);
        // Qt's registry owns the cell; dropCells() hands it back.
        auto* made = new GridCellAccessible(grid(), row, column); // NOLINT: owned by Qt's registry
        // Registering yields the id that is cached. Later calls look the interface up by that id,
        // so the same position keeps the same interface until dropCells().
        cells_.emplace(key, QAccessible::registerAccessibleInterface(made));
        return made;
    }

    int childIndex(int row, int column) const
    {
        const CVSFlexGrid& g = grid();
        const int shown = shownIndex(g, column);
        if (row < 0 || row >= g.RowCount() || shown < 0) return -1;
        const int width = static_cast<int>(shownColumns(g).size());
        if (row < g.HeaderRowCount()) return shown;
        return width * (headerLines() + row - g.HeaderRowCount()) + shown;
    }

    int childCount() const override
    {
        const CVSFlexGrid& g = grid();
        // Several header rows count as one line: 3 shown columns, 5 rows and 1 header row give 3 *
        // (1 + 5 - 1) = 15 children.
        return static_cast<int>(shownColumns(g).size()) * (headerLines() + g.RowCount() - g.HeaderRowCount());
    }

    QAccessibleInterface* child(int index) const override
    {
        const CVSFlexGrid& g = grid();
        const std::vector<int> columns = shownColumns(g);
        // This test has to stay ahead of the division below, which needs a width above zero.
        if (index < 0 || index >= childCount() || columns.empty()) return nullptr;
        const int width = static_cast<int>(columns.size());
        const int line = index / width - headerLines(); // -1: the header
        const int column = columns[static_cast<std::size_t>(index % width)];
        return cell(line < 0 ? 0 : g.HeaderRowCount() + line, column);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Searches only the cells made so far, which suffices because cell() is the one place that
        // makes them; any other interface gives -1.
        for (const auto& [key, id] : cells_)
            if (QAccessible::accessibleInterface(id) == child) return childIndex(key.first, key.second);
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        const CVSFlexGrid& g = grid();
        // The point comes in screen coordinates while indexAt() expects viewport ones. Blank space
        // beyond the cells gives an invalid index and so nullptr.
        const QModelIndex index = g.indexAt(g.viewport()->mapFromGlobal(QPoint(x, y)));
        return index.isValid() ? cell(index.row(), index.column()) : nullptr;
    }

    QAccessibleInterface* focusChild() const override
    {
        const CVSFlexGrid& g = grid();
        // Without keyboard focus on the grid there is no focused child, although the cursor cell
        // still exists.
        if (!g.hasFocus()) return nullptr;
        return cell(g.CursorRow(), g.CursorColumn());
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The table interface is added here; other requests are left to the widget's interface.
        if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // QAccessibleTableInterface: rows are the data rows, columns the shown ones.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        const std::vector<int> columns = shownColumns(grid());
        if (column < 0 || column >= static_cast<int>(columns.size()) || row < 0 || row >= rowCount())
            return nullptr;
        // Turns a data row and a shown position into grid numbers: with 1 header row and column 0
        // hidden, (0, 0) is grid cell (1, 1).
        return cell(row + grid().HeaderRowCount(), columns[static_cast<std::size_t>(column)]);
    }
    int selectedCellCount() const override { return static_cast<int>(selectedCells().size()); }
    QList<QAccessibleInterface*> selectedCells() const override
    {
        QList<QAccessibleInterface*> out;
        for (const QModelIndex& index : grid().selectionModel()->selectedIndexes())
            if (QAccessibleInterface* c = cell(index.row(), index.column())) out << c;
        return out;
    }
    QString columnDescription(int column) const override
    {
        const std::vector<int> columns = shownColumns(grid());
        if (column < 0 || column >= static_cast<int>(columns.size())) return {};
        return headerText(grid(), columns[static_cast<std::size_t>(column)]);
    }
    QString rowDescription(int row) const override
    {
        const int label = grid().rowLabelColumn();
        // Here row is a data row, so the header rows are added before the grid is read.
        return label >= 0 ? grid().CellDisplayText(row + grid().HeaderRowCount(), label) : QString();
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return static_cast<int>(shownColumns(grid()).size()); }
    int rowCount() const override { return grid().RowCount() - grid().HeaderRowCount(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    // The grid selects cells, never whole rows or columns.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Qt calls this when a table model change event is sent for the grid. After a change of shape,
    // cell interfaces obtained earlier are deleted, so none may be kept across it; cell() makes
    // new ones when asked.
    void modelChange(QAccessibleTableModelChangeEvent* event) override
    {
        // Cells read the grid live; only a change of shape renumbers them.
        if (event->modelChangeType() != QAccessibleTableModelChangeEvent::DataChanged) dropCells();
    }

private:
    // The header row's texts are one line of column headers.
    int headerLines() const { return grid().HeaderRowCount() > 0 ? 1 : 0; }

    void dropCells()
    {
        for (const auto& entry : cells_) QAccessible::deleteAccessibleInterface(entry.second);
        cells_.clear();
    }

    // Keyed by grid row and column, with row 0 for every header cell. Mutable because the const
    // lookups of Qt's interface fill it on demand.
    mutable std::map<std::pair<int, int>, QAccessible::Id> cells_;
};

namespace {

GridAccessible* accessibleOf(const CVSFlexGrid& grid)
{
    // Qt's query takes a non-const object, hence the const_cast. The dynamic_cast gives nullptr if
    // Qt has no interface for the grid or one of another type, so callers have to check.
    return dynamic_cast<GridAccessible*>(
        QAccessible::queryAccessibleInterface(const_cast<CVSFlexGrid*>(&grid)));
}

QAccessibleInterface* gridFactory(const QString&, QObject* object)
{
    // The cast also accepts classes derived from the grid, such as CFtpServerGrid. For other
    // objects nullptr lets Qt go on to its other factories.
    auto* grid = qobject_cast<CVSFlexGrid*>(object);
    // Qt's accessibility cache owns the interface and deletes it with the grid.
    return grid ? new GridAccessible(*grid) : nullptr; // NOLINT: owned by Qt's cache
}

} // namespace

// Defined down here because it needs the complete GridAccessible.
QList<QAccessibleInterface*> GridCellAccessible::columnHeaderCells() const
{
    const CVSFlexGrid* g = live();
    GridAccessible* table = tableOf();
    if (g == nullptr || table == nullptr || g->HeaderRowCount() == 0) return {};
    return {table->cell(0, column_)};
}

QList<QAccessibleInterface*> GridCellAccessible::rowHeaderCells() const
{
    const CVSFlexGrid* g = live();
    GridAccessible* table = tableOf();
    const int label = g ? g->rowLabelColumn() : -1;
    // The label column's cell in the same row serves as row header. The label column has none for
    // itself, and a hidden label column gives nullptr from cell(), so the list is empty.
    QAccessibleInterface* header =
        table && label >= 0 && label != column_ ? table->cell(row_, label) : nullptr;
    if (header == nullptr) return {};
    return {header};
}

GridAccessible* GridCellAccessible::tableOf() const
{
    const CVSFlexGrid* g = live();
    return g ? accessibleOf(*g) : nullptr;
}

void installGridAccessibility()
{
    // The static's initialiser runs once, so repeated calls do not install the factory again. Qt
    // caches the interface of an object, so a grid queried before this keeps the one it got then.
    static const bool installed = [] {
        QAccessible::installFactory(&gridFactory);
        return true;
    }();
    (void)installed;
}

int gridAccessibleChild(const CVSFlexGrid& grid, int row, int column)
{
    const GridAccessible* table = accessibleOf(grid);
    return table ? table->childIndex(row, column) : -1;
}

void notifyGridFocus(CVSFlexGrid& grid, int row, int column)
{
    // The isActive() test comes first so that no interfaces are built when nobody listens. A
    // cursor move in a grid without the focus is not a focus change and is not reported.
    if (!QAccessible::isActive() || !grid.hasFocus()) return;
    const int child = gridAccessibleChild(grid, row, column);
    if (child < 0) return;
    QAccessibleEvent event(&grid, QAccessible::Focus);
    // The event names the grid plus a child index, which Qt resolves through child(); the index
    // therefore has to come from childIndex().
    event.setChild(child);
    QAccessible::updateAccessibility(&event);
}

void notifyGridSelection(CVSFlexGrid& grid, int row, int column, bool added)
{
    if (!QAccessible::isActive()) return;
    const int child = gridAccessibleChild(grid, row, column);
    if (child < 0) return;
    QAccessibleEvent event(&grid, added ? QAccessible::SelectionAdd : QAccessible::SelectionRemove);
    event.setChild(child);
    QAccessible::updateAccessibility(&event);
}

void notifyGridCheckChanged(CVSFlexGrid& grid, int row, int column)
{
    if (!QAccessible::isActive()) return;
    GridAccessible* table = accessibleOf(grid);
    // This event is sent for the cell's own interface, without a child index, so the cell is made
    // here if it was not asked for before.
    QAccessibleInterface* cell = table ? table->cell(row, column) : nullptr;
    if (cell == nullptr) return;
    QAccessible::State changed;
    // Marks which flag changed, not its new value: it is true for unchecking too. Listeners read
    // the new value from the cell's state(), so the grid has to store it before calling this.
    changed.checked = true;
    QAccessibleStateChangeEvent event(cell, changed);
    QAccessible::updateAccessibility(&event);
}

} // namespace wexftp::ui
