// The compiled-in templates and the template file format.
#include "ui/kit/templates/dialog_template.h"
#include "ui/kit/templates/template_library.h"

#include <gtest/gtest.h>
#include <set>

namespace wexftp::ui {
namespace {

TEST(DialogTemplateTest, EveryCompiledInTemplateParses)
{
    const std::set<int> wanted{21000, 21001, 21002, 21006, 21007, 21008,
                               21009, 21011, 21014, 22140, 22190, 22195};
    EXPECT_EQ(wanted, std::set<int>(dialogTemplateIds().begin(), dialogTemplateIds().end()));
    for (const int id : wanted) {
        const TemplateParseResult r = parseDialogTemplate(embeddedTemplateText(id));
        ASSERT_TRUE(r.dialog) << "template " << id << ": " << r.error;
        EXPECT_EQ(id, r.dialog->id);
        EXPECT_NE(nullptr, findDialogTemplate(id)) << id;
    }
    EXPECT_EQ(nullptr, findDialogTemplate(12345));
    EXPECT_TRUE(embeddedTemplateText(12345).empty());
}

TEST(DialogTemplateTest, ControlNumbersAreUniqueAndControlsLieInsideTheirDialog)
{
    for (const int id : dialogTemplateIds()) {
        const DialogTemplate& t = *findDialogTemplate(id);
        EXPECT_EQ("宋体", t.fontFamily) << id;
        EXPECT_EQ(9, t.fontPoints) << id;
        std::set<int> seen;
        for (const ControlTemplate& c : t.controls) {
            // Unnumbered controls all share kNoControlId, so they are left out of the uniqueness
            // check, though their rectangles are still checked.
            if (c.id != kNoControlId) {
                EXPECT_TRUE(seen.insert(c.id).second) << id << ": " << c.id << " twice";
            }
            EXPECT_GE(c.rect.x, 0) << id << "/" << c.id;
            EXPECT_GE(c.rect.y, 0) << id << "/" << c.id;
            // Touching the edge is allowed: a control at x 300 with width 25 just fits a dialog
            // 325 units wide.
            EXPECT_LE(c.rect.x + c.rect.width, t.width) << id << "/" << c.id;
            // A combo box's height is its dropped-down list, which may leave the dialog.
            if (c.kind != ControlKind::ComboBox) {
                EXPECT_LE(c.rect.y + c.rect.height, t.height) << id << "/" << c.id;
            }
        }
    }
}

TEST(DialogTemplateTest, EveryUpDownFollowsItsBuddyEdit)
{
    for (const int id : dialogTemplateIds()) {
        const DialogTemplate& t = *findDialogTemplate(id);
        for (std::size_t i = 0; i < t.controls.size(); ++i) {
            const ControlTemplate& c = t.controls[i];
            if (c.kind != ControlKind::UpDown) continue;
            // On Windows an up-down with automatic buddy takes the control just before it in the
            // stacking order. The order of the template's list therefore carries meaning, and
            // putting another control between the edit and its up-down would attach the arrows to
            // the wrong one.
            EXPECT_TRUE(c.has(ControlStyle::AutoBuddy) && c.has(ControlStyle::SetBuddyInt) &&
                        c.has(ControlStyle::NoThousands))
                << c.id;
            // Stops the test before i - 1 is evaluated for the first control, where the unsigned
            // index would wrap around.
            ASSERT_GT(i, 0u);
            EXPECT_EQ(ControlKind::Edit, t.controls[i - 1].kind) << id << ": up-down " << c.id;
        }
    }
}

TEST(DialogTemplateTest, EditsThatUseTheProjectEditClasses)
{
    struct Case {
        int dialog, control;
        EditClass cls;
    };
    // A control number is unique only within its dialog: 21021 appears in both 21006 and 21007, so
    // each case names the pair. The two Plain rows make sure that an edit without a project class
    // is not given one by default.
    const Case cases[] = {
        {21014, 21001, EditClass::NumEdit}, {21014, 21002, EditClass::NumEdit},
        {21014, 21003, EditClass::NumEdit}, {21014, 21099, EditClass::NumEdit},
        {21009, 21040, EditClass::NumEdit}, {21009, 21041, EditClass::NumEdit},
        {21009, 21042, EditClass::WexEdit}, {21006, 21021, EditClass::WexEdit},
        {21007, 21021, EditClass::WexEdit}, {21008, 21026, EditClass::WexEdit},
        {21006, 21022, EditClass::Plain},   {21009, 21036, EditClass::Plain},
    };
    for (const Case& c : cases) {
        const ControlTemplate* ct = findDialogTemplate(c.dialog)->find(c.control);
        ASSERT_NE(nullptr, ct) << c.dialog << "/" << c.control;
        EXPECT_EQ(ControlKind::Edit, ct->kind);
        EXPECT_EQ(c.cls, ct->editClass) << c.dialog << "/" << c.control;
    }
}

TEST(DialogTemplateTest, GridLayoutsStoredWithThePages)
{
    struct Case {
        int dialog, grid, rows, headerRows, columns, headerColumns;
        std::vector<int> widths;
    };
    // Widths are in twips, 1440 to the inch, so 600 twips are 40 pixels at 96 dpi. Page 21000
    // lists one width for each of its six columns, with 0 for the third. An empty list means that
    // the template stores no widths, which the parser accepts.
    const Case cases[] = {
        {21000, 21067, 5, 1, 6, 1, {600, 1800, 0, 1800, 1800, 900}},
        {21001, 21008, 11, 1, 3, 0, {}},
        {21002, 21012, 11, 1, 3, 0, {}},
    };
    for (const Case& c : cases) {
        const ControlTemplate* g = findDialogTemplate(c.dialog)->find(c.grid);
        ASSERT_NE(nullptr, g);
        ASSERT_EQ(ControlKind::Grid, g->kind);
        // The layout is optional in ControlTemplate and has to be present before its fields are
        // read below.
        ASSERT_TRUE(g->grid);
        EXPECT_EQ(c.rows, g->grid->rows);
        EXPECT_EQ(c.headerRows, g->grid->headerRows);
        EXPECT_EQ(c.columns, g->grid->columns);
        EXPECT_EQ(c.headerColumns, g->grid->headerColumns);
        EXPECT_EQ(c.widths, g->grid->columnWidthsTwips);
    }
    // Only the first of these two grids lets the user type into its cells; the flag comes from the
    // template and not from the grid's shape.
    EXPECT_TRUE(findDialogTemplate(21000)->find(21067)->grid->editInPlace);
    EXPECT_FALSE(findDialogTemplate(21001)->find(21008)->grid->editInPlace);
}

TEST(DialogTemplateTest, CaptionsSizesAndStyles)
{
    struct Case {
        int id;
        const char* caption;
        int width, height;
        bool child, sizable;
    };
    // Sizes are in dialog units, not pixels. In these rows the child pages are not sizable, and of
    // the standalone dialogs 21014 keeps a fixed size while 21006 and 21007 can be resized.
    const Case cases[] = {
        {21000, "基本", 325, 225, true, false},
        {21001, "FTP 文件传输", 329, 225, true, false},
        {21002, "日志/跟踪", 329, 225, true, false},
        {21006, "FTP 文件传输设定", 282, 289, false, true},
        {21007, "日志/跟踪传输设定", 333, 173, false, true},
        {21008, "", 274, 78, true, false},
        {21014, "FTP 服务器详细设定", 211, 113, false, false},
    };
    for (const Case& c : cases) {
        const DialogTemplate& t = *findDialogTemplate(c.id);
        EXPECT_EQ(c.caption, t.caption) << c.id;
        EXPECT_EQ(c.width, t.width) << c.id;
        EXPECT_EQ(c.height, t.height) << c.id;
        EXPECT_EQ(c.child, t.has(DialogStyle::Child)) << c.id;
        EXPECT_EQ(c.sizable, t.has(DialogStyle::Sizable)) << c.id;
    }
}

TEST(DialogTemplateTest, ControlsAsTheDialogsUseThem)
{
    const DialogTemplate& detail = *findDialogTemplate(21014);
    const ControlTemplate* timeout = detail.find(21001);
    ASSERT_NE(nullptr, timeout);
    // The order is x, y, width, height in dialog units, so this edit spans 66 to 111 across.
    EXPECT_EQ((DluRect{66, 4, 45, 14}), timeout->rect);
    EXPECT_TRUE(timeout->has(ControlStyle::RightAligned));
    // Numbers 1 and 2 are the standard Windows ids for OK and Cancel, which is why they lie
    // outside the project's own range.
    EXPECT_TRUE(detail.find(1)->has(ControlStyle::Default));
    EXPECT_EQ("取消", detail.find(2)->text);

    const DialogTemplate& transfer = *findDialogTemplate(21006);
    EXPECT_TRUE(transfer.find(21075)->has(ControlStyle::Hidden));
    // The group style marks the control that starts a group. 21018 must lack it, or it would begin
    // a second group instead of belonging to the one before it.
    EXPECT_TRUE(transfer.find(21017)->has(ControlStyle::Group));
    EXPECT_FALSE(transfer.find(21018)->has(ControlStyle::Group));
    // Ampersands stay in the parsed text as they are in the file; turning "&T" into a mnemonic is
    // left to whoever shows the control.
    EXPECT_EQ("获取(GET)(&T)", transfer.find(21018)->text);
    EXPECT_EQ(nullptr, transfer.find(kNoControlId)) << "unnumbered controls are not addressable";

    const DialogTemplate& device = *findDialogTemplate(21009);
    EXPECT_TRUE(device.find(21037)->has(ControlStyle::PushLike));
    EXPECT_TRUE(device.find(21038)->has(ControlStyle::Hidden));
    EXPECT_EQ(142, device.find(21039)->rect.height) << "dropped-down height";
}

TEST(DialogTemplateTest, MalformedFilesAreRefusedWithAReason)
{
    // A correct header that stops inside the open controls array. Each case using it appends its
    // controls and the closing "]}", so the appended control is the one thing that can be wrong.
    const std::string head = R"({"id": 5, "size": [10, 10], "font": ["宋体", 9], "controls": [)";
    struct Case {
        std::string text;
        const char* reason;
    };
    // Each text breaks a single rule. Examples are a control 7 listed twice, one width for two
    // columns, and two header rows in a grid of one row. An id of 0 is refused too: an unnumbered
    // control leaves the id out instead of writing zero. The second and third cases spell out
    // their own header because the header is what they break.
    const Case cases[] = {
        {"{", "not a valid template file"},
        {R"({"id": 5, "size": [10, 10], "controls": []})", "font"},
        {R"({"id": 5, "size": [10], "font": ["a", 9], "controls": []})", "size"},
        {head + R"({"kind": "slider", "rect": [0, 0, 1, 1]}]})", "unknown kind \"slider\""},
        {head + R"({"kind": "edit", "rect": [0, 0, 1, 1], "style": ["shiny"]}]})", "unknown style \"shiny\""},
        {head +
             R"({"id": 7, "kind": "edit", "rect": [0, 0, 1, 1]}, {"id": 7, "kind": "static", "rect": [0, 0, 1, 1]}]})",
         "control 7 is used twice"},
        {head + R"({"id": 7, "kind": "edit", "rect": [0, 0, 1]}]})", "rect"},
        {head + R"({"id": 7, "kind": "edit", "rect": [0, 0, -1, 1]}]})", "negative size"},
        {head + R"({"id": 7, "kind": "grid", "rect": [0, 0, 1, 1]}]})", "needs its layout"},
        {head + R"({"id": 7, "kind": "static", "class": "CWexEdit", "rect": [0, 0, 1, 1]}]})", "only edits"},
        {head + R"({"id": 7, "kind": "edit", "class": "CFancyEdit", "rect": [0, 0, 1, 1]}]})", "edit class"},
        {head +
             R"({"id": 7, "kind": "grid", "rect": [0, 0, 1, 1], "grid": {"rows": 2, "headerRows": 1, "columns": 2, "headerColumns": 0, "columnWidthsTwips": [1]}}]})",
         "one column width per column"},
        {head +
             R"({"id": 7, "kind": "grid", "rect": [0, 0, 1, 1], "grid": {"rows": 1, "headerRows": 2, "columns": 2, "headerColumns": 0}}]})",
         "grid shape"},
        {head + R"({"id": 0, "kind": "static", "rect": [0, 0, 1, 1]}]})", "positive"},
    };
    for (const Case& c : cases) {
        const TemplateParseResult r = parseDialogTemplate(c.text);
        EXPECT_FALSE(r.dialog) << c.text;
        // The reason is searched for as a part of the message, so the wording around it may change
        // as long as these words remain.
        EXPECT_NE(std::string::npos, r.error.find(c.reason)) << r.error;
    }
}

} // namespace
} // namespace wexftp::ui

namespace wexftp::ui {
namespace {

TEST(DialogTemplateTest, EveryNumberedControlHasTheNameOfItsConstant)
{
    for (const int id : dialogTemplateIds()) {
        const DialogTemplate* t = findDialogTemplate(id);
        ASSERT_NE(nullptr, t);
        // The rule runs one way here: a number requires a name. The opposite case, a name without
        // a number, is refused by the parser in the next test.
        for (const ControlTemplate& c : t->controls)
            EXPECT_TRUE(c.id == kNoControlId || !c.name.empty()) << id << "/" << c.id;
    }
}

TEST(DialogTemplateTest, AnchorsAreMarginsInDialogUnits)
{
    const std::string head = R"({"id": 5, "size": [10, 10], "font": ["宋体", 9], "controls": [)";
    // The anchor object in the file names its margins, while DluAnchor takes them by position as
    // right, bottom, move; the file's 4, 2 and true must land in that order.
    const auto parsed = parseDialogTemplate(
        head +
        R"({"id": 7, "name": "Edit", "kind": "edit", "rect": [0, 0, 1, 1], "anchor": {"right": 4, "bottom": 2, "move": true}}]})");
    ASSERT_TRUE(parsed.dialog) << parsed.error;
    const ControlTemplate& c = parsed.dialog->controls.at(0);
    EXPECT_EQ(c.name, "Edit");
    EXPECT_EQ(c.anchor, (DluAnchor{4, 2, true}));

    // An anchor knows no "left", margins cannot be negative, and a name needs a number to belong
    // to. Refusing these keeps a misspelt key from being dropped silently.
    const struct {
        std::string controls;
        const char* reason;
    } refused[] = {
        {R"({"id": 7, "kind": "edit", "rect": [0, 0, 1, 1], "anchor": {"left": 4}}]})", "unknown anchor"},
        {R"({"id": 7, "kind": "edit", "rect": [0, 0, 1, 1], "anchor": {"right": -1}}]})", "not negative"},
        {R"({"kind": "static", "name": "Label", "rect": [0, 0, 1, 1]}]})", "only numbered controls"},
    };
    for (const auto& c2 : refused) {
        const TemplateParseResult r = parseDialogTemplate(head + c2.controls);
        EXPECT_FALSE(r.dialog) << c2.controls;
        EXPECT_NE(std::string::npos, r.error.find(c2.reason)) << r.error;
    }
}

} // namespace
} // namespace wexftp::ui
