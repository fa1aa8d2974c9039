// Result of a transfer check: the summary, a row per entry (ID, what was
// checked, the result, the detail, the server's reply) and that the check ran
// from this PC. Every text is shown whole, wrapped in its cell. Selecting a
// row and pressing Open (or Enter, or a double click) opens that entry's
// dialog; the results stay for the next row.
#pragma once

#include "net/transfer_check.h"
#include "net/transfer_check_rows.h"
#include "res/forms/transfer_check_result.h"

#include <QDialog>
#include <array>
#include <functional>
#include <vector>

class QStandardItemModel;
class QTableView;

namespace wexftp::ui {

class CDlgTransferCheckResult : public QDialog {
    Q_OBJECT
public:
    enum Column {
        kIdColumn,
        kCheckedColumn,
        kResultColumn,
        kDetailColumn,
        kCardSideColumn,
        kReplyColumn,
        kColumnCount
    };

    // openEntry runs the dialog of the entry with that ID (of the page's block).
    CDlgTransferCheckResult(const net::UnitCheckPlan& plan, const std::vector<net::EntryResult>& results,
                            std::function<void(int entry)> openEntry, QWidget* parent = nullptr);

    // The columns whose texts wrap and share the dialog's width; the last one
    // takes what the others leave.
    static constexpr std::array kTextColumns{kCheckedColumn, kDetailColumn, kReplyColumn};

    QTableView& table() const { return *table_; }
    const std::vector<net::TransferCheckRow>& rows() const { return rows_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Characters of a line the opening width gives a text column at most.
    static constexpr int kReadableChars = 40;

    void fillTable(int idHeader);
    void widenToTable();
    void fitColumns();
    void openSelected();

    std::vector<net::TransferCheckRow> rows_;
    std::function<void(int)> openEntry_;
    TransferCheckResultForm form_;
    QTableView* table_ = nullptr;
    QStandardItemModel* model_ = nullptr;
    std::array<int, kColumnCount> oneLineWidths_{};
};

} // namespace wexftp::ui
