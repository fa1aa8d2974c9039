// Base of the progress dialogs of work that runs on a worker (WorkerRun):
// Cancel, Escape and closing the window ask the work to stop, once, and say
// so; the dialog stays until the worker has ended and closes itself then.
#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;

namespace wexftp::ui {

class WorkerProgressDialog : public QDialog {
    Q_OBJECT
public:
    void reject() override;

protected:
    explicit WorkerProgressDialog(QWidget* parent = nullptr);

    // status: the line that then says the work is being stopped; cancel: the
    // button that asks it. running and stop: the worker's.
    void bindCancel(QLabel& status, QPushButton& cancel, std::function<bool()> running,
                    std::function<void()> stop);
    bool cancelling() const { return cancelling_; }

private:
    QLabel* status_ = nullptr;
    QPushButton* cancel_ = nullptr;
    std::function<bool()> running_;
    std::function<void()> stop_;
    bool cancelling_ = false;
};

} // namespace wexftp::ui
