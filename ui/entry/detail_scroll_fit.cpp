#include "ui/entry/detail_scroll_fit.h"

#include "ui/kit/templates/make_child.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

namespace wexftp::ui {

namespace {

// Refits on every text change and on every resize of the edit itself (the scroll
// bar resizes only the viewport, so a refit never triggers another).
class ScrollBarToText : public QObject {
public:
    explicit ScrollBarToText(QPlainTextEdit* edit) : QObject(edit), edit_(*edit)
    {
        edit->installEventFilter(this);
        connect(edit, &QPlainTextEdit::textChanged, this, [this] { fit(); });
        fit();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &edit_ && event->type() == QEvent::Resize) fit();
        return false;
    }

private:
    void fit()
    {
        // Measured as the text lies without the bar, the full width wrapping it.
        edit_.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        const bool fits = detailTextFits(edit_);
        edit_.setVerticalScrollBarPolicy(fits ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
        edit_.verticalScrollBar()->setValue(0);
    }

    QPlainTextEdit& edit_;
};

} // namespace

bool detailTextFits(QPlainTextEdit& edit)
{
    const int bottom = edit.viewport()->height();
    const int scrolled = edit.verticalScrollBar()->value();
    edit.verticalScrollBar()->setValue(0);
    bool fits = true;
    for (QTextBlock block = edit.document()->begin(); fits && block.isValid(); block = block.next()) {
        QTextCursor cursor(block);
        // The block's first line; asking for it lays the block out, so its lines are known after.
        if (edit.cursorRect(cursor).top() >= bottom) fits = false;
        const QTextLayout* layout = block.layout();
        for (int i = 1; fits && layout != nullptr && i < layout->lineCount(); ++i) {
            cursor.setPosition(block.position() + layout->lineAt(i).textStart());
            if (edit.cursorRect(cursor).top() >= bottom) fits = false;
        }
    }
    edit.verticalScrollBar()->setValue(scrolled);
    return fits;
}

void keepScrollBarToText(QPlainTextEdit& edit) { makeChild<ScrollBarToText>(&edit); }

} // namespace wexftp::ui
