#include "platform/qt/KeyCodes.h"

#include <QChar>

#include <array>
#include <string_view>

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

// Where the keys stand on the keyboard, as X11 and Wayland give their scan codes (the Linux
// key code plus 8), named by what a US layout prints on them.
constexpr std::uint32_t DigitRowFirst = 10;  // 1 2 3 4 5 6 7 8 9 0
constexpr std::string_view DigitRow = "1234567890";
struct LetterRow {
    std::uint32_t first;
    std::string_view letters;
};
constexpr auto LetterRows = std::to_array<LetterRow>({
    {24, "QWERTYUIOP"},
    {38, "ASDFGHJKL"},
    {52, "ZXCVBNM"},
});

std::optional<char> letterAt(std::uint32_t scanCode) {
    for (const LetterRow& row : LetterRows) {
        if (scanCode >= row.first && scanCode < row.first + row.letters.size()) {
            return row.letters[scanCode - row.first];
        }
    }
    return std::nullopt;
}

bool isLatinLetter(int qtKey) {
    return qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z;
}

// A letter of another script: Qt reports such a key by its letter's code point.
bool isOtherLetter(int qtKey) {
    return qtKey > 0 && qtKey <= 0x10FFFF && !isLatinLetter(qtKey) &&
           QChar::isLetter(static_cast<char32_t>(qtKey));
}

}  // namespace

// Keys give their codes as on the game's own platform, whatever the keyboard layout:
// - a key whose letter is a Latin letter gives that letter's code (on AZERTY the key labelled A
//   gives 65);
// - a letter key of another script (Cyrillic, Greek, ...) gives the code of the Latin letter
//   that a US layout has at the same place, so E quits under a Russian layout too;
// - the digit row gives the digit codes 48-57 whatever Shift and the layout print on it;
// - every other key goes by the table above, the arrows and the keypad included.
std::optional<std::int16_t> virtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers,
                                           std::uint32_t scanCode) {
    if (scanCode >= DigitRowFirst && scanCode < DigitRowFirst + DigitRow.size()) {
        return static_cast<std::int16_t>(DigitRow[scanCode - DigitRowFirst]);
    }
    if (isOtherLetter(qtKey)) {
        if (const auto letter = letterAt(scanCode)) {
            return static_cast<std::int16_t>(*letter);
        }
    }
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
