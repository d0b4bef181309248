/*
 * Sends synthetic QKeyEvents to a host window, each carrying a Qt key, modifiers, a native X11
 * scan code and text, and checks what the screen's onKeyDown handler receives. The handler records
 * every call as a (code, shift) pair, and each case expects exactly one pair or none. The table
 * covers arrows, the keypad, letters, digits, editing and function keys, modifier keys pressed on
 * their own, and other layouts, where the scan code decides the result. A final test checks that a
 * screen without a key handler leaves the event unaccepted.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/qt/QtHost.h"

namespace {

using platform::Placement;
using platform::Screen;

// One call to the screen's key handler, compared with defaulted == so that whole vectors can go
// into EXPECT_EQ.
struct KeyDown {
    // Going by the table, a letter gives its capital's value whatever its case, so E gives 69 with
    // or without Shift, and keypad digits give 96 to 105 while the top row gives 48 to 57.
    std::int16_t code;
    // Going by the table, the bits are 1 for Shift, 2 for Control and 4 for Alt, so
    // Ctrl+Alt+Shift+Left gives 7. The value follows the Shift modifier and not the case of the
    // text: "E" typed with Caps Lock still gives 0.
    std::int16_t shift;
    bool operator==(const KeyDown&) const = default;
};

// gtest finds this overload in the same namespace and uses it to print a KeyDown in failure
// messages.
void PrintTo(const KeyDown& key, std::ostream* out) {
    *out << "{" << key.code << ", " << key.shift << "}";
}

// One key press. expected is empty when the handler must not be called at all.
struct KeyCase {
    const char* name;
    int key;
    std::uint32_t scanCode;  // as X11 gives it: the Linux key code plus 8
    Qt::KeyboardModifiers modifiers;
    const char* text;
    std::optional<KeyDown> expected;
    bool autoRepeat = false;
};

// Short names that keep each table row on one line.
constexpr auto None = Qt::NoModifier;
constexpr auto Shift = Qt::ShiftModifier;
constexpr auto Keypad = Qt::KeypadModifier;

// Qt reports a letter of another script by its capital's code point.
constexpr int CyrillicU = 0x0423;    // on the E key of a Russian layout
constexpr int CyrillicZhe = 0x0416;  // on the semicolon key of a Russian layout
// Also reported as a capital's code point, matching the lower-case text its row sends.
constexpr int GreekEpsilon = 0x0395;

// What Qt hands a window for each key, and what the screen's key handler then sees.
const KeyCase Keys[] = {
    {"Left", Qt::Key_Left, 113, None, "", KeyDown{37, 0}},
    {"Up", Qt::Key_Up, 111, None, "", KeyDown{38, 0}},
    {"Right", Qt::Key_Right, 114, None, "", KeyDown{39, 0}},
    {"Down", Qt::Key_Down, 116, None, "", KeyDown{40, 0}},
    {"KeypadUpWithNumLockOff", Qt::Key_Up, 80, Keypad, "", KeyDown{38, 0}},
    {"KeypadLeftWithNumLockOff", Qt::Key_Left, 83, Keypad, "", KeyDown{37, 0}},
    {"HeldRightRepeats", Qt::Key_Right, 114, None, "", KeyDown{39, 0}, true},
    {"LowerCaseE", Qt::Key_E, 26, None, "e", KeyDown{69, 0}},
    {"UpperCaseEWithShift", Qt::Key_E, 26, Shift, "E", KeyDown{69, 1}},
    {"UpperCaseEWithCapsLock", Qt::Key_E, 26, None, "E", KeyDown{69, 0}},
    {"LowerCaseEWithShiftAndCapsLock", Qt::Key_E, 26, Shift, "e", KeyDown{69, 1}},
    {"LetterA", Qt::Key_A, 38, None, "a", KeyDown{65, 0}},
    {"LetterZ", Qt::Key_Z, 52, None, "z", KeyDown{90, 0}},
    {"Digit0", Qt::Key_0, 19, None, "0", KeyDown{48, 0}},
    {"Digit9", Qt::Key_9, 18, None, "9", KeyDown{57, 0}},
    {"KeypadDigit0", Qt::Key_0, 90, Keypad, "0", KeyDown{96, 0}},
    {"KeypadDigit9", Qt::Key_9, 81, Keypad, "9", KeyDown{105, 0}},
    {"Space", Qt::Key_Space, 65, None, " ", KeyDown{32, 0}},
    {"Return", Qt::Key_Return, 36, None, "\r", KeyDown{13, 0}},
    {"KeypadEnter", Qt::Key_Enter, 104, Keypad, "\r", KeyDown{13, 0}},
    {"Escape", Qt::Key_Escape, 9, None, "\x1b", KeyDown{27, 0}},
    {"Tab", Qt::Key_Tab, 23, None, "\t", KeyDown{9, 0}},
    {"ShiftTab", Qt::Key_Backtab, 23, Shift, "", KeyDown{9, 1}},
    {"Backspace", Qt::Key_Backspace, 22, None, "\b", KeyDown{8, 0}},
    // X11 reports the modifiers held before the press; Qt adds the pressed key's own.
    {"ShiftItself", Qt::Key_Shift, 50, None, "", KeyDown{16, 1}},
    {"ControlItself", Qt::Key_Control, 37, None, "", KeyDown{17, 2}},
    {"AltItself", Qt::Key_Alt, 64, None, "", KeyDown{18, 4}},
    {"PageUp", Qt::Key_PageUp, 112, None, "", KeyDown{33, 0}},
    {"PageDown", Qt::Key_PageDown, 117, None, "", KeyDown{34, 0}},
    {"End", Qt::Key_End, 115, None, "", KeyDown{35, 0}},
    {"Home", Qt::Key_Home, 110, None, "", KeyDown{36, 0}},
    {"Insert", Qt::Key_Insert, 118, None, "", KeyDown{45, 0}},
    {"Delete", Qt::Key_Delete, 119, None, "", KeyDown{46, 0}},
    {"F1", Qt::Key_F1, 67, None, "", KeyDown{112, 0}},
    {"F12", Qt::Key_F12, 96, None, "", KeyDown{123, 0}},
    {"CtrlAltShiftLeft", Qt::Key_Left, 113, Qt::ControlModifier | Qt::AltModifier | Shift, "",
     KeyDown{37, 7}},
    // Other layouts: Latin letters give the letter shown, other scripts the US letter at that
    // place, the digit row its digits whatever it prints.
    {"RussianEKey", CyrillicU, 26, None, "\u0443", KeyDown{69, 0}},
    {"RussianEKeyWithShift", CyrillicU, 26, Shift, "\u0423", KeyDown{69, 1}},
    {"GreekEKey", GreekEpsilon, 26, None, "\u03b5", KeyDown{69, 0}},
    {"AzertyKeyLabelledA", Qt::Key_A, 24, None, "a", KeyDown{65, 0}},
    {"AzertyKeyLabelledQ", Qt::Key_Q, 38, None, "q", KeyDown{81, 0}},
    {"AzertyDigitOneShowingAmpersand", Qt::Key_Ampersand, 10, None, "&", KeyDown{49, 0}},
    {"AzertyDigitTwoShowingEAcute", Qt::Key_Eacute, 11, None, "\u00e9", KeyDown{50, 0}},
    {"ShiftedDigitOneShowingExclamationMark", Qt::Key_Exclam, 10, Shift, "!", KeyDown{49, 1}},
    {"AzertyCommaOnTheUsMKeyIsUnknown", Qt::Key_Comma, 58, None, ",", std::nullopt},
    {"RussianLetterOffTheUsLettersIsUnknown", CyrillicZhe, 47, None, "\u0436", std::nullopt},
    {"ExclamationMarkWithoutAPlaceIsUnknown", Qt::Key_Exclam, 0, Shift, "!", std::nullopt},
    {"F13IsUnknown", Qt::Key_F13, 191, None, "", std::nullopt},
    {"CapsLockIsUnknown", Qt::Key_CapsLock, 66, None, "", std::nullopt},
    {"MenuIsUnknown", Qt::Key_Menu, 135, None, "", std::nullopt},
    {"UnknownKey", Qt::Key_unknown, 0, None, "", std::nullopt},
};

// Parameterised over the Keys table.
class KeyDelivery : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyDelivery, ReachesTheScreensKeyHandlerAsItsVirtualKeyCode) {
    const KeyCase& key = GetParam();
    platform::QtHost host;
    // Client area 3000 by 2000 twips, centred on a black back colour.
    Screen screen("Level", "Level", 3000, 2000, 0, Placement::Centred);
    std::vector<KeyDown> seen;
    // seen is captured by reference; sendEvent is synchronous, so every call has been recorded
    // before the check.
    screen.onKeyDown = [&](std::int16_t code, std::int16_t shift) {
        seen.push_back({code, shift});
    };
    host.load(screen);
    host.show(screen);

    // The native virtual key and native modifiers are left zero, so only the scan code tells where
    // the key lies. The same "!" with Shift gives 49 on scan code 10 but nothing on scan code 0.
    QKeyEvent press(QEvent::KeyPress, key.key, key.modifiers, key.scanCode, 0, 0,
                    QString::fromUtf8(key.text), key.autoRepeat);
    QApplication::sendEvent(host.window(screen), &press);

    // Zero or one expected call, built from the optional.
    std::vector<KeyDown> expected;
    if (key.expected) {
        expected.push_back(*key.expected);
    }
    // Comparing the whole vectors also fails on a repeated or extra call.
    EXPECT_EQ(seen, expected);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyDelivery, ::testing::ValuesIn(Keys),
                         [](const auto& info) { return std::string(info.param.name); });

// A screen with no key handler, like the start menu, leaves keys to whoever wants them.
TEST(KeyDelivery, PassesKeysOnWhereTheScreenHasNoKeyHandler) {
    // No onKeyDown is set on this screen.
    platform::QtHost host;
    Screen screen("Menu", "Menu", 3000, 2000, 0, Placement::ChosenByWindowManager);
    host.load(screen);
    host.show(screen);

    // A QEvent starts out accepted, so the check below passes only if the window ignores the
    // press.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(host.window(screen), &press);

    EXPECT_FALSE(press.isAccepted());
}

}  // namespace
