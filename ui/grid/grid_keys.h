// Key codes and shift states of the grid's key and mouse events: the Windows
// virtual-key numbers and shift bits the pages compare against.
#pragma once

#include <Qt>

class QKeyEvent;

namespace wexftp::ui {

inline constexpr int kVkBack = 8;
inline constexpr int kVkTab = 9;
inline constexpr int kVkReturn = 13;
inline constexpr int kVkShift = 16;
inline constexpr int kVkControl = 17;
inline constexpr int kVkMenu = 18; // Alt
inline constexpr int kVkEscape = 27;
inline constexpr int kVkSpace = 32;
inline constexpr int kVkDelete = 46;
inline constexpr int kVkF2 = 113;

// Shift state bits.
inline constexpr int kShiftMask = 1;
inline constexpr int kCtrlMask = 2;
inline constexpr int kAltMask = 4;

// Mouse buttons of MouseDown.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;

// Virtual-key number of a key; 0 for a key without one.
int virtualKeyCode(const QKeyEvent& event);
int virtualKeyCode(Qt::Key key);
int shiftState(Qt::KeyboardModifiers modifiers);
int mouseButtonCode(Qt::MouseButton button);

} // namespace wexftp::ui
