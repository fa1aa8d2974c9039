// The modal settings window: unit selector, function switch, save and read
// buttons, the three pages, OK and Cancel.
#pragma once

#include "res/forms/sheet_layout.h"
#include "res/ids.h"
#include "ui/kit/seams/ui_seams.h"
#include "ui/sheet/sheet_navigator.h"
#include "ui/sheet/sheet_pages.h"

#include <QDialog>
#include <QSize>
#include <array>
#include <cstdint>
#include <memory>

class QPushButton;
class QTabWidget;

namespace wexftp {
class FtpClientSession;
}

namespace wexftp::ui {

class CFtpPropertyPage;

class CSheetFtpMain : public QDialog, public SheetNavigator {
    Q_OBJECT
public:
    // Control numbers of the sheet's own controls.
    static constexpr int kOkId = 1;
    static constexpr int kCancelId = 2;
    // Results of the window as the host sees them.
    static constexpr int kResultOk = 1;
    static constexpr int kResultOther = 2;

    CSheetFtpMain(FtpClientSession& session, const UiSeams& seams,
                  const SheetPageFactory& pages = standardPageFactory(), QWidget* parent = nullptr);
    ~CSheetFtpMain() override;

    // Selects the unit by number, fixes the read-only flag, initialises and
    // runs the window modally through the seams. 1 after OK, 2 otherwise.
    int Run(bool readOnly, std::int32_t unitNumber);

    // Sets the flag of the window and of every page. Before initialise() only.
    void setReadOnly(bool readOnly);
    bool readOnly() const { return readOnly_; }

    // The window's initialisation: controls, pages, first unit. Call once
    // before showing the window; false when a page could not be made, in
    // which case the window must not be run.
    bool initialize();

    CFtpPropertyPage* page(int index) const;
    int activePageIndex() const;
    // Makes the page current, creating its window on first use.
    bool activatePage(int index);

    void requestPageSwitch(int pageIndex, int controlId) override;
    void showServerPage() override;

    // OK (also the Yes of the Cancel question); does nothing when read-only.
    void accept() override;
    // Cancel, Escape and the window's close button.
    void reject() override;

private:
    void createControls();
    void createButtons();
    void firstLayout();
    void fillUnitSelector();
    void takeControl(QWidget& control);

    void onUnitActivated(int index);
    void onTabChanged(int index);
    void onSaveSettings();
    void onReadSettings();

    void loadUnit();
    void enablePages();
    void applyReadOnly();
    void storeUnit();
    bool checkPages();
    void runOk();
    MsgAnswer message(int stringId, MsgIcon icon, MsgButtons buttons, MsgAnswer defaultButton);

    FtpClientSession& session_;
    UiSeams seams_;
    // The hidden layout template the sheet takes its controls from, until
    // initialize() has taken the buttons (which come after the pages' controls).
    std::unique_ptr<QWidget> layoutTemplate_;
    bool readOnly_ = false;
    bool initialized_ = false;
    int currentTab_ = -1;
    QSize initialSize_;

    std::array<CFtpPropertyPage*, kSheetPageCount> pages_{};
    QTabWidget* tabs_ = nullptr;
    // unitLabel, unitSelector, functionCheck, saveButton, readButton.
    SheetLayoutForm layout_;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

} // namespace wexftp::ui
