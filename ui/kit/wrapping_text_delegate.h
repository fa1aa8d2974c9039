// Item text shown whole: wrapped at word boundaries where there are any, and
// anywhere in a word too long for the cell (a path has no spaces), never cut
// off with "…". Its size hint is the text's height at the cell's width.
#pragma once

#include <QStyledItemDelegate>

namespace wexftp::ui {

class WrappingTextDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace wexftp::ui
