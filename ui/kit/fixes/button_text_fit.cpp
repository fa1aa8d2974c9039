#include "ui/kit/fixes/button_text_fit.h"

#include <QCheckBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <algorithm>
#include <cmath>

namespace wexftp::ui {

namespace {

bool isIndicatorButton(const QWidget& w)
{
    return qobject_cast<const QCheckBox*>(&w) || qobject_cast<const QRadioButton*>(&w);
}

// The right end of the room for a control at g among its siblings.
int roomEnd(const QWidget& button, const QRect& g)
{
    const QWidget* parent = button.parentWidget();
    int end = parent->width();
    for (const QWidget* other : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other == &button || other->isWindow()) continue;
        const QRect o = other->geometry();
        if (o.contains(g)) {
            // An enclosing group box: its frame is the edge.
            if (qobject_cast<const QGroupBox*>(other)) end = std::min(end, o.right() - 1);
            continue;
        }
        const bool sameLine = o.top() <= g.bottom() && o.bottom() >= g.top();
        if (sameLine && o.left() > g.left()) end = std::min(end, o.left() - 1);
    }
    return end;
}

// Takes the room to the right that widget needs to reach needed pixels.
void widenIntoRoom(QWidget& widget, int needed)
{
    const QRect g = widget.geometry();
    if (g.width() >= needed) return;
    const int width = std::min(needed, roomEnd(widget, g) - g.left() + 1);
    if (width > g.width()) widget.resize(width, g.height());
}

// The text as shown: a single "&" marks the mnemonic and takes no room.
QString shownText(QString text)
{
    text.replace(QLatin1String("&&"), QChar(0x1));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(0x1), QLatin1Char('&'));
    return text;
}

} // namespace

int textFitWidth(const QAbstractButton& button)
{
    const bool radio = qobject_cast<const QRadioButton*>(&button) != nullptr;
    const QStyle* style = button.style();
    const int indicator = style->pixelMetric(
        radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, &button);
    const int gap = style->pixelMetric(
        radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr, &button);
    return indicator + gap + button.fontMetrics().horizontalAdvance(shownText(button.text())) + 1;
}

void widenCutButtons(QWidget& root)
{
    for (QAbstractButton* button : root.findChildren<QAbstractButton*>()) {
        if (!isIndicatorButton(*button) || button->text().isEmpty()) continue;
        widenIntoRoom(*button, textFitWidth(*button));
    }
}

int textFitWidth(const QLabel& label)
{
    // The text is laid out in fractions of a pixel: a box one pixel short of them wraps it.
    const QMargins m = label.contentsMargins();
    const qreal text = QFontMetricsF(label.font()).horizontalAdvance(shownText(label.text()));
    return m.left() + m.right() + 2 * label.margin() + static_cast<int>(std::ceil(text));
}

void widenCutLabels(QWidget& root)
{
    for (QLabel* label : root.findChildren<QLabel*>()) {
        if (label->text().isEmpty() || label->text().contains(QLatin1Char('\n'))) continue;
        // A box two lines tall or more shows the wrapped text.
        if (label->height() >= 2 * label->fontMetrics().lineSpacing()) continue;
        widenIntoRoom(*label, textFitWidth(*label));
    }
}

} // namespace wexftp::ui
