// Fixture for the grid tests: a shown, active window holding one grid, and a
// recorder of the grid's events in the order they came.
#pragma once

#include "common/gbk.h"
#include "res/ids.h"
#include "support/case_name.h"
#include "support/keyboard.h"
#include "support/widget_test.h"
#include "ui/grid/cvs_flex_grid.h"
#include "ui/grid/grid_hooks.h"
#include "ui/kit/templates/make_child.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace wexftp::ui::test {

using wexftp::test::CaseName;
using wexftp::test::gbk;

// Every event of a grid as a line such as "Validate 1,3"; handlers given to
// the recorder run inside the event. The recorder answers the grid's hooks:
// a handler sets cancel, or the key code to 0, to refuse.
struct GridEvents : GridHooks {
    // Hook calls and signals write to this one list, so a test can check the order between the two
    // kinds.
    std::vector<std::string> log;
    // Each handler is optional. Without one the event is logged and goes ahead, since cancel
    // starts as false.
    std::function<void(int, int, bool&)> onBefore;
    std::function<void(int, int, bool&)> onValidate;
    // Runs while the signal is being delivered, so a test gets hold of the editor as soon as it is
    // announced.
    std::function<void(int, int, QWidget*)> onEditorCreated;
    std::function<void(int&, int)> onKeyDown;

    // Events that need an answer come through the virtual hooks, the others through signals.
    // Nothing that happened before construction is logged, so tests choose what to record by where
    // they create the recorder.
    explicit GridEvents(CVSFlexGrid& grid) : grid_(grid)
    {
        grid.setHooks(this);
        // Copied into every connected lambda together with the recorder's address. The recorder
        // must therefore stay where it is, which is why copying is deleted.
        auto add = [this](std::string line) { log.push_back(std::move(line)); };
        auto rc = [](int r, int c) { return std::to_string(r) + "," + std::to_string(c); };
        connections_.push_back(
            QObject::connect(&grid, &CVSFlexGrid::CursorMoved, [=](int r0, int c0, int r1, int c1) {
                add("Cursor " + rc(r0, c0) + ">" + rc(r1, c1));
            }));
        connections_.push_back(QObject::connect(&grid, &CVSFlexGrid::AfterCellEdit,
                                                [=](int r, int c) { add("After " + rc(r, c)); }));
        connections_.push_back(QObject::connect(&grid, &CVSFlexGrid::CellButtonClicked,
                                                [=](int r, int c) { add("Button " + rc(r, c)); }));
        // The handler is looked up when the event comes, so a test may set it after building the
        // recorder.
        connections_.push_back(
            QObject::connect(&grid, &CVSFlexGrid::EditorCreated, [=, this](int r, int c, QWidget* editor) {
                add("EditorCreated " + rc(r, c));
                if (onEditorCreated) onEditorCreated(r, c, editor);
            }));
        connections_.push_back(QObject::connect(&grid, &CVSFlexGrid::DblClick, [=] { add("DblClick"); }));
        connections_.push_back(QObject::connect(&grid, &CVSFlexGrid::KeyUp, [=](int key, int shift) {
            add("KeyUp " + std::to_string(key) + "/" + std::to_string(shift));
        }));
        // The position is left out of the line because its twips depend on the screen resolution.
        connections_.push_back(
            QObject::connect(&grid, &CVSFlexGrid::MouseDown, [=](int button, int shift, float, float) {
                add("MouseDown " + std::to_string(button) + "/" + std::to_string(shift));
            }));
    }

    ~GridEvents() override
    {
        // The grid outlives the recorder in these tests and must not keep calling it. The
        // connections have no receiver object, so Qt would not cut them by itself when the
        // recorder goes.
        grid_.setHooks(nullptr);
        for (const auto& connection : connections_) QObject::disconnect(connection);
    }
    GridEvents(const GridEvents&) = delete;
    GridEvents& operator=(const GridEvents&) = delete;

    // Lines starting with prefix, in order.
    std::vector<std::string> only(const std::string& prefix) const
    {
        std::vector<std::string> out;
        // rfind with position 0 matches only at the start of the line. A prefix can cover several
        // events: "Key" takes KeyDown and KeyUp.
        for (const auto& line : log)
            if (line.rfind(prefix, 0) == 0) out.push_back(line);
        return out;
    }
    // Lines of the editing events only (no cursor, key or mouse events).
    std::vector<std::string> edits() const
    {
        std::vector<std::string> out;
        // No two of these prefixes can start the same line, so a line is taken at most once and
        // the order of the log is kept.
        for (const auto& line : log)
            for (const char* prefix : {"Before", "EditorCreated", "Validate", "After", "Button"})
                if (line.rfind(prefix, 0) == 0) out.push_back(line);
        return out;
    }

    bool BeforeCellEdit(int r, int c) override
    {
        // Logged before the handler runs, so events that the handler sets off come after this
        // line.
        log.push_back("Before " + cellName(r, c));
        bool cancel = false;
        if (onBefore) onBefore(r, c, cancel);
        return cancel;
    }
    bool ValidateCellEdit(int r, int c) override
    {
        log.push_back("Validate " + cellName(r, c));
        bool cancel = false;
        if (onValidate) onValidate(r, c, cancel);
        return cancel;
    }
    bool KeyDown(int key, int shift) override
    {
        // Logged before the handler can change the code, so a refused key still shows its real
        // number.
        log.push_back("KeyDown " + std::to_string(key) + "/" + std::to_string(shift));
        if (onKeyDown) onKeyDown(key, shift);
        // key is a local copy and only the test for 0 gets back to the grid. A handler that puts
        // another nonzero code changes nothing there.
        return key == 0;
    }

private:
    static std::string cellName(int r, int c) { return std::to_string(r) + "," + std::to_string(c); }

    CVSFlexGrid& grid_;
    std::vector<QMetaObject::Connection> connections_;
};

// A test calls makeGrid before anything else, because window() reads the pointer set there. A
// second call destroys the first window and its grid, and references to them with it.
class GridFixture : public wexftp::test::WidgetTest {
protected:
    // The type parameter lets a test put in a class derived from the grid, as long as it can be
    // built from a control number.
    template <class Grid = CVSFlexGrid> Grid& makeGrid(int controlId)
    {
        window_ = std::make_unique<QWidget>();
        auto* layout = makeChild<QVBoxLayout>(window_.get());
        auto* grid = makeChild<Grid>(window_.get(), controlId);
        layout->addWidget(grid);
        window_->resize(640, 360);
        window_->show();
        window_->activateWindow();
        // Keys are sent to the widget with the focus, so the window must be active before the grid
        // takes it. An ASSERT can't be used in a function that returns a value.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window_.get()));
        grid->setFocus();
        return *grid;
    }

    QWidget& window() { return *window_; }

    // The point is in viewport coordinates, which is what click and doubleClick expect. A hidden
    // cell has no rectangle to aim at.
    static QPoint cellCenter(const CVSFlexGrid& grid, int row, int column)
    {
        return grid.visualRect(grid.model()->index(row, column)).center();
    }
    // Three pixels inside the left edge at half height, for tests that must hit the start of a
    // cell and not its middle.
    static QPoint cellLeft(const CVSFlexGrid& grid, int row, int column)
    {
        const QRect r = grid.visualRect(grid.model()->index(row, column));
        return {r.left() + 3, r.center().y()};
    }
    static void click(CVSFlexGrid& grid, QPoint pos, Qt::KeyboardModifiers mods = {},
                      Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(grid.viewport(), button, mods, pos);
    }
    static void doubleClick(CVSFlexGrid& grid, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
    {
        // A real double click delivers a full click first, so the events of that click are part of
        // what a test sees.
        QTest::mouseClick(grid.viewport(), button, {}, pos);
        QTest::mouseDClick(grid.viewport(), button, {}, pos);
        QTest::mouseRelease(grid.viewport(), button, {}, pos);
    }
    // The target is the focus, not the grid: once an editor is open, the keys go there.
    static void key(Qt::Key k, Qt::KeyboardModifiers mods = {}) { wexftp::test::keyToFocus(k, mods); }
    static void type(const QString& text) { wexftp::test::typeToFocus(text); }

private:
    // Owns the grid too, as its Qt parent, so the grid lives until the window is replaced or the
    // fixture ends.
    std::unique_ptr<QWidget> window_;
};

} // namespace wexftp::ui::test
