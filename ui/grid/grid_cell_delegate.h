// Draws the grid's cells (fixed cells, check boxes, cell buttons, the
// enabled look) and creates its line editor. The grid decides everything
// about editing; the delegate only hands it the editor and its events.
#pragma once

#include <QStyledItemDelegate>

namespace wexftp::ui {

class CVSFlexGrid;

// The button area at the right edge of a cell that carries a button.
QRect cellButtonArea(const QRect& cellRect);

class GridCellDelegate : public QStyledItemDelegate {
public:
    GridCellDelegate(CVSFlexGrid& grid, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    // The grid fills and stores the editor's text itself, so that a model
    // change while editing never overwrites what the user typed.
    void setEditorData(QWidget*, const QModelIndex&) const override {}
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}
    // The grid toggles check cells itself, once per click or Space; the
    // style's own toggling (of a checkable item) would be a second one.
    bool editorEvent(QEvent*, QAbstractItemModel*, const QStyleOptionViewItem&, const QModelIndex&) override
    {
        return false;
    }
    // The grid is going away: its editor's last events are no longer its.
    void detach() { attached_ = false; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paintFixedCell(QPainter* painter, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const;

    CVSFlexGrid& grid_;
    bool attached_ = true;
};

} // namespace wexftp::ui
