/*
 * Steps a number through arrow buttons or the up and down keys of a line edit and keeps the two in
 * step. Both ways lead to stepBy, which first takes over what the user typed, then offers the step
 * to the filter, and otherwise clamps, writes the buddy and emits. The control does not own the
 * buddy and forgets it when it is destroyed.
 */
#include "ui/kit/templates/up_down_control.h"

#include "ui/kit/templates/make_child.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>
#include <charconv>

namespace wexftp::ui {

UpDownControl::UpDownControl(QWidget* parent)
    : QWidget(parent), up_(makeChild<QToolButton>(this)), down_(makeChild<QToolButton>(this))
{
    for (QToolButton* b : {up_, down_}) {
        b->setAutoRepeat(true);
        // Clicking an arrow leaves the focus where it is, such as in the buddy.
        b->setFocusPolicy(Qt::NoFocus);
        b->setArrowType(b == up_ ? Qt::UpArrow : Qt::DownArrow);
    }
    up_->setObjectName(QStringLiteral("up"));
    down_->setObjectName(QStringLiteral("down"));
    connect(up_, &QToolButton::clicked, this, [this] { stepBy(1); });
    connect(down_, &QToolButton::clicked, this, [this] { stepBy(-1); });
    setFocusPolicy(Qt::NoFocus);
}

UpDownControl::~UpDownControl()
{
    if (buddy_ != nullptr) buddy_->removeEventFilter(this);
}

void UpDownControl::setBuddy(QLineEdit* buddy, bool arrowKeys)
{
    if (buddy_ != nullptr) buddy_->removeEventFilter(this);
    buddy_ = buddy;
    arrowKeys_ = arrowKeys;
    if (buddy_ != nullptr) {
        buddy_->installEventFilter(this);
        connect(buddy_, &QObject::destroyed, this, [this](QObject* gone) {
            // An earlier buddy may be destroyed after setBuddy has moved on, and must not clear
            // the current one.
            if (gone == buddy_) buddy_ = nullptr;
        });
    }
}

void UpDownControl::setRange(qint64 lower, qint64 upper)
{
    lower_ = lower;
    upper_ = upper;
}

qint64 UpDownControl::clampToRange(qint64 value) const
{
    // std::clamp needs the smaller bound first, which in a range from 100 to 0 is upper_.
    return std::clamp(value, std::min(lower_, upper_), std::max(lower_, upper_));
}

void UpDownControl::setPosition(qint64 position)
{
    const qint64 clamped = clampToRange(position);
    const bool changed = clamped != position_;
    position_ = clamped;
    // Written even when the position is unchanged, so that leftover text in the buddy is replaced.
    writeBuddy();
    if (changed) emit positionChanged(position_);
}

std::optional<qint64> UpDownControl::buddyNumber() const
{
    if (buddy_ == nullptr) return std::nullopt;
    const QByteArray text = buddy_->text().trimmed().toLatin1();
    const char* first = text.constData();
    const char* last = first + text.size();
    // std::from_chars accepts a minus sign but no plus.
    if (first != last && *first == '+') ++first;
    qint64 value = 0;
    const auto [end, ec] = std::from_chars(first, last, value);
    // Text after the digits, as in "12a", leaves end short of last; a number too large for 64 bits
    // sets ec.
    if (ec != std::errc() || end != last || first == last) return std::nullopt;
    return value;
}

qint64 UpDownControl::position() const
{
    if (writesBuddy_) {
        const std::optional<qint64> n = buddyNumber();
        // With a range of 0 to 100, a typed 250 clamps to 100, differs from itself and is passed
        // over for the last position.
        if (n && *n == clampToRange(*n)) return *n;
    }
    return position_;
}

void UpDownControl::stepBy(int arrow)
{
    if (arrow == 0 || !isEnabled()) return;
    position_ = position();
    int delta = arrow > 0 ? 1 : -1;
    // In a range from 10 down to 0 the up arrow takes 5 to 4, towards upper_.
    if (upper_ < lower_) delta = -delta;
    // A filter that sets delta to 10 and returns false moves 95 to 100 in a range of 0 to 100, as
    // the clamp still applies.
    const bool handled = stepFilter_ && stepFilter_(position_, delta);
    if (!handled) {
        const qint64 next = clampToRange(position_ + delta);
        if (next != position_) {
            position_ = next;
            writeBuddy();
            emit positionChanged(position_);
        }
    }
    emit stepped();
}

void UpDownControl::writeBuddy()
{
    if (writesBuddy_ && buddy_ != nullptr) buddy_->setText(QString::number(position_));
}

void UpDownControl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    // The lower button takes the odd pixel: a height of 21 splits into 10 and 11.
    down_->setGeometry(0, half, width(), height() - half);
}

bool UpDownControl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == buddy_ && arrowKeys_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Arrow keys can carry the keypad modifier; with Shift, Ctrl or Alt they are left to the
        // edit.
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            if (key->key() == Qt::Key_Up) {
                stepBy(1);
                return true;
            }
            if (key->key() == Qt::Key_Down) {
                stepBy(-1);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void UpDownControl::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        up_->setEnabled(isEnabled());
        down_->setEnabled(isEnabled());
    }
}

} // namespace wexftp::ui
