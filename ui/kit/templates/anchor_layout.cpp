/*
 * Listens to a root widget through an event filter and, when it is resized, recomputes the
 * registered controls' geometry from their stored margins. The layout is a direct child of its
 * root, which is how of() finds it again. Registering only records a control; nothing moves before
 * the next resize or call of apply().
 */
#include "ui/kit/templates/anchor_layout.h"

#include "ui/kit/templates/make_child.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>

namespace wexftp::ui {

AnchorLayout::AnchorLayout(QWidget* root) : QObject(root), root_(root) { root_->installEventFilter(this); }

void AnchorLayout::moveTo(QWidget& root)
{
    // The filter must leave the old root while root_ still points to it.
    root_->removeEventFilter(this);
    root_ = &root;
    setParent(&root);
    root_->installEventFilter(this);
}

AnchorLayout& AnchorLayout::of(QWidget& root)
{
    if (AnchorLayout* existing = find(root)) return *existing;
    return *makeChild<AnchorLayout>(&root);
}

AnchorLayout* AnchorLayout::find(const QWidget& root)
{
    return root.findChild<AnchorLayout*>(QString(), Qt::FindDirectChildrenOnly);
}

void AnchorLayout::follow(QWidget& control, const Anchor& anchor) { entries_.push_back({&control, anchor}); }

void AnchorLayout::followAsPlaced(QWidget& control, bool right, bool bottom, bool move)
{
    const QRect g = control.geometry();
    Anchor anchor;
    // A control at x 200, 80 wide, in a root 300 wide gets a right margin of 20.
    if (right) anchor.right = root_->width() - (g.x() + g.width());
    if (bottom) anchor.bottom = root_->height() - (g.y() + g.height());
    anchor.move = move;
    follow(control, anchor);
}

void AnchorLayout::transfer(const QWidget& from, QWidget& to)
{
    for (Entry& e : entries_)
        if (e.control == &from) e.control = &to;
}

void AnchorLayout::apply()
{
    const int width = root_->width();
    const int height = root_->height();
    for (const Entry& e : entries_) {
        QWidget* control = e.control.data();
        // The QPointer is null once the control has been destroyed; its entry stays and is
        // skipped.
        if (control == nullptr) continue;
        QRect g = control->geometry();
        if (e.anchor.right) {
            const int right = width - *e.anchor.right;
            // With margin 20 and the root now 400 wide, the right edge goes to 380: a moving
            // control 80 wide lands at x 300, a stretching one at x 200 becomes 180 wide.
            if (e.anchor.move)
                g.moveLeft(right - g.width());
            else
                g.setWidth(std::max(0, right - g.x()));
        }
        if (e.anchor.bottom) {
            const int bottom = height - *e.anchor.bottom;
            if (e.anchor.move)
                g.moveTop(bottom - g.height());
            else
                g.setHeight(std::max(0, bottom - g.y()));
        }
        if (g != control->geometry()) control->setGeometry(g);
    }
}

bool AnchorLayout::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == root_ && event->type() == QEvent::Resize) apply();
    return QObject::eventFilter(watched, event);
}

} // namespace wexftp::ui
