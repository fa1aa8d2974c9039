/*
 * Turns the JSON text of a dialog into a DialogTemplate, checking it on the way.
 * parseDialogTemplate parses the JSON, parseDialog reads the dialog's own fields and hands each
 * entry of "controls" to parseControl, which passes grids and anchors on to their own parsers.
 * Small typed readers fetch the values, and name tables translate words into enum values. The
 * first broken rule throws, which ends the parse, so a caller gets either a complete template or
 * an error text.
 */
#include "ui/kit/templates/dialog_template.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <utility>

namespace wexftp::ui {

namespace {

using Json = nlohmann::json;

// Carries a message from any depth of the parser up to parseDialogTemplate, which turns it into
// the result's error text.
struct TemplateError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <class E> struct Named {
    std::string_view name;
    E value;
};

// The array size must match the number of rows. A surplus slot would be value-initialised with an
// empty name, and lookup would then accept a control that gives no kind.
constexpr std::array<Named<ControlKind>, 9> kKinds{{
    {"static", ControlKind::Static},
    {"group", ControlKind::GroupBox},
    {"button", ControlKind::PushButton},
    {"check", ControlKind::CheckBox},
    {"radio", ControlKind::RadioButton},
    {"edit", ControlKind::Edit},
    {"combo", ControlKind::ComboBox},
    {"updown", ControlKind::UpDown},
    {"grid", ControlKind::Grid},
}};

// "right" and "alignright" are two different flags, as are "group" here and the "group" of kKinds.
constexpr std::array<Named<ControlStyle>, 23> kControlStyles{{
    {"group", ControlStyle::Group},
    {"tabstop", ControlStyle::TabStop},
    {"default", ControlStyle::Default},
    {"auto", ControlStyle::Auto},
    {"pushlike", ControlStyle::PushLike},
    {"icon", ControlStyle::Icon},
    {"multiline", ControlStyle::MultiLine},
    {"readonly", ControlStyle::ReadOnly},
    {"right", ControlStyle::RightAligned},
    {"border", ControlStyle::Border},
    {"staticedge", ControlStyle::StaticEdge},
    {"autohscroll", ControlStyle::AutoHScroll},
    {"vscroll", ControlStyle::VScroll},
    {"number", ControlStyle::Number},
    {"dropdownlist", ControlStyle::DropDownList},
    {"sort", ControlStyle::Sort},
    {"ownerdrawfixed", ControlStyle::OwnerDrawFixed},
    {"hidden", ControlStyle::Hidden},
    {"alignright", ControlStyle::AlignRight},
    {"autobuddy", ControlStyle::AutoBuddy},
    {"arrowkeys", ControlStyle::ArrowKeys},
    {"setbuddyint", ControlStyle::SetBuddyInt},
    {"nothousands", ControlStyle::NoThousands},
}};

// Dialog and control styles are separate enums, so a dialog's bits are to be tested against
// DialogStyle only.
constexpr std::array<Named<DialogStyle>, 7> kDialogStyles{{
    {"child", DialogStyle::Child},
    {"popup", DialogStyle::Popup},
    {"caption", DialogStyle::Caption},
    {"sysmenu", DialogStyle::SysMenu},
    {"sizable", DialogStyle::Sizable},
    {"modalframe", DialogStyle::ModalFrame},
    {"control", DialogStyle::Control},
}};

constexpr std::array<Named<EditClass>, 2> kEditClasses{{
    {"CFtpNumEdit", EditClass::NumEdit},
    {"CWexEdit", EditClass::WexEdit},
}};

// Names must match exactly, including case. The argument what serves only the message, as in:
// unknown style "foo".
template <class E, std::size_t N>
E lookup(const std::array<Named<E>, N>& table, const std::string& name, const char* what)
{
    const auto it =
        std::find_if(table.begin(), table.end(), [&](const Named<E>& n) { return n.name == name; });
    if (it == table.end()) throw TemplateError(std::string("unknown ") + what + " \"" + name + "\"");
    return it->value;
}

// For required numbers: a missing key is an error just like a wrong type, and 5.0 is refused
// because JSON integers and floats are distinct types here.
int intAt(const Json& object, const char* key, const std::string& where)
{
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer())
        throw TemplateError(where + ": \"" + key + "\" must be an integer");
    return it->get<int>();
}

// For optional texts: a missing key reads as empty, while a value of another type, null included,
// is an error.
std::string textAt(const Json& object, const char* key)
{
    const auto it = object.find(key);
    if (it == object.end()) return {};
    if (!it->is_string()) throw TemplateError(std::string("\"") + key + "\" must be a text");
    return it->get<std::string>();
}

// Joins the named flags with OR, so their order does not matter and a repeated name changes
// nothing. Without a "style" key no bit is set.
template <class E, std::size_t N>
std::uint32_t stylesAt(const Json& object, const std::array<Named<E>, N>& table, const std::string& where)
{
    const auto it = object.find("style");
    if (it == object.end()) return 0;
    if (!it->is_array()) throw TemplateError(where + ": \"style\" must be a list");
    std::uint32_t bits = 0;
    for (const Json& name : *it) {
        if (!name.is_string()) throw TemplateError(where + ": style names are texts");
        bits |= static_cast<std::uint32_t>(lookup(table, name.get<std::string>(), "style"));
    }
    return bits;
}

// A missing key and an empty list give the same result; callers that need a certain number of
// values check the size themselves.
std::vector<int> intsAt(const Json& object, const char* key, const std::string& where)
{
    const auto it = object.find(key);
    if (it == object.end()) return {};
    if (!it->is_array()) throw TemplateError(where + ": \"" + key + "\" must be a list");
    std::vector<int> out;
    for (const Json& v : *it) {
        if (!v.is_number_integer()) throw TemplateError(where + ": \"" + key + "\" holds integers");
        out.push_back(v.get<int>());
    }
    return out;
}

GridLayout parseGrid(const Json& g, const std::string& where)
{
    if (!g.is_object()) throw TemplateError(where + ": \"grid\" must be an object");
    GridLayout grid;
    grid.rows = intAt(g, "rows", where);
    grid.headerRows = intAt(g, "headerRows", where);
    grid.columns = intAt(g, "columns", where);
    grid.headerColumns = intAt(g, "headerColumns", where);
    grid.columnWidthsTwips = intsAt(g, "columnWidthsTwips", where);
    // Without the key, editInPlace keeps the default that GridLayout gives it.
    if (const auto it = g.find("editInPlace"); it != g.end()) {
        if (!it->is_boolean()) throw TemplateError(where + ": \"editInPlace\" must be true or false");
        grid.editInPlace = it->get<bool>();
    }
    // The header counts are part of the totals: 5 rows with 1 header row pass, 1 row with 2 header
    // rows does not.
    if (grid.rows < 1 || grid.columns < 1 || grid.headerRows < 0 || grid.headerColumns < 0 ||
        grid.headerRows > grid.rows || grid.headerColumns > grid.columns)
        throw TemplateError(where + ": grid shape out of range");
    // Widths may be left out altogether, but a partial list is refused: 3 columns take either no
    // widths or exactly 3.
    if (!grid.columnWidthsTwips.empty() &&
        grid.columnWidthsTwips.size() != static_cast<std::size_t>(grid.columns))
        throw TemplateError(where + ": one column width per column");
    if (std::any_of(grid.columnWidthsTwips.begin(), grid.columnWidthsTwips.end(),
                    [](int w) { return w < 0; }))
        throw TemplateError(where + ": negative column width");
    return grid;
}

// Goes through the keys present instead of asking for known ones, so a misspelt key is reported
// and does not silently leave an edge unanchored.
DluAnchor parseAnchor(const Json& a, const std::string& where)
{
    if (!a.is_object()) throw TemplateError(where + ": \"anchor\" must be an object");
    DluAnchor anchor;
    for (const auto& [key, value] : a.items()) {
        if (key == "move") {
            if (!value.is_boolean()) throw TemplateError(where + ": \"move\" must be true or false");
            anchor.move = value.get<bool>();
        } else if (key == "right" || key == "bottom") {
            // Zero is allowed and puts the control's edge right on the dialog's.
            if (!value.is_number_integer() || value.get<int>() < 0)
                throw TemplateError(where + ": anchor margins are dialog units, not negative");
            (key == "right" ? anchor.right : anchor.bottom) = value.get<int>();
        } else {
            throw TemplateError(where + ": unknown anchor \"" + key + "\"");
        }
    }
    return anchor;
}

ControlTemplate parseControl(const Json& c, std::size_t index)
{
    // Messages name a control by its zero-based position until its number has been read: the first
    // is "control 0", then for example "control 1005".
    std::string where = "control " + std::to_string(index);
    if (!c.is_object()) throw TemplateError(where + " must be an object");
    ControlTemplate control;
    if (c.contains("id")) {
        control.id = intAt(c, "id", where);
        if (control.id <= 0) throw TemplateError(where + ": control numbers are positive");
        where = "control " + std::to_string(control.id);
    }
    control.name = textAt(c, "name");
    if (!control.name.empty() && control.id == kNoControlId)
        throw TemplateError(where + ": only numbered controls have a name");
    // The kind is required: a missing one reads as an empty text, which matches no row of kKinds.
    // It is read before "class" and "grid", whose checks depend on it.
    control.kind = lookup(kKinds, textAt(c, "kind"), "kind");
    control.text = textAt(c, "text");
    const std::vector<int> rect = intsAt(c, "rect", where);
    if (rect.size() != 4) throw TemplateError(where + ": \"rect\" is x, y, width, height");
    // Only the size is checked for sign; x and y may be negative.
    if (rect[2] < 0 || rect[3] < 0) throw TemplateError(where + ": negative size");
    control.rect = {rect[0], rect[1], rect[2], rect[3]};
    control.styles = stylesAt(c, kControlStyles, where);
    if (c.contains("class")) {
        if (control.kind != ControlKind::Edit) throw TemplateError(where + ": only edits name a class");
        control.editClass = lookup(kEditClasses, textAt(c, "class"), "edit class");
    }
    // The rule holds both ways: a grid must bring its layout, and a control of another kind must
    // not have one.
    if (c.contains("grid")) {
        if (control.kind != ControlKind::Grid) throw TemplateError(where + ": only grids have a grid layout");
        control.grid = parseGrid(c.at("grid"), where);
    } else if (control.kind == ControlKind::Grid) {
        throw TemplateError(where + ": a grid needs its layout");
    }
    if (c.contains("anchor")) control.anchor = parseAnchor(c.at("anchor"), where);
    // Each key is paired with a pointer to the control's own field, so the assignment in the loop
    // writes straight into control. An absent key leaves its field at the default.
    for (const auto& [key, id] :
         {std::pair{"accessibleName", &control.accessibleNameId}, std::pair{"toolTip", &control.toolTipId}}) {
        if (!c.contains(key)) continue;
        *id = intAt(c, key, where);
        if (*id <= 0) throw TemplateError(where + ": \"" + key + "\" is a string number");
    }
    return control;
}

DialogTemplate parseDialog(const Json& d)
{
    if (!d.is_object()) throw TemplateError("a template is an object");
    DialogTemplate dialog;
    // The number is read first so that the messages after it can say which dialog is meant.
    dialog.id = intAt(d, "id", "dialog");
    if (dialog.id <= 0) throw TemplateError("dialog numbers are positive");
    const std::string where = "dialog " + std::to_string(dialog.id);
    dialog.caption = textAt(d, "caption");
    const std::vector<int> size = intsAt(d, "size", where);
    if (size.size() != 2 || size[0] <= 0 || size[1] <= 0)
        throw TemplateError(where + ": \"size\" is width, height");
    dialog.width = size[0];
    dialog.height = size[1];
    const auto font = d.find("font");
    // The order of these tests matters: the size is known to be 2 before an element is indexed,
    // because indexing a const JSON array past its end is undefined, and each type is tested
    // before its value is used.
    if (font == d.end() || !font->is_array() || font->size() != 2 || !(*font)[0].is_string() ||
        !(*font)[1].is_number_integer() || (*font)[1].get<int>() <= 0)
        throw TemplateError(where + ": \"font\" is face name, points");
    dialog.fontFamily = (*font)[0].get<std::string>();
    dialog.fontPoints = (*font)[1].get<int>();
    dialog.styles = stylesAt(d, kDialogStyles, where);
    const auto controls = d.find("controls");
    if (controls == d.end() || !controls->is_array())
        throw TemplateError(where + ": \"controls\" must be a list");
    // Holds the numbers used so far. Controls without a number bypass it, so a dialog may have
    // several of them, whereas a second control 1005 makes the whole template fail.
    std::set<int> seen;
    for (std::size_t i = 0; i < controls->size(); ++i) {
        ControlTemplate control = parseControl((*controls)[i], i);
        if (control.id != kNoControlId && !seen.insert(control.id).second)
            throw TemplateError(where + ": control " + std::to_string(control.id) + " is used twice");
        // Controls keep the order they have in the text.
        dialog.controls.push_back(std::move(control));
    }
    return dialog;
}

} // namespace

const ControlTemplate* DialogTemplate::find(int controlId) const
{
    // Unnumbered controls share kNoControlId; without this test the first of them would be
    // returned as a match.
    if (controlId == kNoControlId) return nullptr;
    const auto it = std::find_if(controls.begin(), controls.end(),
                                 [controlId](const ControlTemplate& c) { return c.id == controlId; });
    // Points into the controls vector, so it is valid only while the template lives and that
    // vector is not changed.
    return it == controls.end() ? nullptr : &*it;
}

// Reports bad input through the result: on success the dialog is set and the error text empty, on
// failure there is no dialog. Exceptions of other types, such as std::bad_alloc, still reach the
// caller.
TemplateParseResult parseDialogTemplate(std::string_view text)
{
    try {
        return {parseDialog(Json::parse(text.begin(), text.end())), {}};
    } catch (const TemplateError& e) {
        // The text parsed as JSON but breaks a rule of the template format.
        return {std::nullopt, e.what()};
    } catch (const Json::exception& e) {
        // JSON syntax errors end up here; the library's exceptions do not derive from
        // TemplateError and need their own handler.
        return {std::nullopt, std::string("not a valid template file: ") + e.what()};
    }
}

} // namespace wexftp::ui
