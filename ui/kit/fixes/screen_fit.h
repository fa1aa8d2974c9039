// A dialog taller than its screen's free height keeps its size for its
// controls and shows them in a scrolled area instead of going off the screen.
#pragma once

#include <QObject>
#include <QSize>

class QDialog;
class QScrollArea;
class QWidget;

namespace wexftp::ui {

// From now on, whenever dialog is shown or resized, checks it against the free
// height of its screen (title bar included); once too tall, its controls move
// into a scroll area that fills it, at the size the dialog asks for.
void scrollWhenTallerThanScreen(QDialog& dialog);

class ScreenFit : public QObject {
    Q_OBJECT
public:
    // Use scrollWhenTallerThanScreen; public for makeChild.
    explicit ScreenFit(QDialog* dialog);

    // The free height the dialog's client area may take.
    int availableHeight() const;
    // The scroll area, once the dialog was too tall; nullptr before.
    QScrollArea* scrollArea() const { return scroll_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fit();
    void wrap();

    QDialog& dialog_;
    QScrollArea* scroll_ = nullptr; // a child of the dialog
    QWidget* content_ = nullptr;
    // The smallest size the dialog was given by this object.
    QSize setMinimum_;
    bool fitting_ = false;
};

} // namespace wexftp::ui
