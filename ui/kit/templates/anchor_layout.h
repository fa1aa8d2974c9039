// How the controls of a page, dialog or window follow its size: each control
// registered here keeps a fixed distance between its right and/or bottom edge
// and the root's, either stretching (its left and top stay) or moving (its
// size stays). Templates give these anchors per control ("anchor" in
// res/templates, applied by the template builder); code adds the controls it
// makes itself. The root needs no resizeEvent of its own.
#pragma once

#include <QObject>
#include <QPointer>
#include <optional>
#include <vector>

class QWidget;

namespace wexftp::ui {

struct Anchor {
    // Distance in pixels from the root's right (bottom) edge to the control's;
    // nothing: that edge does not follow the root.
    std::optional<int> right;
    std::optional<int> bottom;
    // Keep the size and move instead of stretching.
    bool move = false;
};

class AnchorLayout : public QObject {
    Q_OBJECT
public:
    // The layout of root, made on first use; it lives and dies with root.
    static AnchorLayout& of(QWidget& root);
    // Nothing when root has none.
    static AnchorLayout* find(const QWidget& root);

    void follow(QWidget& control, const Anchor& anchor);
    // Anchors the given edges at the distances the control has from root's
    // edges now.
    void followAsPlaced(QWidget& control, bool right, bool bottom, bool move);
    // The anchor of a control that took the place of another (replaceControl).
    void transfer(const QWidget& from, QWidget& to);
    // Places every control for root's current size.
    void apply();
    // From now on the controls follow root instead (their new parent).
    void moveTo(QWidget& root);

    // Use of(); public for makeChild.
    explicit AnchorLayout(QWidget* root);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        QPointer<QWidget> control;
        Anchor anchor;
    };
    QWidget* root_;
    std::vector<Entry> entries_;
};

} // namespace wexftp::ui
