// An entry page's "check transfers" button: checks the page's configured
// entries against their servers from this PC (progress dialog, then the
// result dialog, whose rows open their entry's dialog). It reads the record
// and never changes it, so it serves a read-only window as well.
#pragma once

#include "net/transfer_check.h"
#include "ui/kit/seams/ui_seams.h"

#include <QObject>
#include <functional>
#include <optional>

class QPushButton;
class QWidget;

namespace wexftp {
class FtpClientSession;
}

namespace wexftp::ui {

class TransferCheckButton final : public QObject {
public:
    struct PageHooks {
        net::PlanScope scope;                     // the page's block
        std::function<void(int entry)> openEntry; // the page's Set for that entry
    };

    TransferCheckButton(QPushButton& button, FtpClientSession& session, const UiSeams& seams, PageHooks hooks,
                        QWidget* page);

    // Enabled, when the page offers a check, for a page with a configured entry.
    void refresh(bool offered);
    QPushButton& button() const { return button_; }

private:
    void onClicked();
    // The plan of the record as it is now when the page offers a check and
    // the plan has entries; the button is enabled exactly then.
    std::optional<net::UnitCheckPlan> offeredPlan();

    QPushButton& button_;
    FtpClientSession& session_;
    UiSeams seams_;
    PageHooks hooks_;
    QWidget* page_;
    bool offered_ = false;
};

} // namespace wexftp::ui
