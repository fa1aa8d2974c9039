// The server page's "test connection" button: tests the server of the current
// row from this PC (progress dialog, then the result box). It reads the
// record and never changes it, so it serves a read-only window as well.
#pragma once

#include "ui/kit/seams/ui_seams.h"

#include <QObject>
#include <functional>

class QPushButton;
class QWidget;

namespace wexftp {
class FtpClientSession;
}

namespace wexftp::ui {

class ServerProbeButton final : public QObject {
public:
    struct PageHooks {
        // The server of the current row, or -1.
        std::function<int()> currentServer;
        // Ends an open cell edit as leaving the cell would; false when the
        // edit was refused and stays open.
        std::function<bool()> endEdit;
    };

    ServerProbeButton(QPushButton& button, FtpClientSession& session, const UiSeams& seams, PageHooks hooks,
                      QWidget* page);

    // Enabled, when the page offers a test, for a server with an address and a user ID.
    void refresh(bool offered);
    QPushButton& button() const { return button_; }

private:
    void onClicked();

    QPushButton& button_;
    FtpClientSession& session_;
    UiSeams seams_;
    PageHooks hooks_;
    QWidget* page_;
    bool offered_ = false;
};

} // namespace wexftp::ui
