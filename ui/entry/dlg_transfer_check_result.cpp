#include "ui/entry/dlg_transfer_check_result.h"

#include "text/string_table.h"
#include "ui/kit/qt_text.h"
#include "ui/kit/sheet_icon.h"
#include "ui/kit/templates/control_lookup.h"
#include "ui/kit/templates/make_child.h"
#include "ui/kit/templates/template_builder.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStandardItemModel>
#include <QTableView>

#include <algorithm>
#include <memory>

namespace wexftp::ui {
namespace {

QColor resultColour(net::CheckOutcome outcome)
{
    if (outcome == net::CheckOutcome::Ok) return {0x00, 0x64, 0x00};
    if (outcome == net::CheckOutcome::NotChecked || outcome == net::CheckOutcome::Cancelled)
        return {0x60, 0x60, 0x60};
    return {0xB0, 0x00, 0x00};
}

} // namespace

CDlgTransferCheckResult::CDlgTransferCheckResult(const net::UnitCheckPlan& plan,
                                                 const std::vector<net::EntryResult>& results,
                                                 std::function<void(int entry)> openEntry, QWidget* parent)
    : QDialog(parent), rows_(net::transferCheckRows(plan, results)), openEntry_(std::move(openEntry)),
      form_(buildForm<TransferCheckResultForm>(*this))
{
    setWindowIcon(sheetIcon());
    setWindowTitle(loadQString(sid::kCheckResultTitle));
    table_ = makeChild<QTableView>(this);
    replacePlaceholder(form_.results, *table_);
    model_ = makeChild<QStandardItemModel>(this, 0, kColumnCount);
    form_.summary->setText(toQString(net::transferCheckSummary(results)));
    form_.note->setText(loadQString(sid::kCheckFromThisPc));
    connect(form_.openEntry, &QPushButton::clicked, this, &CDlgTransferCheckResult::openSelected);
    connect(form_.close, &QPushButton::clicked, this, &QDialog::reject);
    const bool logs = !plan.entries.empty() && plan.entries.front().block == net::EntryBlock::LogTrace;
    fillTable(net::idHeaderId(logs ? net::EntryBlock::LogTrace : net::EntryBlock::FileTransfer));
}

void CDlgTransferCheckResult::fillTable(int idHeader)
{
    model_->setHorizontalHeaderLabels(
        {loadQString(idHeader), loadQString(sid::kCheckColumnChecked), loadQString(sid::kCheckColumnResult),
         loadQString(sid::kCheckColumnDetail), loadQString(sid::kCheckColumnCardSide),
         loadQString(sid::kCheckColumnReply)});
    for (const net::TransferCheckRow& row : rows_) {
        QList<QStandardItem*> items;
        for (const std::string* text :
             {&row.id, &row.checked, &row.result, &row.detail, &row.cardSide, &row.reply}) {
            auto item = std::make_unique<QStandardItem>(toQString(*text));
            item->setEditable(false);
            item->setToolTip(item->text());
            items.push_back(item.release()); // the model takes it with the row
        }
        items[kIdColumn]->setTextAlignment(Qt::AlignCenter);
        items[kResultColumn]->setForeground(resultColour(row.outcome));
        items[kCardSideColumn]->setToolTip(toQString(row.cardPathNote));
        items[kCardSideColumn]->setForeground(resultColour(net::CheckOutcome::NotChecked));
        model_->appendRow(items);
    }
    table_->setModel(model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setWordWrap(false);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->resizeColumnsToContents();
    // Long paths and details give way (their whole text is the tool tip), so
    // that the reply stays in sight.
    const int widest = table_->fontMetrics().averageCharWidth() * 28;
    for (const int column : {kCheckedColumn, kDetailColumn})
        table_->setColumnWidth(column, std::min(table_->columnWidth(column), widest));
    table_->setTextElideMode(Qt::ElideMiddle);
    table_->resizeRowsToContents();
    // A double click opens the entry; Enter reaches the default button, Open.
    connect(table_, &QTableView::doubleClicked, this, [this] { openSelected(); });
    // The first entry that needs the user's eye, else the first.
    const auto attention = std::find_if(rows_.begin(), rows_.end(), [](const net::TransferCheckRow& r) {
        return r.outcome != net::CheckOutcome::Ok && r.outcome != net::CheckOutcome::NotChecked;
    });
    if (!rows_.empty())
        table_->selectRow(attention == rows_.end() ? 0 : static_cast<int>(attention - rows_.begin()));
    form_.openEntry->setEnabled(!rows_.empty());
    table_->setFocus(Qt::OtherFocusReason);
    widenToTable();
}

void CDlgTransferCheckResult::widenToTable()
{
    // The template fits the smallest screen; the columns may ask for more,
    // as far as this screen has room.
    int wanted = 2 * table_->frameWidth();
    for (int column = 0; column < kColumnCount; ++column) wanted += table_->columnWidth(column);
    const int extra = wanted - table_->width();
    if (extra <= 0) return;
    const QScreen* shown = screen();
    const int room = shown == nullptr ? 0 : shown->availableGeometry().width() * 9 / 10 - width();
    if (room > 0) resize(width() + std::min(extra, room), height());
}

void CDlgTransferCheckResult::openSelected()
{
    const QModelIndexList selected = table_->selectionModel()->selectedRows();
    if (selected.isEmpty() || !openEntry_) return;
    const int row = selected.front().row();
    if (row >= 0 && static_cast<std::size_t>(row) < rows_.size())
        openEntry_(rows_[static_cast<std::size_t>(row)].entry);
}

} // namespace wexftp::ui
