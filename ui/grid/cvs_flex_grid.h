// The grid control of the three pages: a table whose header rows and columns
// are fixed cells inside it (row 0 is the header row), driven through the
// properties, methods and events the pages use. Texts are code-page strings.
#pragma once

#include <QColor>
#include <QLineEdit>
#include <QPointer>
#include <QRect>
#include <QTableWidget>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace wexftp::ui {

struct GridLayout;
class GridCellDelegate;
class GridHooks;

// A RangeProperty value: nothing, a number or a code-page text.
using GridValue = std::variant<std::monostate, std::int32_t, std::string>;

// The typed face of the grid's numbers, for page code.
enum class GridSetting { Text = 0, Checked = 5, BackColor = 6 };
enum class GridCheck { None = 0, Checked = 1, Unchecked = 2 };
enum class GridColumnKind { Text = 0, CheckBox = 11 };
enum class GridEditMode { None = 0, Edit = 2 };

// The rectangle of a RangeProperty, corners in any order.
struct GridRange {
    int row1 = 0;
    int column1 = 0;
    int row2 = 0;
    int column2 = 0;
    static GridRange cell(int row, int column) { return {row, column, row, column}; }
};

// The grid's alignment number (3 x 3 positions, horizontal major) of a Qt
// alignment; vertically centred when no vertical flag is given.
int gridAlignment(Qt::Alignment alignment);

// Editing: F2, Enter, typing or a double click on a data cell asks
// BeforeCellEdit, then opens a line editor holding the cell's text selected
// (EditorCreated). Enter, moving up or down, or the focus leaving ends the edit
// through ValidateCellEdit (cancel keeps the editor open with its text and the
// cell unchanged), stores it and raises AfterCellEdit; Escape drops it. Check
// box cells toggle on a click or Space through the same three events. Cell
// buttons work whatever the edit mode. KeyDown and MouseDown come before the
// grid acts on the key or press.
//
// The events that answer (BeforeCellEdit, ValidateCellEdit, KeyDown) go to the
// page's GridHooks (grid_hooks.h); the others are signals.
class CVSFlexGrid : public QTableWidget {
    Q_OBJECT
public:
    // RangeProperty settings.
    static constexpr int kSettingText = 0;      // code-page text
    static constexpr int kSettingChecked = 5;   // kChecked, kUnchecked or 0 (no check box)
    static constexpr int kSettingBackColor = 6; // colour 0x00BBGGRR
    static constexpr int kChecked = 1;
    static constexpr int kUnchecked = 2;
    static constexpr int kColumnKindText = 0;
    static constexpr int kColumnKindCheckBox = 11;
    static constexpr int kEditModeNone = 0;
    static constexpr int kEditModeEdit = 2;
    // Alignments: 3 x 3 positions, horizontal major (0 left top ... 8 right bottom).
    static constexpr int kAlignLeftCenter = 1;
    static constexpr int kAlignCenterCenter = 4;
    static constexpr int kAlignRightCenter = 7;

    // Takes the stored layout of control controlId (grid_layouts.h); an
    // unknown number gets a plain 2 x 2 grid with one header row.
    explicit CVSFlexGrid(int controlId, QWidget* parent = nullptr);
    CVSFlexGrid(int controlId, const GridLayout& layout, QWidget* parent = nullptr);
    ~CVSFlexGrid() override;

    int controlId() const { return controlId_; }
    // The page that answers the grid's questions; nullptr: every edit and key
    // goes ahead. The hooks must outlive the grid or be reset first.
    void setHooks(GridHooks* hooks) { hooks_ = hooks; }

    // Properties. Out-of-range rows and columns are ignored by puts and read
    // as empty or 0 by gets.
    int RowCount() const { return rowCount(); }
    int ColumnCount() const { return columnCount(); }
    int HeaderRowCount() const { return headerRows_; }
    int HeaderColumnCount() const { return headerColumns_; }
    int CursorRow() const;
    int CursorColumn() const;
    // Moves the current cell (and the selection) to column in the cursor's row.
    void SetCursorColumn(int column);
    // 1: data cells drawn as enabled; 0: drawn greyed.
    void SetEnabledLook(int look);
    int EnabledLook() const { return enabledLook_; }
    // Row under the mouse pointer at the last mouse event; -1 when none.
    int MouseRow() const;
    // kEditModeEdit or kEditModeNone; putting 0 closes an open editor without storing.
    void SetEditMode(int mode);
    int EditMode() const { return editMode_; }
    // The boolean property 103: whether the user may select a range of cells.
    // When false the selection is always the current cell.
    void SetAllowSelection(bool allow);
    bool AllowSelection() const { return allowSelection_; }
    // Text of the open cell editor; empty and ignored when no editor is open.
    std::string EditorText() const;
    void SetEditorText(std::string_view text);
    void SetColumnAlignment(int column, int alignment);
    int ColumnAlignment(int column) const;
    std::string CellText(int row, int column) const;
    void SetCellText(int row, int column, std::string_view text);
    void SetHeaderAlignment(int column, int alignment);
    int HeaderAlignment(int column) const;
    // kColumnKindCheckBox makes the column's data cells check boxes (unchecked).
    void SetColumnKind(int column, int kind);
    int ColumnKind(int column) const;
    // One setting of the rectangle (row1, column1)-(row2, column2), corners in
    // any order, clipped to the grid. Get reads the top-left cell.
    GridValue RangeProperty(int setting, int row1, int column1, int row2, int column2) const;
    void SetRangeProperty(int setting, int row1, int column1, int row2, int column2, const GridValue& value);
    // "..." gives every data cell of column a button raising CellButtonClicked;
    // any other text removes the buttons.
    void SetColumnButtonList(int column, std::string_view list);
    // Ours, beside the properties: the column whose text tells the rows
    // apart (an ID column); assistive technology names a check cell after it
    // ("传输ID 0 使能"). The last header column unless set; -1 for none.
    void setRowLabelColumn(int column);
    int rowLabelColumn() const;

    // Typed overloads of the properties above.
    void SetEnabledLook(bool enabled) { SetEnabledLook(enabled ? 1 : 0); }
    void SetEditMode(GridEditMode mode) { SetEditMode(static_cast<int>(mode)); }
    void SetColumnAlignment(int column, Qt::Alignment alignment)
    {
        SetColumnAlignment(column, gridAlignment(alignment));
    }
    void SetColumnAlignment(int column, Qt::AlignmentFlag alignment)
    {
        SetColumnAlignment(column, Qt::Alignment(alignment));
    }
    void SetHeaderAlignment(int column, Qt::Alignment alignment)
    {
        SetHeaderAlignment(column, gridAlignment(alignment));
    }
    void SetHeaderAlignment(int column, Qt::AlignmentFlag alignment)
    {
        SetHeaderAlignment(column, Qt::Alignment(alignment));
    }
    void SetColumnKind(int column, GridColumnKind kind) { SetColumnKind(column, static_cast<int>(kind)); }
    GridValue RangeProperty(GridSetting setting, const GridRange& range) const
    {
        return RangeProperty(static_cast<int>(setting), range.row1, range.column1, range.row2, range.column2);
    }
    void SetRangeProperty(GridSetting setting, const GridRange& range, const GridValue& value)
    {
        SetRangeProperty(static_cast<int>(setting), range.row1, range.column1, range.row2, range.column2,
                         value);
    }
    void SetRangeText(const GridRange& range, std::string_view text)
    {
        SetRangeProperty(GridSetting::Text, range, std::string(text));
    }
    void SetRangeBackColor(const GridRange& range, const QColor& colour);
    QColor RangeBackColor(const GridRange& range) const;
    // Check boxes: true checked, false not checked.
    void SetRangeChecked(const GridRange& range, bool checked);
    GridCheck CellCheck(int row, int column) const;

    // Methods.
    // Makes the data cell (row, column) current and the whole selection. An
    // open edit is ended first (validated and stored); if it is refused, the
    // cursor stays. The same holds for SetCursorColumn.
    void SelectCell(int row, int column);
    // The selection, normalised and clipped to the data cells.
    void GetSelection(int& top, int& left, int& bottom, int& right) const;

    // What the user sees: texts as shown, the open editor, the button area.
    QString CellDisplayText(int row, int column) const;
    QLineEdit* Editor() const { return editor_.data(); }
    bool IsEditing() const { return editor_ != nullptr; }
    QRect CellButtonRect(int row, int column) const; // empty when the cell has no button
    bool HasCellButton(int row, int column) const;
    int ColumnWidthTwips(int column) const;

signals:
    void CursorMoved(int oldRow, int oldColumn, int newRow, int newColumn);
    void AfterCellEdit(int row, int column);
    void CellButtonClicked(int row, int column);
    void EditorCreated(int row, int column, QWidget* editor);
    void DblClick();
    // Windows virtual-key code and shift bits (grid_keys.h); KeyDown is a hook.
    void KeyUp(int keyCode, int shift);
    // button 1 left, 2 right, 4 middle; x, y in twips from the grid's top left.
    void MouseDown(int button, int shift, float x, float y);
    // The typed faces of KeyUp and MouseDown that our own pages use, sent
    // right after them; position in pixels from the grid's top left.
    void keyReleased(Qt::Key key, Qt::KeyboardModifiers modifiers);
    void mousePressed(Qt::MouseButton button, QPoint position);

protected:
    // Called for every key press of the grid and its editor before anything
    // else sees it; true swallows the key (handled, not dispatched).
    virtual bool PreTranslateKeyPress(const QKeyEvent& event);

    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class GridCellDelegate;
    friend class GridCellAccessible;

    enum class EditStart { Keyboard, Typed, DoubleClick };

    void applyLayout(const GridLayout& layout);
    bool isValidCell(int row, int column) const;
    bool isDataCell(int row, int column) const;
    bool isFixedCell(int row, int column) const { return row < headerRows_ || column < headerColumns_; }
    int checkState(int row, int column) const;
    // kChecked, kUnchecked or 0 (no check box) on a cell, with its checkable flag.
    void setCheck(int row, int column, int state);
    bool isCheckCell(int row, int column) const
    {
        return isDataCell(row, column) && checkState(row, column) != 0;
    }
    bool isTextEditable(int row, int column) const;
    Qt::Alignment alignmentOf(int row, int column) const;
    QTableWidgetItem* cell(int row, int column) const;
    void setCellRaw(int row, int column, std::string_view text);

    // The grid's own action on a key the pages did not stop.
    void handleGridKey(QKeyEvent* event);
    bool startEdit(int row, int column, EditStart how, const QString& typed = {});
    // Validates and stores the open edit; false (editor kept) on a refusal.
    bool finishEdit();
    void discardEdit();
    bool handleEditorEvent(QEvent* event);
    void toggleCheck(int row, int column);
    void clickButton(int row, int column);
    // What a click on the cell does: ends an open edit, moves the cursor there
    // and presses its button or toggles its check box.
    void pressCell(int row, int column);
    void moveCursorTo(int row, int column);
    void programMoveTo(int row, int column);
    void setSelectionToCursor();
    void rememberMouse(const QPoint& viewportPos);
    void onEditorCreated(QLineEdit* editor);
    int twipsToPixels(int twips) const;
    // Item writes inside one tell the view once, when the outermost ends.
    class QuietWrites;
    void noteWritten(int row, int column);

    bool refusesEdit(int row, int column);
    bool refusesValue(int row, int column);

    int controlId_;
    GridHooks* hooks_ = nullptr;
    int headerRows_ = 0;
    int headerColumns_ = 0;
    int editMode_ = kEditModeNone;
    int enabledLook_ = 1;
    bool allowSelection_ = true;
    std::vector<int> columnAlignment_;
    std::vector<int> headerAlignment_;
    std::vector<int> columnKind_;
    std::vector<bool> columnButtons_;
    std::vector<int> columnWidthsTwips_;
    std::optional<int> rowLabelColumn_;
    GridCellDelegate* delegate_ = nullptr;
    int quietDepth_ = 0;
    QRect writtenCells_; // x column, y row

    // The open edit.
    QPointer<QLineEdit> editor_;
    int editRow_ = -1;
    int editColumn_ = -1;
    bool openingEditor_ = false;
    bool validating_ = false;
    bool cursorSetByProgram_ = false;
    // Code-page bytes behind the editor's text, so that an unchanged text is
    // stored byte for byte even where the code page has no Unicode mapping.
    QString editorShown_;
    std::string editorBytes_;

    std::optional<QPoint> lastMousePos_; // viewport coordinates
};

} // namespace wexftp::ui
