// Message boxes answered from a script. Every box is recorded; a box the
// script did not expect, or a scripted box that never came, fails the test.
#pragma once

#include "ui/kit/seams/prompter.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace wexftp::test {

struct RecordedBox {
    ui::MessageBoxRequest request; // as the code asked for it (code page)
    std::string textUtf8;
    std::string titleUtf8; // the title the user sees: the application name when none was given
    bool hadParent = false;
    bool expected = false; // a scripted answer was waiting for it
    ui::MsgAnswer answer = ui::MsgAnswer::Ok;
};

struct BoxScript {
    ui::MsgAnswer answer = ui::MsgAnswer::Ok;
    std::optional<std::string> textUtf8; // the box's text must equal it when set
    std::optional<ui::MsgIcon> icon;     // the box's icon must equal it when set
};

class ScriptedPrompter final : public ui::Prompter {
public:
    ScriptedPrompter() = default;
    ScriptedPrompter(const ScriptedPrompter&) = delete;
    ScriptedPrompter& operator=(const ScriptedPrompter&) = delete;
    ~ScriptedPrompter() override;

    // The next box, whatever it says, is answered with answer.
    ScriptedPrompter& answer(ui::MsgAnswer answer = ui::MsgAnswer::Ok);
    // The next box must show textUtf8 (and icon, when given); it is answered with answer.
    ScriptedPrompter& expect(std::string textUtf8, ui::MsgAnswer answer = ui::MsgAnswer::Ok,
                             std::optional<ui::MsgIcon> icon = std::nullopt);
    // As expect() with the text of a string table entry.
    ScriptedPrompter& expectString(int stringId, ui::MsgAnswer answer = ui::MsgAnswer::Ok,
                                   std::optional<ui::MsgIcon> icon = std::nullopt);
    ScriptedPrompter& push(BoxScript script);

    ui::MsgAnswer show(QWidget* parent, const ui::MessageBoxRequest& request) override;

    const std::vector<RecordedBox>& boxes() const { return boxes_; }
    // Texts of the recorded boxes, in UTF-8.
    std::vector<std::string> texts() const;
    std::size_t pending() const { return script_.size(); }
    // Forgets the record; scripted boxes that did not come fail the test.
    void reset();

private:
    void failPending();

    std::deque<BoxScript> script_;
    std::vector<RecordedBox> boxes_;
};

const char* nameOf(ui::MsgAnswer answer);
const char* nameOf(ui::MsgIcon icon);

} // namespace wexftp::test
