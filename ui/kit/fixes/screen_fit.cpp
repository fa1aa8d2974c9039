/*
 * Puts a dialog's controls into a scroll area once the dialog is too tall for its screen.
 * ScreenFit watches the dialog's show and resize events; fit() leaves a dialog that has room
 * untouched, and otherwise calls wrap() once to move the controls, then limits the dialog's size
 * on that and later events. setMinimum_ remembers the minimum last seen or set here, which tells a
 * change made by the dialog's own code from one made by fit().
 */
#include "ui/kit/fixes/screen_fit.h"

#include "ui/kit/templates/anchor_layout.h"
#include "ui/kit/templates/make_child.h"

#include <QDialog>
#include <QEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <vector>

namespace wexftp::ui {

namespace {

// Title bar and borders, until the window manager has framed the dialog.
constexpr int kFrameGuess = 39;

} // namespace

void scrollWhenTallerThanScreen(QDialog& dialog) { makeChild<ScreenFit>(&dialog); }

ScreenFit::ScreenFit(QDialog* dialog) : QObject(dialog), dialog_(*dialog)
{
    dialog_.installEventFilter(this);
}

int ScreenFit::availableHeight() const
{
    const QScreen* screen = dialog_.screen();
    if (screen == nullptr) return QWIDGETSIZE_MAX;
    // The difference is 0 while the dialog has no frame yet; the guess then stands in, so 768
    // available pixels leave 729.
    const int frame = dialog_.frameGeometry().height() - dialog_.height();
    return screen->availableGeometry().height() - (frame > 0 ? frame : kFrameGuess);
}

bool ScreenFit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &dialog_ && !fitting_ &&
        (event->type() == QEvent::Show || (event->type() == QEvent::Resize && dialog_.isVisible())))
        fit();
    return QObject::eventFilter(watched, event);
}

void ScreenFit::fit()
{
    const int available = availableHeight();
    if (scroll_ == nullptr) {
        if (dialog_.height() <= available && dialog_.minimumHeight() <= available) return;
        wrap();
    }
    // The size calls below can send resize events to the visible dialog, which would enter fit()
    // again.
    fitting_ = true;
    // A smallest size the dialog's own code set since is what its controls need.
    if (dialog_.minimumSize() != setMinimum_) content_->setMinimumSize(dialog_.minimumSize());
    const QSize needed = content_->minimumSize();
    const int bar = dialog_.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The width leaves room for the vertical bar. With 400 by 900 needed, a bar of 16 and 700
    // available, the minimum becomes 416 by 700.
    setMinimum_ = QSize(needed.width() + bar, std::min(needed.height(), available));
    // Raised first, since a dialog of fixed width would otherwise have no room for the bar.
    dialog_.setMaximumSize(std::max(dialog_.maximumWidth(), setMinimum_.width()), dialog_.maximumHeight());
    dialog_.setMinimumSize(setMinimum_);
    const int height = std::min(std::max(dialog_.height(), setMinimum_.height()), available);
    if (dialog_.height() != height || dialog_.width() < setMinimum_.width())
        dialog_.resize(std::max(dialog_.width(), setMinimum_.width()), height);
    fitting_ = false;
}

void ScreenFit::wrap()
{
    const QSize full = dialog_.size();
    const QSize minimum = dialog_.minimumSize().expandedTo(full);
    std::vector<QWidget*> children;
    // Child windows, such as dialogs of their own, stay with the dialog.
    for (QWidget* w : dialog_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->isWindow()) children.push_back(w);

    scroll_ = makeChild<QScrollArea>(&dialog_);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    content_ = makeChild<QWidget>(scroll_);
    content_->resize(full);
    // In their order, so that the tab order stays.
    for (QWidget* w : children) {
        // Geometry and hidden state are read before setParent, which moves the widget to the new
        // parent's corner and hides it.
        const QRect geometry = w->geometry();
        const bool hidden = w->isHidden();
        w->setParent(content_);
        w->setGeometry(geometry);
        w->setVisible(!hidden);
    }
    if (AnchorLayout* anchors = AnchorLayout::find(dialog_)) anchors->moveTo(*content_);
    // The scroll area resizes the content with its viewport but not below this minimum, so a
    // smaller viewport brings up scroll bars instead of squeezing the controls.
    content_->setMinimumSize(minimum.width(), full.height());
    scroll_->setWidget(content_);
    scroll_->setWidgetResizable(true);
    scroll_->setGeometry(dialog_.rect());
    AnchorLayout::of(dialog_).followAsPlaced(*scroll_, true, true, false);
    // Made while the dialog is being shown: shown by hand.
    scroll_->show();
    // Makes the comparison in fit() find no change on this first pass, so the content keeps the
    // minimum just set.
    setMinimum_ = dialog_.minimumSize();
}

} // namespace wexftp::ui
