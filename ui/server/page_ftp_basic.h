// Server table page (page 0 of the settings sheet): the four FTP servers of
// the selected unit in a grid edited in place, their detail dialog, and the
// detail text of the server in the current row.
#pragma once

#include "model/unit_param.h"
#include "res/forms/server_page.h"
#include "res/ids.h"
#include "ui/grid/grid_hooks.h"
#include "ui/grid/grid_rows.h"
#include "ui/kit/seams/ui_seams.h"
#include "ui/sheet/ftp_property_page.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

class QStyle;

namespace wexftp {
class FtpClientSession;
}

namespace wexftp::ui {

class CFtpServerGrid;
class ServerProbeButton;

class CPageFtpBasic : public CFtpPropertyPage, private GridHooks {
    Q_OBJECT
public:
    // Control numbers of the page's template.
    // Grid columns.
    static constexpr int kNumberColumn = 0;
    static constexpr int kAddressColumn = 1;
    static constexpr int kRootColumn = 2;
    static constexpr int kUserIdColumn = 3;
    static constexpr int kPasswordColumn = 4;
    static constexpr int kDetailColumn = 5;

    CPageFtpBasic(FtpClientSession& session, const UiSeams& seams, QWidget* parent = nullptr);
    ~CPageFtpBasic() override;

    bool OnKillActive() override;
    bool OnQueryCancel() override;

    // The grid, once the page has its window.
    CFtpServerGrid* grid() const { return grid_; }

protected:
    bool OnInitDialog() override;
    void onSetFunctionEnabled(bool enabled, bool isActive) override;
    void onLoadFromUnit() override;
    void onSaveToUnit() override;
    bool onCheckInput() override;
    void onApplyReadOnly() override;

private:
    void createControls();
    void setUpGrid();
    bool endOpenEdit();

    void rowStore(int row);
    void paintRows();
    void refreshDetail();
    void applyInputMethod(int column);

    void onEditorCreated(int row, int column, QWidget* editor);
    bool ValidateCellEdit(int row, int column) override;
    bool keyPressed(Qt::Key key, Qt::KeyboardModifiers modifiers) override;
    void onAfterCellEdit(int row, int column);
    void onCellButtonClicked(int row, int column);
    void clearSelection();
    void refreshTestButton();
    // Whether the change may release servers: true when no entry of theirs
    // would be reset or the user agreed to it.
    bool confirmRelease(const std::vector<int>& servers);
    void dropOpenEdit();

    FtpClientSession& session_;
    UiSeams seams_;
    std::array<std::string, kServerCount> passwords_;
    bool enabled_ = false;
    // Whether the grid took input from the input method before the page took it away.
    bool gridInputMethod_ = true;
    bool gridInputMethodKept_ = false;

    ServerPageForm form_;
    CFtpServerGrid* grid_ = nullptr;
    std::optional<GridRows> rows_;
    ServerProbeButton* testButton_ = nullptr;
    QStyle* passwordStyle_ = nullptr;
    // What the detail title and text show, to leave them alone when a refresh
    // would show the same again.
    int shownTitleServer_ = -1;
    std::string shownDetail_;
};

} // namespace wexftp::ui
