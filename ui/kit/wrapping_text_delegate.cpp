#include "ui/kit/wrapping_text_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

#include <cmath>

namespace wexftp::ui {

namespace {

QStyle& styleOf(const QStyleOptionViewItem& option)
{
    return option.widget != nullptr ? *option.widget->style() : *QApplication::style();
}

// The room between the cell's edge and its text, as the style's items keep it.
QMargins textMargins(const QStyleOptionViewItem& option)
{
    const int h = styleOf(option).pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
    const int v = styleOf(option).pixelMetric(QStyle::PM_FocusFrameVMargin, nullptr, option.widget);
    return {h, v, h, v};
}

// Lays text out in lines of width (no wrapping for width <= 0) and returns
// the size it takes.
QSizeF layOut(QTextLayout& layout, qreal width)
{
    QTextOption wrap;
    wrap.setWrapMode(width > 0 ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout.setTextOption(wrap);
    qreal height = 0;
    qreal widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        if (width > 0) line.setLineWidth(width);
        line.setPosition({0, height});
        height += line.height();
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return {widest, height};
}

} // namespace

void WrappingTextDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString text = opt.text;
    // The style draws the cell (background, selection, focus) without text.
    opt.text.clear();
    styleOf(opt).drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);

    const QRect room = opt.rect.marginsRemoved(textMargins(opt));
    QTextLayout layout(text, opt.font);
    const QSizeF size = layOut(layout, room.width());
    const QPalette::ColorGroup group = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (opt.state & QStyle::State_Active) ? QPalette::Active
                                                                            : QPalette::Inactive;
    painter->save();
    painter->setPen(opt.palette.color(group, opt.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                                : QPalette::Text));
    painter->setClipRect(opt.rect);
    const qreal top = room.top() + std::max<qreal>(0, (room.height() - size.height()) / 2);
    layout.draw(painter, QPointF(room.left(), top));
    painter->restore();
}

QSize WrappingTextDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QMargins margins = textMargins(opt);
    const int width = opt.rect.width() - margins.left() - margins.right();
    QTextLayout layout(opt.text, opt.font);
    const QSizeF size = layOut(layout, width);
    const int least = opt.fontMetrics.height() + margins.top() + margins.bottom();
    return {static_cast<int>(std::ceil(size.width())) + margins.left() + margins.right(),
            std::max(least, static_cast<int>(std::ceil(size.height())) + margins.top() + margins.bottom())};
}

} // namespace wexftp::ui
