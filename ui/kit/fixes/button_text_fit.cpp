#include "ui/kit/fixes/button_text_fit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QStyle>
#include <algorithm>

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

} // namespace

int textFitWidth(const QAbstractButton& button)
{
    const bool radio = qobject_cast<const QRadioButton*>(&button) != nullptr;
    const QStyle* style = button.style();
    const int indicator = style->pixelMetric(
        radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, &button);
    const int gap = style->pixelMetric(
        radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr, &button);
    QString text = button.text();
    text.remove(QLatin1Char('&'));
    return indicator + gap + button.fontMetrics().horizontalAdvance(text) + 1;
}

void widenCutButtons(QWidget& root)
{
    for (QAbstractButton* button : root.findChildren<QAbstractButton*>()) {
        if (!isIndicatorButton(*button) || button->text().isEmpty()) continue;
        const QRect g = button->geometry();
        const int needed = textFitWidth(*button);
        if (g.width() >= needed) continue;
        const int width = std::min(needed, roomEnd(*button, g) - g.left() + 1);
        if (width > g.width()) button->resize(width, g.height());
    }
}

} // namespace wexftp::ui
