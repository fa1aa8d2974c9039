// The settings window against plain Qt of the same shape: opening and closing
// it on a 64-unit project, and switching the unit. Prints each ratio to its
// baseline at the end (targets: open <= 1.5x, unit switch <= 2x).
#include "bench/bench_ratio.h"
#include "host/session.h"
#include "model/unit_param.h"
#include "tests/ui/sheet/inert_seams.h"
#include "text/code_page.h"
#include "text/server_text.h"
#include "ui/kit/make_child.h"
#include "ui/sheet/sheet_ftp_main.h"

#include <QApplication>
#include <QBrush>
#include <QColor>
#include <QComboBox>
#include <QDialog>
#include <QRect>
#include <QSize>
#include <QTabWidget>
#include <QTableWidget>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace wexftp;

constexpr int kUnits = 64;
constexpr int kSwitches = 100;

// 64 units whose records hold four servers, ten transfers and ten log entries.
FtpClientSession& project()
{
    static FtpClientSession session = [] {
        FtpClientSession s;
        for (int u = 0; u < kUnits; ++u) {
            FtpClientUnitData data;
            FtpClientUnitParam& rec = data.record;
            rec.functionSwitch = static_cast<std::uint8_t>(u % 2);
            for (int i = 0; i < kServerCount; ++i) {
                setAddress(server(rec, i), "192.168.1." + std::to_string(10 + i));
                setUserId(server(rec, i), "user" + std::to_string(i));
                setRootDirectory(server(rec, i), "/data/unit" + std::to_string(u) + "/");
            }
            for (int i = 0; i < kFileTransCount; ++i) setDestinationPath(fileTrans(rec, i), "/data/out/");
            for (int i = 0; i < kLogTraceCount; ++i) setDestinationPath(logTrace(rec, i), "/data/log/");
            s.workingUnit(u + 1) = data;
            s.appendUnit(u + 1, "Unit " + std::to_string(u + 1));
        }
        s.takeSnapshot();
        return s;
    }();
    return session;
}

// Where the sheet puts its tab control, so that the plain window shows (and
// paints) its pages at the same size.
struct SheetShape {
    QSize window;
    QRect tabs;
};

const SheetShape& sheetShape()
{
    static const SheetShape shape = [] {
        ui::test::InertSeams seams;
        ui::CSheetFtpMain sheet(project(), seams.seams);
        sheet.initialize();
        const auto* tabs = sheet.findChild<QTabWidget*>();
        return SheetShape{sheet.size(), tabs ? tabs->geometry() : QRect()};
    }();
    return shape;
}

// The plain form of the window: a dialog with a tab widget of three tables.
// It writes the cells the sheet's pages write: at set-up the server table's
// headers, numbers and button texts; on every load the four text columns and
// the row colours (white when the unit's function is on) of the servers. The
// file transfer and log/trace pages write no cells yet.
struct PlainWindow {
    QDialog dialog;
    QTabWidget* tabs = ui::makeChild<QTabWidget>(&dialog);
    QTableWidget* servers = table(5, 6, "基本");
    QTableWidget* transfers = table(11, 3, "FTP 文件传输");
    QTableWidget* logs = table(11, 3, "日志/跟踪");

    PlainWindow()
    {
        dialog.resize(sheetShape().window);
        tabs->setGeometry(sheetShape().tabs);
        static constexpr const char* headers[] = {"编号", "地址※", "根目录", "用户ID※", "密码", "详细设定"};
        for (int c = 0; c < 6; ++c) servers->item(0, c)->setText(QString::fromUtf8(headers[c]));
        for (int i = 0; i < kServerCount; ++i) {
            servers->item(i + 1, 0)->setText(QString::number(i));
            servers->item(i + 1, 5)->setText(QStringLiteral("(设定)"));
        }
    }

    QTableWidget* table(int rows, int columns, const char* caption)
    {
        auto* t = ui::makeChild<QTableWidget>(tabs, rows, columns);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                t->setItem(r, c, std::make_unique<QTableWidgetItem>().release());
        tabs->addTab(t, QString::fromUtf8(caption));
        return t;
    }
    static void put(QTableWidget* t, int row, int column, std::string_view codePageText)
    {
        t->item(row, column)->setText(QString::fromStdString(activeCodePage().toUtf8(codePageText)));
    }
    void fill(const FtpClientUnitParam& rec)
    {
        for (int i = 0; i < kServerCount; ++i) {
            const FtpServerSetting& s = server(rec, i);
            put(servers, i + 1, 1, address(s));
            put(servers, i + 1, 2, rootDirectory(s));
            put(servers, i + 1, 3, userId(s));
            put(servers, i + 1, 4, passwordMask(password(s)));
        }
        const QBrush colour(rec.functionSwitch == 1 ? QColor(0xFF, 0xFF, 0xFF) : QColor(0xCC, 0xCC, 0xCC));
        for (int i = 0; i < kServerCount; ++i)
            for (int c = 1; c < 6; ++c) servers->item(i + 1, c)->setBackground(colour);
    }
};

void BM_PlainOpenClose(benchmark::State& state)
{
    sheetShape();
    for (auto _ : state) {
        PlainWindow w;
        w.fill(project().selectedRecord());
        w.dialog.show();
        QApplication::processEvents();
        w.dialog.reject();
    }
}

void BM_SheetOpenClose(benchmark::State& state)
{
    ui::test::InertSeams seams;
    for (auto _ : state) {
        ui::CSheetFtpMain sheet(project(), seams.seams);
        sheet.initialize();
        sheet.show();
        QApplication::processEvents();
        sheet.reject();
    }
}

void BM_PlainUnitSwitch(benchmark::State& state)
{
    PlainWindow w;
    w.dialog.show();
    FtpClientSession& s = project();
    for (auto _ : state) {
        for (int i = 0; i < kSwitches; ++i)
            w.fill(s.workingUnit(s.unitNumbers()[static_cast<std::size_t>(i % kUnits)]).record);
        QApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * kSwitches);
}

void BM_SheetUnitSwitch(benchmark::State& state)
{
    ui::test::InertSeams seams;
    ui::CSheetFtpMain sheet(project(), seams.seams);
    sheet.initialize();
    sheet.show();
    auto* selector =
        sheet.findChild<QComboBox*>(QStringLiteral("c%1").arg(ui::CSheetFtpMain::kUnitSelectorId));
    for (auto _ : state) {
        for (int i = 0; i < kSwitches; ++i) {
            const int index = (i + 1) % kUnits;
            selector->setCurrentIndex(index);
            emit selector->activated(index);
        }
        QApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * kSwitches);
    sheet.reject();
    project().selectUnit(0);
}

BENCHMARK(BM_PlainOpenClose)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SheetOpenClose)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainUnitSwitch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SheetUnitSwitch)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return wexftp::bench::runWithRatios(
        argc, argv,
        {{"BM_SheetOpenClose", "BM_PlainOpenClose", 1.5}, {"BM_SheetUnitSwitch", "BM_PlainUnitSwitch", 2.0}});
}
