#include "ui/transfer/ftp_dev_combo_box.h"

#include "device/device_entry.h"
#include "ui/kit/qt_text.h"
#include "ui/kit/templates/make_child.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <algorithm>

namespace wexftp::ui {

namespace {

// Text drawn 2 pixels right of and 1 pixel below the cell's corner.
constexpr int kTextLeft = 2;
constexpr int kTextTop = 1;

// Selection field and list items share one height: a scroll arrow less the
// frame around it, at least what the font needs.
int typeItemHeight(const QWidget& w)
{
    const QStyle* s = w.style();
    const int arrow = s->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &w) -
                      s->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &w);
    // With an arrow of 17 and a frame of 1, a font 13 high gives max(16, 15) = 16; a font 20 high
    // gives 22.
    return std::max(arrow, w.fontMetrics().height() + 2);
}

void drawCell(QPainter& p, const QRect& cell, const QString& text, const QPalette& palette, bool selected,
              bool enabled)
{
    p.fillRect(cell, palette.color(selected ? QPalette::Highlight : QPalette::Base));
    // Selection wins over the disabled state: a selected cell keeps the highlighted text colour
    // even when the combo is disabled.
    QColor ink = palette.color(QPalette::Text);
    if (selected)
        ink = palette.color(QPalette::HighlightedText);
    else if (!enabled)
        ink = palette.color(QPalette::Disabled, QPalette::Text);
    p.setPen(ink);
    p.save();
    // Clipping keeps a long name from running into the comment column; restore lifts it for the
    // next cell.
    p.setClipRect(cell);
    p.drawText(cell.adjusted(kTextLeft, kTextTop, 0, 0),
               Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    p.restore();
}

} // namespace

// Takes off spaces and tabs at the end only; a text of nothing but blanks becomes empty.
QString withoutTrailingBlanks(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && (text[end - 1] == u' ' || text[end - 1] == u'\t')) --end;
    return text.left(end);
}

CFtpDevComboBox::CFtpDevComboBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
    // The list drops down below the field, whatever the style's habit.
    setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    setItemDelegate(makeChild<DevTypeItemDelegate>(this, *this));
    itemHeight_ = typeItemHeight(*this);
}

CFtpDevComboBox::~CFtpDevComboBox() = default;

void CFtpDevComboBox::fill(const device::DeviceEntry& entry, std::span<const std::uint8_t> types,
                           std::size_t selected)
{
    // Listeners hear nothing of the refill or the new selection, so whoever calls fill must update
    // what depends on the type.
    const QSignalBlocker quiet(this);
    clear();
    for (const std::uint8_t type : types) {
        QString name = toQString(entry.typeName(type));
        // A type the host has no name for is still told apart from the others.
        if (name.isEmpty()) name = QString::number(type);
        addItem(name, QVariant::fromValue<int>(type));
        setItemData(count() - 1, toQString(entry.services().devTypeComment(type)), kCommentRole);
    }
    // A selection past the end falls on the last item: with 3 types, 7 gives index 2. An empty
    // list skips this, since count() - 1 would be -1.
    if (count() > 0) setCurrentIndex(static_cast<int>(std::min<std::size_t>(selected, count() - 1)));
    layOut();
}

std::optional<std::uint8_t> CFtpDevComboBox::currentType() const
{
    if (currentIndex() < 0) return std::nullopt;
    return static_cast<std::uint8_t>(currentData().toInt());
}

// Looks for the int that fill stored; a type that is not listed gives -1.
int CFtpDevComboBox::indexOfType(std::uint8_t type) const { return findData(QVariant::fromValue<int>(type)); }

void CFtpDevComboBox::layOut()
{
    const QFontMetrics metrics = fontMetrics();
    for (int i = 0; i < count(); ++i) {
        nameWidth_ = std::max(nameWidth_, metrics.horizontalAdvance(withoutTrailingBlanks(itemText(i))));
        commentWidth_ =
            std::max(commentWidth_,
                     metrics.horizontalAdvance(withoutTrailingBlanks(itemData(i, kCommentRole).toString())));
    }
    itemHeight_ = typeItemHeight(*this);
    // The whole list drops down at once.
    setMaxVisibleItems(std::max(1, count()));
    view()->setMinimumWidth(std::max(width(), dropDownWidth()));
}

void CFtpDevComboBox::showPopup()
{
    // Worked out again because the combo may have been resized since fill.
    view()->setMinimumWidth(std::max(width(), dropDownWidth()));
    QComboBox::showPopup();
}

DevTypeItemDelegate::DevTypeItemDelegate(const CFtpDevComboBox& combo, QObject* parent)
    : QStyledItemDelegate(parent), combo_(combo)
{
}

void DevTypeItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const
{
    const bool selected = (option.state & QStyle::State_Selected) != 0;
    const bool enabled = combo_.isEnabled();
    const QRect item = option.rect;
    const int nameCell = combo_.nameColumnWidth() + CFtpDevComboBox::kCellMargin;
    // The name cell takes the measured column plus a margin and the comment gets the rest: in a
    // row 200 wide, a name cell of 70 leaves 130.
    const QRect name(item.left(), item.top(), nameCell, item.height());
    const QRect comment(item.left() + nameCell, item.top(), item.width() - nameCell, item.height());
    painter->fillRect(item, option.palette.color(selected ? QPalette::Highlight : QPalette::Base));
    drawCell(*painter, name, index.data(Qt::DisplayRole).toString(), option.palette, selected, enabled);
    // The comment is drawn as the host gives it; only its measure leaves the blanks out.
    drawCell(*painter, comment, index.data(CFtpDevComboBox::kCommentRole).toString(), option.palette,
             selected, enabled);
    if (selected) {
        QStyleOptionFocusRect focus;
        focus.rect = item;
        focus.palette = option.palette;
        // Some styles draw the focus frame only when the keyboard state is set.
        focus.state = option.state | QStyle::State_KeyboardFocusChange;
        focus.backgroundColor = option.palette.color(QPalette::Highlight);
        combo_.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, &combo_);
    }
}

QSize DevTypeItemDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return {combo_.dropDownWidth(), combo_.itemHeight()};
}

} // namespace wexftp::ui
