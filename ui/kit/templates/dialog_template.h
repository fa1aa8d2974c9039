// Dialog templates as data: the controls of a dialog with their numbers,
// kinds, captions, styles and positions in dialog units. Parsed from the
// template files in res/templates; plain C++ so that tools and tests can read
// them without a display.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wexftp::ui {

// The number of a control that the code never addresses.
inline constexpr int kNoControlId = -1;

enum class ControlKind { Static, GroupBox, PushButton, CheckBox, RadioButton, Edit, ComboBox, UpDown, Grid };

enum class ControlStyle : std::uint32_t {
    Group = 1u << 0, // starts a group (radio buttons, keyboard navigation)
    TabStop = 1u << 1,
    Default = 1u << 2,  // the default push button
    Auto = 1u << 3,     // check box or radio button that checks itself
    PushLike = 1u << 4, // check box drawn as a push button
    Icon = 1u << 5,     // button shows an icon instead of text
    MultiLine = 1u << 6,
    ReadOnly = 1u << 7,
    RightAligned = 1u << 8, // edit text aligned right
    Border = 1u << 9,
    StaticEdge = 1u << 10,
    AutoHScroll = 1u << 11,
    VScroll = 1u << 12,
    Number = 1u << 13, // edit takes digits only
    DropDownList = 1u << 14,
    Sort = 1u << 15,
    OwnerDrawFixed = 1u << 16,
    Hidden = 1u << 17,
    AlignRight = 1u << 18,  // up-down sits at the right end of its buddy
    AutoBuddy = 1u << 19,   // up-down's buddy is the control before it
    ArrowKeys = 1u << 20,   // up and down keys in the buddy step the up-down
    SetBuddyInt = 1u << 21, // up-down writes its position into the buddy
    NoThousands = 1u << 22,
};

enum class DialogStyle : std::uint32_t {
    Child = 1u << 0,
    Popup = 1u << 1,
    Caption = 1u << 2,
    SysMenu = 1u << 3,
    Sizable = 1u << 4,
    ModalFrame = 1u << 5,
    Control = 1u << 6, // child dialog that joins its parent's tab order
};

// Which edit class the dialog uses for an edit control.
enum class EditClass { Plain, NumEdit, WexEdit };

struct DluRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const DluRect&, const DluRect&) = default;
};

// Layout a grid control starts with.
struct GridLayout {
    int rows = 0;
    int headerRows = 0;
    int columns = 0;
    int headerColumns = 0;
    std::vector<int> columnWidthsTwips; // empty: the grid's default widths
    bool editInPlace = false;
};

// How a control follows its root's size (ui/kit/templates/anchor_layout.h), in dialog
// units from the root's right and bottom edges.
struct DluAnchor {
    std::optional<int> right;
    std::optional<int> bottom;
    bool move = false; // keep the size, move instead of stretching
    friend bool operator==(const DluAnchor&, const DluAnchor&) = default;
};

struct ControlTemplate {
    int id = kNoControlId;
    std::string name; // its constant in res/ids.h; empty for a control without a number
    ControlKind kind = ControlKind::Static;
    std::string text; // UTF-8
    DluRect rect;     // for a combo box the height is the dropped-down height
    std::uint32_t styles = 0;
    EditClass editClass = EditClass::Plain;
    std::optional<GridLayout> grid;
    std::optional<DluAnchor> anchor;
    // String numbers (res/strings.txt), 0 for none: the name screen readers
    // give the control where no static text stands before it, and its tooltip
    // (also its name when it has neither text nor name).
    int accessibleNameId = 0;
    int toolTipId = 0;

    bool has(ControlStyle style) const { return (styles & static_cast<std::uint32_t>(style)) != 0; }
};

struct DialogTemplate {
    int id = 0;
    std::string caption; // UTF-8
    int width = 0;       // dialog units
    int height = 0;
    std::string fontFamily; // UTF-8
    int fontPoints = 9;
    std::uint32_t styles = 0;
    std::vector<ControlTemplate> controls; // in creation (and tab) order

    bool has(DialogStyle style) const { return (styles & static_cast<std::uint32_t>(style)) != 0; }
    // The control with number id, or nullptr (never for kNoControlId).
    const ControlTemplate* find(int controlId) const;
};

struct TemplateParseResult {
    std::optional<DialogTemplate> dialog;
    std::string error; // set when dialog is empty
};

// Parses one template file (JSON). Unknown kinds and styles, malformed
// positions and control numbers used twice are errors.
TemplateParseResult parseDialogTemplate(std::string_view text);

} // namespace wexftp::ui
