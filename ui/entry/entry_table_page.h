// Base of the two entry pages (file transfers, log/trace transfers): ten
// entries in a grid with a check box column, the ID column and the server
// label column; Set opens the page's entry dialog, Delete resets an entry;
// the detail text of the entry in the current row below the grid.
//
// A page gives its control numbers and strings (EntryTableIds) and answers
// the questions about its block of the record; everything else is here.
#pragma once

#include "net/transfer_check.h"
#include "ui/grid/grid_hooks.h"
#include "ui/grid/grid_rows.h"
#include "ui/kit/seams/ui_seams.h"
#include "ui/kit/templates/template_builder.h"
#include "ui/sheet/ftp_property_page.h"

#include "WexFTPClient.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace wexftp {
class FtpClientSession;
}

namespace wexftp::ui {

class CVSFlexGrid;
class TransferCheckButton;

// What differs between the two pages besides their entries.
// The controls every entry page's template has.
struct EntryTableControls {
    QLabel* intro = nullptr; // static text above the grid
    QWidget* grid = nullptr; // placeholder until the page's grid takes its place
    QPushButton* setButton = nullptr;
    QPushButton* deleteButton = nullptr;
    QLabel* detailTitle = nullptr;
    QPlainTextEdit* detailText = nullptr;
    QPushButton* checkTransfers = nullptr; // checks the page's entries against their servers
};

// Builds an entry page from the template of Form (a generated form with the
// members of EntryTableControls).
template <class Form> EntryTableControls buildEntryTable(QWidget& page)
{
    const Form f = buildForm<Form>(page);
    return {f.intro, f.grid, f.setButton, f.deleteButton, f.detailTitle, f.detailText, f.checkTransfers};
}

struct EntryTableIds {
    int templateId;
    EntryTableControls (*build)(QWidget& page);
    std::array<int, 3> headerIds; // check box, ID and server columns
    int detailTitleFormatId;      // "%d" of the entry
    net::PlanScope checkScope;    // the page's block, for the transfer check
};

class CEntryTablePage : public CFtpPropertyPage, private GridHooks {
    Q_OBJECT
public:
    static constexpr int kEntryCount = 10;
    // Grid columns.
    static constexpr int kCheckColumn = 0;
    static constexpr int kIdColumn = 1;
    static constexpr int kServerColumn = 2;

    ~CEntryTablePage() override;

    const EntryTableIds& ids() const { return ids_; }
    // The grid, once the page has its window.
    CVSFlexGrid* grid() const { return grid_; }

    void OnSetActive() override;
    bool OnKillActive() override;

    // Set and Delete as the buttons, Enter, the Delete key and a double click run them.
    void set();
    void remove();
    // Set for entry n, as a row of the transfer check's results asks.
    void openEntry(int n);

protected:
    CEntryTablePage(const EntryTableIds& ids, FtpClientSession& session, const UiSeams& seams,
                    QWidget* parent);

    FtpClientSession& session() const { return session_; }
    const UiSeams& seams() const { return seams_; }

    // The page's block of the record.
    virtual bool isConfigured(const FtpClientUnitParam& rec, int entry) const = 0;
    virtual int serverNumber(const FtpClientUnitParam& rec, int entry) const = 0;
    virtual std::uint8_t enableFlag(const FtpClientUnitParam& rec, int entry) const = 0;
    virtual void setEnableFlag(FtpClientUnitParam& rec, int entry, std::uint8_t flag) const = 0;
    virtual std::string detailText(const FtpClientUnitParam& rec, int entry) const = 0;
    // Entry back to the block's default entry.
    virtual void resetEntry(FtpClientUnitParam& rec, int entry) const = 0;
    // Runs the entry dialog modally through the seams.
    virtual void runEntryDialog(int entry) = 0;

private:
    bool OnInitDialog() override;
    void onSetFunctionEnabled(bool enabled, bool isActive) override;
    void onLoadFromUnit() override;
    void onSaveToUnit() override;
    void onApplyReadOnly() override;

    bool BeforeCellEdit(int row, int column) override;
    bool keyPressed(Qt::Key key, Qt::KeyboardModifiers modifiers) override;

    bool createControls();
    void setUpGrid();
    void paintRows();
    void refreshDetail();
    int selectedEntry() const;
    void onDoubleClick();

    EntryTableIds ids_;
    FtpClientSession& session_;
    UiSeams seams_;
    bool enabled_ = false;
    Qt::MouseButton lastMouseButton_ = Qt::NoButton;

    EntryTableControls form_;
    CVSFlexGrid* grid_ = nullptr;
    std::optional<GridRows> rows_;
    TransferCheckButton* checkButton_ = nullptr;
};

} // namespace wexftp::ui
