// The grid of the server table page. Enter with Ctrl or Shift held is
// swallowed so that it never reaches the grid or its editor; Enter alone does.
#pragma once

#include "ui/grid/cvs_flex_grid.h"

namespace wexftp::ui {

class CFtpServerGrid : public CVSFlexGrid {
    Q_OBJECT
public:
    explicit CFtpServerGrid(int controlId, QWidget* parent = nullptr);

protected:
    bool PreTranslateKeyPress(const QKeyEvent& event) override;
};

} // namespace wexftp::ui
