#include "ui/entry/dlg_transfer_check_result.h"

#include "text/string_table.h"
#include "ui/kit/qt_text.h"
#include "ui/kit/sheet_icon.h"
#include "ui/kit/templates/control_lookup.h"
#include "ui/kit/templates/make_child.h"
#include "ui/kit/templates/template_builder.h"
#include "ui/kit/wrapping_text_delegate.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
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

bool isTextColumn(int column)
{
    return std::ranges::find(CDlgTransferCheckResult::kTextColumns, column) !=
           CDlgTransferCheckResult::kTextColumns.end();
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
    const QString summary = toQString(net::transferCheckSummary(results));
    form_.summary->setText(summary);
    // Announced with the table, which has the focus when the dialog opens.
    table_->setAccessibleDescription(summary);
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
    QStringList ids;
    for (const net::TransferCheckRow& row : rows_) {
        QList<QStandardItem*> items;
        for (const std::string* text :
             {&row.id, &row.checked, &row.result, &row.detail, &row.cardSide, &row.reply}) {
            auto item = std::make_unique<QStandardItem>(toQString(*text));
            item->setEditable(false);
            items.push_back(item.release()); // the model takes it with the row
        }
        items[kIdColumn]->setTextAlignment(Qt::AlignCenter);
        items[kResultColumn]->setForeground(resultColour(row.outcome));
        items[kCardSideColumn]->setToolTip(toQString(row.cardPathNote));
        items[kCardSideColumn]->setForeground(resultColour(net::CheckOutcome::NotChecked));
        model_->appendRow(items);
        ids << toQString(row.id);
    }
    // The rows' headers stay hidden, but a screen reader still names a row
    // by them: the entry's ID, never a count from 1 beside ID 0.
    model_->setVerticalHeaderLabels(ids);
    table_->setModel(model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table as it leaves the grids of the pages.
    table_->setTabKeyNavigation(false);
    table_->verticalHeader()->hide();
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setWordWrap(false);
    table_->resizeColumnsToContents();
    for (int column = 0; column < kColumnCount; ++column)
        oneLineWidths_[column] = table_->columnWidth(column);
    // The paths, details and replies are shown whole, wrapped in their cells,
    // and share whatever width the dialog has.
    auto* wrapping = makeChild<WrappingTextDelegate>(table_);
    for (const int column : kTextColumns) table_->setItemDelegateForColumn(column, wrapping);
    table_->setWordWrap(true);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->horizontalHeader()->setStretchLastSection(false);
    table_->viewport()->installEventFilter(this);
    // A double click opens the entry; Enter reaches the default button, Open.
    connect(table_, &QTableView::doubleClicked, this, [this] { openSelected(); });
    // The first entry that needs the user's eye, else the first.
    const auto attention = std::find_if(rows_.begin(), rows_.end(), [](const net::TransferCheckRow& r) {
        return r.outcome != net::CheckOutcome::Ok && r.outcome != net::CheckOutcome::NotChecked &&
               r.outcome != net::CheckOutcome::Cancelled;
    });
    if (!rows_.empty())
        table_->selectRow(attention == rows_.end() ? 0 : static_cast<int>(attention - rows_.begin()));
    form_.openEntry->setEnabled(!rows_.empty());
    table_->setFocus(Qt::OtherFocusReason);
    widenToTable();
    fitColumns();
}

void CDlgTransferCheckResult::widenToTable()
{
    // The template fits the smallest screen; the texts on one line may ask
    // for more, up to a readable line each and as far as this screen has room.
    const int line = table_->fontMetrics().averageCharWidth() * kReadableChars;
    int wanted = 2 * table_->frameWidth() + table_->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < kColumnCount; ++column)
        wanted += isTextColumn(column) ? std::min(oneLineWidths_[column], line) : oneLineWidths_[column];
    const int extra = wanted - table_->width();
    if (extra <= 0) return;
    const QScreen* shown = screen();
    const int room = shown == nullptr ? 0 : shown->availableGeometry().width() * 9 / 10 - width();
    if (room > 0) resize(width() + std::min(extra, room), height());
}

void CDlgTransferCheckResult::fitColumns()
{
    // The short columns keep their one-line width. The text columns share the
    // rest: each gets its heading, then the room up to its one-line width in
    // proportion to what it lacks, then any room left in proportion to that width.
    int free = table_->viewport()->width();
    int headings = 0;
    int oneLine = 0;
    std::array<int, kColumnCount> heading{};
    for (int column = 0; column < kColumnCount; ++column) {
        if (!isTextColumn(column)) {
            free -= oneLineWidths_[column];
            table_->setColumnWidth(column, oneLineWidths_[column]);
            continue;
        }
        heading[column] =
            std::min(table_->horizontalHeader()->sectionSizeHint(column), oneLineWidths_[column]);
        headings += heading[column];
        oneLine += oneLineWidths_[column];
    }
    const bool roomForAll = free >= oneLine;
    const long long share = roomForAll ? free - oneLine : std::max(free - headings, 0);
    const long long base = std::max(roomForAll ? oneLine : oneLine - headings, 1);
    int left = free;
    for (const int column : kTextColumns) {
        const int from = roomForAll ? oneLineWidths_[column] : heading[column];
        const int weight = roomForAll ? oneLineWidths_[column] : oneLineWidths_[column] - heading[column];
        const int width = column == kTextColumns.back() ? std::max(left, from)
                                                        : from + static_cast<int>(share * weight / base);
        table_->setColumnWidth(column, width);
        left -= width;
    }
    table_->resizeRowsToContents();
}

bool CDlgTransferCheckResult::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == table_->viewport() && event->type() == QEvent::Resize) fitColumns();
    return QDialog::eventFilter(watched, event);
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
