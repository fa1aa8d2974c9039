// A session of a few units, scripted seams and a sheet of recording pages.
#pragma once

#include "host/session.h"
#include "model/unit_param.h"
#include "recording_page.h"
#include "support/test_seams.h"
#include "support/widget_test.h"
#include "ui/sheet/sheet_ftp_main.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace wexftp::ui::test {

// Units numbered 1, 3, 5, ... named "U1", "U3", ...; snapshot == working.
inline void fillSession(FtpClientSession& session, int units)
{
    // Tests also call this in mid-test to refill a session, so the old units have to go first.
    session.clear();
    for (int i = 0; i < units; ++i) {
        // Gives 1, 3, 5 for the indexes 0, 1, 2. Number and index differ for each unit, so code
        // that confuses the two fails.
        const int number = 2 * i + 1;
        session.workingUnit(number) = FtpClientUnitData();
        session.appendUnit(number, "U" + std::to_string(number));
    }
    // Comes last, so that the session counts as unchanged until a test alters it.
    session.takeSnapshot();
}

class SheetTest : public wexftp::test::WidgetTest {
protected:
    void SetUp() override { fillSession(session, 3); }

    // Makes the sheet (not yet initialised) with recording pages.
    CSheetFtpMain& make()
    {
        // A second call builds the new sheet before the assignment destroys the old one; both work
        // on the same session.
        sheet = std::make_unique<CSheetFtpMain>(
            session, seams.seams, [this](int index, FtpClientSession&, const UiSeams&, QWidget* parent) {
                auto* p = makeChild<RecordingPage>(parent, index, log);
                // Plain pointers for the tests to use; the array does not own the pages.
                pages[static_cast<std::size_t>(index)] = p;
                // Runs before the sheet receives the page, so that settings for its
                // initialisation, such as initResult, take effect in time.
                if (configure) configure(*p);
                return p;
            });
        return *sheet;
    }
    // Makes, initialises and shows the sheet; forgets the calls of the start.
    CSheetFtpMain& open(bool readOnly = false)
    {
        make();
        // Set before initialize, because the start makes different calls in read-only mode.
        sheet->setReadOnly(readOnly);
        EXPECT_TRUE(sheet->initialize());
        sheet->show();
        log.take();
        return *sheet;
    }

    template <class T> T* ctl(int id) const { return sheet->findChild<T*>(QStringLiteral("c%1").arg(id)); }
    QComboBox* selector() const { return ctl<QComboBox>(cid::sheet_layout::kUnitSelector); }
    QCheckBox* functionCheck() const { return ctl<QCheckBox>(cid::sheet_layout::kFunctionCheck); }
    QPushButton* button(int id) const { return ctl<QPushButton>(id); }
    QTabWidget* tabs() const { return sheet->findChild<QTabWidget*>(); }
    void nameUnit(std::size_t index, std::string name)
    {
        std::vector<std::string> names = session.unitNames();
        names.at(index) = std::move(name);
        session.setUnitNames(std::move(names));
    }
    FtpClientUnitParam& record(int number) { return session.workingUnit(number).record; }
    // Chooses a unit from the selector's drop-down list, as the user does.
    void chooseUnit(int index)
    {
        QComboBox* combo = selector();
        combo->showPopup();
        QAbstractItemView* list = combo->view();
        const QRect item = list->visualRect(list->model()->index(index, 0));
        ASSERT_TRUE(item.isValid()) << "no unit " << index << " in the selector";
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
        ASSERT_FALSE(list->isVisible());
    }
    bool closedWith(int result) const { return !sheet->isVisible() && sheet->result() == result; }

    FtpClientSession session;
    wexftp::test::TestSeams seams;
    CallLog log;
    std::array<RecordingPage*, 3> pages{};
    std::function<void(RecordingPage&)> configure;
    // Declared last and so destroyed first, while the session, seams and log it was built with
    // still exist.
    std::unique_ptr<CSheetFtpMain> sheet;
};

} // namespace wexftp::ui::test
