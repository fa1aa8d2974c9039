#include "ui/kit/templates/control_lookup.h"

#include "ui/kit/templates/anchor_layout.h"
#include "ui/kit/templates/dialog_template.h"

#include <QLabel>
#include <QVariant>
#include <memory>
#include <vector>

namespace wexftp::ui {

namespace {
QString objectNameFor(int id) { return QStringLiteral("c%1").arg(id); }
} // namespace

void tagControl(QWidget& widget, int id)
{
    widget.setProperty(kControlIdProperty, id);
    if (id != kNoControlId) widget.setObjectName(objectNameFor(id));
}

int controlIdOf(const QObject& widget)
{
    bool ok = false;
    const int id = widget.property(kControlIdProperty).toInt(&ok);
    return ok ? id : kNoControlId;
}

QWidget* findControl(const QWidget* root, int id)
{
    if (root == nullptr || id == kNoControlId) return nullptr;
    const QString name = objectNameFor(id);
    if (auto* direct = root->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly)) return direct;
    return root->findChild<QWidget*>(name, Qt::FindChildrenRecursively);
}

void focusControl(const QWidget& root, int id)
{
    if (QWidget* target = findControl(&root, id)) target->setFocus(Qt::OtherFocusReason);
}

namespace {

// Puts w at the end of its parent's children: on top of its siblings and last
// in the tab order, as if it had just been made. Geometry and visibility stay.
void reappend(QWidget& w, QWidget* parent)
{
    const QRect geometry = w.geometry();
    const bool hidden = w.isHidden();
    w.setParent(nullptr);
    w.setParent(parent);
    w.setGeometry(geometry);
    w.setVisible(!hidden);
}

} // namespace

bool replaceControl(QWidget* root, int id, QWidget& replacement)
{
    QWidget* placeholder = findControl(root, id);
    if (placeholder == nullptr || placeholder == &replacement || replacement.isAncestorOf(placeholder))
        return false;
    QWidget* parent = placeholder->parentWidget();
    const QRect geometry = placeholder->geometry();
    const bool hidden = placeholder->isHidden();

    // Siblings made after the placeholder; Qt keeps children in stacking order,
    // which for template controls is also their tab order.
    std::vector<QWidget*> later;
    bool after = false;
    for (QObject* child : parent->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w == placeholder)
            after = true;
        else if (after && w != nullptr && w != &replacement && !w->isWindow())
            later.push_back(w);
    }

    for (QWidget* w = parent; w != nullptr; w = w->parentWidget())
        if (AnchorLayout* anchors = AnchorLayout::find(*w)) anchors->transfer(*placeholder, replacement);
    // The name, description and tooltip the template gave go on to it too.
    if (replacement.accessibleName().isEmpty()) replacement.setAccessibleName(placeholder->accessibleName());
    if (replacement.accessibleDescription().isEmpty())
        replacement.setAccessibleDescription(placeholder->accessibleDescription());
    if (replacement.toolTip().isEmpty()) replacement.setToolTip(placeholder->toolTip());
    // A static's mnemonic goes on to the control that takes the place.
    for (QLabel* label : root->findChildren<QLabel*>())
        if (label->buddy() == placeholder) label->setBuddy(&replacement);
    placeholder->setObjectName(QString());
    placeholder->setProperty(kControlIdProperty, QVariant());
    std::unique_ptr<QWidget> gone(placeholder);
    gone.reset();

    // Qt appends a widget to the tab chain and the stack when it gets its
    // parent, so re-adding the replacement and then the later siblings puts
    // everything back in template order.
    replacement.setGeometry(geometry);
    replacement.setVisible(!hidden);
    reappend(replacement, parent);
    for (QWidget* w : later) reappend(*w, parent);
    tagControl(replacement, id);
    return true;
}

void replacePlaceholder(QWidget*& placeholder, QWidget& replacement)
{
    replaceControl(placeholder->parentWidget(), controlIdOf(*placeholder), replacement);
    placeholder = &replacement;
}

void moveToEnd(QWidget& widget)
{
    if (QWidget* parent = widget.parentWidget()) reappend(widget, parent);
}

} // namespace wexftp::ui
