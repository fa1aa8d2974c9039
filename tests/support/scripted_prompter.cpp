/*
 * Stands in for real message boxes in tests. Scripted answers wait in one queue; each box shown
 * takes the front entry, is compared with it and is recorded whether or not it matched. Mismatches
 * are reported as non-fatal test failures, so show() still returns an answer and the code under
 * test carries on. Entries left in the queue are reported by reset() or, at the latest, by the
 * destructor.
 */
#include "support/scripted_prompter.h"

#include "text/string_table.h"
#include "ui/kit/qt_text.h"

#include <gtest/gtest.h>

namespace wexftp::test {

namespace {
constexpr int kApplicationNameId = 21010;
}

const char* nameOf(ui::MsgAnswer answer)
{
    switch (answer) {
    case ui::MsgAnswer::Ok:
        return "Ok";
    case ui::MsgAnswer::Yes:
        return "Yes";
    case ui::MsgAnswer::No:
        return "No";
    case ui::MsgAnswer::Cancel:
        return "Cancel";
    }
    return "?";
}

const char* nameOf(ui::MsgIcon icon)
{
    switch (icon) {
    case ui::MsgIcon::None:
        return "None";
    case ui::MsgIcon::Information:
        return "Information";
    case ui::MsgIcon::Warning:
        return "Warning";
    case ui::MsgIcon::Question:
        return "Question";
    }
    return "?";
}

// The object must end while its test is still running, or the failures for leftover entries are
// not counted against that test.
ScriptedPrompter::~ScriptedPrompter() { failPending(); }

ScriptedPrompter& ScriptedPrompter::answer(ui::MsgAnswer answer)
{
    return push({answer, std::nullopt, std::nullopt});
}

ScriptedPrompter& ScriptedPrompter::expect(std::string textUtf8, ui::MsgAnswer answer,
                                           std::optional<ui::MsgIcon> icon)
{
    return push({answer, std::move(textUtf8), icon});
}

ScriptedPrompter& ScriptedPrompter::expectString(int stringId, ui::MsgAnswer answer,
                                                 std::optional<ui::MsgIcon> icon)
{
    // The text is looked up when the script is written, not when the box appears. An id without a
    // text fails here, yet the entry is still queued and then demands an empty box text.
    const std::string text = loadStringUtf8(stringId);
    EXPECT_FALSE(text.empty()) << "string " << stringId << " is not in the string table";
    return expect(text, answer, icon);
}

ScriptedPrompter& ScriptedPrompter::push(BoxScript script)
{
    script_.push_back(std::move(script));
    return *this;
}

ui::MsgAnswer ScriptedPrompter::show(QWidget* parent, const ui::MessageBoxRequest& request)
{
    RecordedBox box;
    box.request = request;
    box.textUtf8 = ui::toQString(request.text).toStdString();
    box.titleUtf8 = request.title.empty() ? loadStringUtf8(kApplicationNameId)
                                          : ui::toQString(request.title).toStdString();
    box.hadParent = parent != nullptr;
    // Set before the script is looked at, so an unscripted box and a scripted answer without a
    // matching button both still return an answer derived from the request's buttons.
    box.answer = ui::closedAnswer(request.buttons);
    if (script_.empty()) {
        ADD_FAILURE() << "unexpected message box: \"" << box.textUtf8 << "\" (icon " << nameOf(request.icon)
                      << ")";
    } else {
        // Copied, because pop_front() destroys the queued entry while the checks below still read
        // it.
        const BoxScript script = script_.front();
        script_.pop_front();
        box.expected = true;
        if (script.textUtf8) {
            EXPECT_EQ(*script.textUtf8, box.textUtf8) << "message box text";
        }
        if (script.icon && *script.icon != request.icon) {
            ADD_FAILURE() << "message box \"" << box.textUtf8 << "\": icon " << nameOf(request.icon)
                          << ", wanted " << nameOf(*script.icon);
        }
        if (ui::offers(request.buttons, script.answer))
            box.answer = script.answer;
        else
            ADD_FAILURE() << "message box \"" << box.textUtf8 << "\" has no button " << nameOf(script.answer);
    }
    boxes_.push_back(box);
    return box.answer;
}

std::vector<std::string> ScriptedPrompter::texts() const
{
    std::vector<std::string> out;
    out.reserve(boxes_.size());
    for (const RecordedBox& box : boxes_) out.push_back(box.textUtf8);
    return out;
}

void ScriptedPrompter::reset()
{
    failPending();
    boxes_.clear();
}

void ScriptedPrompter::failPending()
{
    for (const BoxScript& script : script_)
        ADD_FAILURE() << "scripted message box never shown: \"" << script.textUtf8.value_or("<any text>")
                      << "\" answered " << nameOf(script.answer);
    // Emptying the queue keeps a reset() followed by destruction from reporting the same leftovers
    // twice.
    script_.clear();
}

} // namespace wexftp::test
