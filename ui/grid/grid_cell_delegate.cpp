/*
 * Paints the grid's cells and builds their line editor, asking the grid about fixed cells,
 * alignment, buttons and the enabled look. An ordinary cell is drawn by the style from an altered
 * copy of the option, followed by its button and, last of all, the focus frame; a fixed cell is
 * filled and written directly. A new editor is handed to the grid at once, and its events then go
 * to the grid until detach() is called.
 */
#include "ui/grid/grid_cell_delegate.h"

#include "ui/grid/cvs_flex_grid.h"
#include "ui/kit/fixes/code_page_input.h"
#include "ui/kit/fixes/single_line_edit.h"
#include "ui/kit/templates/make_child.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>

namespace wexftp::ui {

namespace {

// The current cell of the grid that has the focus: a frame in the text
// colour, two pixels wide inside the cell, drawn whatever the style's own
// focus rules (some draw none until the keyboard has moved the focus).
void drawFocusFrame(QPainter& painter, const QStyleOptionViewItem& option)
{
    painter.save();
    QPen pen(option.palette.color(QPalette::Normal, QPalette::Text), 2);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // A two pixel pen straddles its line by one pixel each way, so an inset of 1 keeps it inside:
    // in a cell 100 wide the strokes cover 0 to 2 and 98 to 100.
    painter.drawRect(QRectF(option.rect).adjusted(1, 1, -1, -1));
    painter.restore();
}

} // namespace

// The button is as wide as the cell is high, but at least 16 and at most the cell's width. A cell
// 80 by 20 at x 0 has right() 79, so its button is 20 wide and starts at 79 - 20 + 1 = 60.
QRect cellButtonArea(const QRect& cellRect)
{
    const int width = std::min(cellRect.width(), std::max(cellRect.height(), 16));
    return {cellRect.right() - width + 1, cellRect.top(), width, cellRect.height()};
}

GridCellDelegate::GridCellDelegate(CVSFlexGrid& grid, QObject* parent)
    : QStyledItemDelegate(parent), grid_(grid)
{
}

void GridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const
{
    const int row = index.row();
    const int column = index.column();
    if (grid_.isFixedCell(row, column)) {
        paintFixedCell(painter, option, index);
        return;
    }
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const bool focusFrame = (opt.state & QStyle::State_HasFocus) != 0;
    // Cleared so that the style draws no focus mark of its own besides the frame added at the end.
    opt.state &= ~QStyle::State_HasFocus;
    // Must follow initStyleOption, which sets the alignment from the model.
    opt.displayAlignment = grid_.alignmentOf(row, column);
    if (!grid_.EnabledLook()) {
        opt.state &= ~QStyle::State_Enabled;
        opt.palette.setCurrentColorGroup(QPalette::Disabled);
    }
    QRect buttonRect;
    if (grid_.HasCellButton(row, column)) {
        buttonRect = cellButtonArea(opt.rect);
        // The item loses the button's strip, so its text ends before the button. The caller's
        // option keeps the full rectangle, and the focus frame uses that one to enclose both.
        opt.rect.setRight(buttonRect.left() - 1);
    }
    QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
    if (!buttonRect.isNull()) {
        QStyleOptionButton button;
        button.rect = buttonRect;
        button.text = QStringLiteral("...");
        button.palette = opt.palette;
        button.fontMetrics = opt.fontMetrics;
        button.state = QStyle::State_Raised | (opt.state & QStyle::State_Enabled);
        style->drawControl(QStyle::CE_PushButton, &button, painter, opt.widget);
    }
    if (focusFrame) drawFocusFrame(*painter, option);
}

void GridCellDelegate::paintFixedCell(QPainter* painter, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    // Fixed cells are not enabled items (so the cursor skips them) but are
    // drawn in the colours of the grid itself.
    const QPalette::ColorGroup group = grid_.isEnabled() ? QPalette::Normal : QPalette::Disabled;
    const QVariant background = index.data(Qt::BackgroundRole);
    painter->save();
    painter->fillRect(option.rect, background.isValid() ? background.value<QBrush>()
                                                        : grid_.palette().brush(group, QPalette::Button));
    painter->setPen(grid_.palette().color(group, QPalette::ButtonText));
    painter->setFont(option.font);
    const QRect textRect = option.rect.adjusted(3, 0, -3, 0);
    const QString text = option.fontMetrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight,
                                                       textRect.width());
    painter->drawText(textRect, static_cast<int>(grid_.alignmentOf(index.row(), index.column())), text);
    painter->restore();
}

QWidget* GridCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                        const QModelIndex&) const
{
    auto* editor = makeChild<QLineEdit>(parent);
    editor->setFrame(false);
    keepSingleLine(*editor);
    keepToCodePage(*editor);
    // Handed over last, when the grid can already rely on both input rules being in place.
    grid_.onEditorCreated(editor);
    return editor;
}

// The base class filter is not called, so its own commit and close on Tab, Enter, Escape or loss
// of focus does not happen; the grid's answer alone decides. attached_ is tested first, so after
// detach() the grid is not touched here.
bool GridCellDelegate::eventFilter(QObject* watched, QEvent* event)
{
    if (attached_ && watched == grid_.Editor()) return grid_.handleEditorEvent(event);
    return false;
}

} // namespace wexftp::ui
