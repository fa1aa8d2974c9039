// The settings window against plain Qt of the same shape: opening and closing
// it on a 64-unit project, and switching the unit. Prints each ratio to its
// baseline at the end (targets: open <= 1.5x, unit switch <= 2x).
#include "bench/bench_ratio.h"
#include "host/session.h"
#include "model/unit_param.h"
#include "tests/ui/sheet/inert_seams.h"
#include "text/code_page.h"
#include "text/log_trace_text.h"
#include "text/server_label.h"
#include "text/server_text.h"
#include "text/transfer_text.h"
#include "ui/kit/templates/make_child.h"
#include "ui/sheet/sheet_ftp_main.h"

#include <QApplication>
#include <QBrush>
#include <QColor>
#include <QComboBox>
#include <QDialog>
#include <QPlainTextEdit>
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

// The plain form of the window: a dialog with the unit selector's combo of 64
// names and a tab widget of three tables.
// It writes the cells the sheet's pages write: at set-up the server table's
// headers, numbers and button texts and the entry tables' headers and IDs; on
// every load the four text columns and the row colours (white when the unit's
// function is on) of the servers, and of each entry table the check boxes,
// the server labels of configured entries, the row colours (white for a
// configured entry while the function is on) and the detail text of entry 0.
struct PlainWindow {
    QDialog dialog;
    QComboBox* units = ui::makeChild<QComboBox>(&dialog);
    QTabWidget* tabs = ui::makeChild<QTabWidget>(&dialog);
    QTableWidget* servers = table(5, 6, "基本");
    QTableWidget* transfers = table(11, 3, "FTP 文件传输");
    QTableWidget* logs = table(11, 3, "日志/跟踪");
    QPlainTextEdit* transferDetail = ui::makeChild<QPlainTextEdit>(transfers);
    QPlainTextEdit* logDetail = ui::makeChild<QPlainTextEdit>(logs);
    FtpHostServices noServices;
    FixedClock clock{std::nullopt};

    PlainWindow()
    {
        dialog.resize(sheetShape().window);
        tabs->setGeometry(sheetShape().tabs);
        for (const std::string& name : project().unitNames())
            units->addItem(QString::fromStdString(activeCodePage().toUtf8(name)));
        static constexpr const char* headers[] = {"编号", "地址※", "根目录", "用户ID※", "密码", "详细设定"};
        for (int c = 0; c < 6; ++c) servers->item(0, c)->setText(QString::fromUtf8(headers[c]));
        for (int i = 0; i < kServerCount; ++i) {
            servers->item(i + 1, 0)->setText(QString::number(i));
            servers->item(i + 1, 5)->setText(QStringLiteral("(设定)"));
        }
        for (QTableWidget* t : {transfers, logs}) {
            static constexpr const char* entryHeaders[] = {"使能", "传输ID", "连接目的FTP服务器"};
            for (int c = 0; c < 3; ++c) t->item(0, c)->setText(QString::fromUtf8(entryHeaders[c]));
            for (int n = 0; n < kFileTransCount; ++n) t->item(n + 1, 1)->setText(QString::number(n));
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
        const QBrush white(QColor(0xFF, 0xFF, 0xFF));
        const QBrush grey(QColor(0xCC, 0xCC, 0xCC));
        const bool on = rec.functionSwitch == 1;
        for (int i = 0; i < kServerCount; ++i)
            for (int c = 1; c < 6; ++c) servers->item(i + 1, c)->setBackground(on ? white : grey);
        for (int n = 0; n < kFileTransCount; ++n) {
            const FtpFileTransSetting& e = fileTrans(rec, n);
            fillEntryRow(transfers, n, rec, isConfigured(e), serverNumber(e), e.enableFlag == 1, on);
        }
        for (int n = 0; n < kLogTraceCount; ++n) {
            const FtpLogTraceSetting& e = logTrace(rec, n);
            fillEntryRow(logs, n, rec, isConfigured(e), serverNumber(e), e.enableFlag == 1, on);
        }
        const TransferTextEnv env{noServices, 0, clock};
        putDetail(transferDetail, transferDetailText(fileTrans(rec, 0), rec.serverBlock, env));
        putDetail(logDetail, logTraceDetailText(logTrace(rec, 0), rec.serverBlock));
    }
    void fillEntryRow(QTableWidget* t, int n, const FtpClientUnitParam& rec, bool configured, int serverNo,
                      bool checked, bool on)
    {
        put(t, n + 1, 2, configured ? serverLabel(rec.serverBlock, serverNo) : std::string());
        t->item(n + 1, 0)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
        const QBrush colour(configured && on ? QColor(0xFF, 0xFF, 0xFF) : QColor(0xCC, 0xCC, 0xCC));
        for (int c = 0; c < 3; ++c) t->item(n + 1, c)->setBackground(colour);
    }
    static void putDetail(QPlainTextEdit* edit, const std::string& codePageText)
    {
        edit->setPlainText(QString::fromStdString(activeCodePage().toUtf8(codePageText)));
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
        for (int i = 0; i < kSwitches; ++i) {
            const int index = (i + 1) % kUnits;
            w.units->setCurrentIndex(index);
            w.fill(s.workingUnit(s.unitNumbers()[static_cast<std::size_t>(index)]).record);
        }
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
        sheet.findChild<QComboBox*>(QStringLiteral("c%1").arg(ui::cid::sheet_layout::kUnitSelector));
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
