// Common base of the three pages of the settings sheet. The sheet drives its
// pages only through the five operations below plus activation.
//
// The operations are not virtual: each returns (doing nothing, or accepting)
// while the page has no window and otherwise calls its protected hook, so a
// page's hooks always run on a built page and need no guards of their own.
#pragma once

#include <QWidget>

namespace wexftp::ui {

class SheetNavigator;

class CFtpPropertyPage : public QWidget {
    Q_OBJECT
public:
    // templateId: number of the page's dialog template (its caption is the tab caption).
    explicit CFtpPropertyPage(int templateId, QWidget* parent = nullptr);
    ~CFtpPropertyPage() override;

    int templateId() const { return templateId_; }
    // Tab caption: the caption of the page's template.
    QString caption() const;

    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }

    // Set by the sheet that hosts the page before the page is first activated;
    // nullptr for a page shown on its own.
    SheetNavigator* navigator() const { return navigator_; }
    void setNavigator(SheetNavigator* navigator) { navigator_ = navigator; }

    // Page windows are made on first activation, as property pages are; the
    // sheet activates every page before it is shown.
    bool hasWindow() const { return created_; }
    // Creates the page's controls and runs its initialisation once.
    // Returns false when the page could not be initialised.
    bool ensureCreated();

    void SetFunctionEnabled(const bool* enabled, bool isActive);
    void LoadFromUnit();
    void SaveToUnit();
    // True without a window and in read-only mode.
    bool CheckInput();
    // Only in read-only mode.
    void ApplyReadOnly();

    // Activation hooks the sheet calls when the page becomes or stops being the
    // current tab (only ever on a page with its window). Deactivation
    // returning false keeps the page current.
    virtual void OnSetActive() {}
    virtual bool OnKillActive() { return true; }
    // Asked before the window's Cancel or close goes on (before the pages are
    // stored); false keeps the window open.
    virtual bool OnQueryCancel() { return true; }

protected:
    // The page's dialog initialisation: build controls, set up the grid, then
    // LoadFromUnit. Called once by ensureCreated(); false leaves the page
    // without a window.
    virtual bool OnInitDialog() = 0;

    // The hooks of the five operations, called on a built page only.
    virtual void onSetFunctionEnabled(bool enabled, bool isActive) = 0;
    virtual void onLoadFromUnit() = 0;
    virtual void onSaveToUnit() = 0;
    virtual bool onCheckInput() { return true; }
    virtual void onApplyReadOnly() = 0;

private:
    int templateId_;
    bool readOnly_ = false;
    bool created_ = false;
    SheetNavigator* navigator_ = nullptr;
};

} // namespace wexftp::ui
