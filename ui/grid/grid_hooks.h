// The grid's questions to its page. A page answers them by implementing
// these hooks and handing itself to CVSFlexGrid::setHooks; the grid calls them
// inside its own handling, so an answer always arrives before the grid goes on
// (which a signal with an out-parameter only guarantees over a direct connection).
#pragma once

#include <Qt>

namespace wexftp::ui {

class GridHooks {
public:
    virtual ~GridHooks() = default;
    // BeforeCellEdit: true refuses the edit (no editor, no toggle).
    virtual bool BeforeCellEdit(int /*row*/, int /*column*/) { return false; }
    // ValidateCellEdit: EditorText holds the new text; true keeps the editor
    // open and the cell unchanged.
    virtual bool ValidateCellEdit(int /*row*/, int /*column*/) { return false; }
    // KeyDown, with the Windows virtual-key code and shift bits (grid_keys.h):
    // true stops the grid's own handling of the key.
    virtual bool KeyDown(int /*keyCode*/, int /*shift*/) { return false; }
    // The typed face of KeyDown that our own pages answer, asked after it (and
    // only for keys that have a virtual-key code): true stops the grid's own
    // handling of the key.
    virtual bool keyPressed(Qt::Key /*key*/, Qt::KeyboardModifiers /*modifiers*/) { return false; }

protected:
    GridHooks() = default;
    GridHooks(const GridHooks&) = default;
    GridHooks& operator=(const GridHooks&) = default;
};

} // namespace wexftp::ui
