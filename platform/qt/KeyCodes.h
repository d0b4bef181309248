#pragma once

#include <QtCore/qnamespace.h>

#include <cstdint>
#include <optional>

namespace platform {

// The Windows virtual-key code of a key press, or none for keys the game's platform has no code
// for. Keypad digits differ from the main row only through Qt::KeypadModifier; the scan code
// tells which key of the keyboard was pressed, whatever the layout.
std::optional<std::int16_t> virtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers,
                                           std::uint32_t scanCode);

// The shift state handed to key handlers: 1 Shift, 2 Ctrl, 4 Alt.
std::int16_t shiftState(Qt::KeyboardModifiers modifiers);

}  // namespace platform
