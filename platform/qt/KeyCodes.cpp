#include "platform/qt/KeyCodes.h"

#include <array>

namespace platform {

namespace {

// A run of consecutive Qt keys mapped onto a run of consecutive virtual-key codes.
struct KeyRun {
    int first;
    int last;
    std::int16_t code;
    bool keypadOnly;
};

static_assert(Qt::Key_Down - Qt::Key_Left == 3, "Left, Up, Right, Down run as the codes 37-40");
static_assert(Qt::Key_F12 - Qt::Key_F1 == 11);

// Keys are read from QKeyEvent::key(), never nativeVirtualKey(): that is an X keysym on Linux
// and 0 for synthesised events. Qt reports letters upper case whatever Shift or Caps Lock say.
constexpr auto Keys = std::to_array<KeyRun>({
    {Qt::Key_0, Qt::Key_9, 96, true},
    {Qt::Key_0, Qt::Key_9, 48, false},
    {Qt::Key_A, Qt::Key_Z, 65, false},
    {Qt::Key_F1, Qt::Key_F12, 112, false},
    {Qt::Key_Left, Qt::Key_Down, 37, false},
    {Qt::Key_PageUp, Qt::Key_PageDown, 33, false},
    {Qt::Key_End, Qt::Key_End, 35, false},
    {Qt::Key_Home, Qt::Key_Home, 36, false},
    {Qt::Key_Insert, Qt::Key_Insert, 45, false},
    {Qt::Key_Delete, Qt::Key_Delete, 46, false},
    {Qt::Key_Space, Qt::Key_Space, 32, false},
    {Qt::Key_Return, Qt::Key_Return, 13, false},
    {Qt::Key_Enter, Qt::Key_Enter, 13, false},
    {Qt::Key_Escape, Qt::Key_Escape, 27, false},
    {Qt::Key_Tab, Qt::Key_Tab, 9, false},
    {Qt::Key_Backtab, Qt::Key_Backtab, 9, false},  // Shift+Tab
    {Qt::Key_Backspace, Qt::Key_Backspace, 8, false},
    {Qt::Key_Shift, Qt::Key_Shift, 16, false},
    {Qt::Key_Control, Qt::Key_Control, 17, false},
    {Qt::Key_Alt, Qt::Key_Alt, 18, false},
});

}  // namespace

std::optional<std::int16_t> virtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers) {
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    for (const KeyRun& run : Keys) {
        if (qtKey >= run.first && qtKey <= run.last && (keypad || !run.keypadOnly)) {
            return static_cast<std::int16_t>(run.code + (qtKey - run.first));
        }
    }
    return std::nullopt;
}

std::int16_t shiftState(Qt::KeyboardModifiers modifiers) {
    return static_cast<std::int16_t>((modifiers.testFlag(Qt::ShiftModifier) ? 1 : 0) |
                                     (modifiers.testFlag(Qt::ControlModifier) ? 2 : 0) |
                                     (modifiers.testFlag(Qt::AltModifier) ? 4 : 0));
}

}  // namespace platform
