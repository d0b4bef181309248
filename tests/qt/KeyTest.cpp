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

struct KeyDown {
    std::int16_t code;
    std::int16_t shift;
    bool operator==(const KeyDown&) const = default;
};

void PrintTo(const KeyDown& key, std::ostream* out) {
    *out << "{" << key.code << ", " << key.shift << "}";
}

struct KeyCase {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
    std::optional<KeyDown> expected;
    bool autoRepeat = false;
};

constexpr auto None = Qt::NoModifier;
constexpr auto Shift = Qt::ShiftModifier;
constexpr auto Keypad = Qt::KeypadModifier;

// What Qt hands a window for each key, and what the screen's key handler then sees.
const KeyCase Keys[] = {
    {"Left", Qt::Key_Left, None, "", KeyDown{37, 0}},
    {"Up", Qt::Key_Up, None, "", KeyDown{38, 0}},
    {"Right", Qt::Key_Right, None, "", KeyDown{39, 0}},
    {"Down", Qt::Key_Down, None, "", KeyDown{40, 0}},
    {"KeypadUpWithNumLockOff", Qt::Key_Up, Keypad, "", KeyDown{38, 0}},
    {"KeypadLeftWithNumLockOff", Qt::Key_Left, Keypad, "", KeyDown{37, 0}},
    {"HeldRightRepeats", Qt::Key_Right, None, "", KeyDown{39, 0}, true},
    {"LowerCaseE", Qt::Key_E, None, "e", KeyDown{69, 0}},
    {"UpperCaseEWithShift", Qt::Key_E, Shift, "E", KeyDown{69, 1}},
    {"UpperCaseEWithCapsLock", Qt::Key_E, None, "E", KeyDown{69, 0}},
    {"LowerCaseEWithShiftAndCapsLock", Qt::Key_E, Shift, "e", KeyDown{69, 1}},
    {"LetterA", Qt::Key_A, None, "a", KeyDown{65, 0}},
    {"LetterZ", Qt::Key_Z, None, "z", KeyDown{90, 0}},
    {"Digit0", Qt::Key_0, None, "0", KeyDown{48, 0}},
    {"Digit9", Qt::Key_9, None, "9", KeyDown{57, 0}},
    {"KeypadDigit0", Qt::Key_0, Keypad, "0", KeyDown{96, 0}},
    {"KeypadDigit9", Qt::Key_9, Keypad, "9", KeyDown{105, 0}},
    {"Space", Qt::Key_Space, None, " ", KeyDown{32, 0}},
    {"Return", Qt::Key_Return, None, "\r", KeyDown{13, 0}},
    {"KeypadEnter", Qt::Key_Enter, Keypad, "\r", KeyDown{13, 0}},
    {"Escape", Qt::Key_Escape, None, "\x1b", KeyDown{27, 0}},
    {"Tab", Qt::Key_Tab, None, "\t", KeyDown{9, 0}},
    {"ShiftTab", Qt::Key_Backtab, Shift, "", KeyDown{9, 1}},
    {"Backspace", Qt::Key_Backspace, None, "\b", KeyDown{8, 0}},
    // X11 reports the modifiers held before the press; Qt adds the pressed key's own.
    {"ShiftItself", Qt::Key_Shift, None, "", KeyDown{16, 1}},
    {"ControlItself", Qt::Key_Control, None, "", KeyDown{17, 2}},
    {"AltItself", Qt::Key_Alt, None, "", KeyDown{18, 4}},
    {"PageUp", Qt::Key_PageUp, None, "", KeyDown{33, 0}},
    {"PageDown", Qt::Key_PageDown, None, "", KeyDown{34, 0}},
    {"End", Qt::Key_End, None, "", KeyDown{35, 0}},
    {"Home", Qt::Key_Home, None, "", KeyDown{36, 0}},
    {"Insert", Qt::Key_Insert, None, "", KeyDown{45, 0}},
    {"Delete", Qt::Key_Delete, None, "", KeyDown{46, 0}},
    {"F1", Qt::Key_F1, None, "", KeyDown{112, 0}},
    {"F12", Qt::Key_F12, None, "", KeyDown{123, 0}},
    {"CtrlAltShiftLeft", Qt::Key_Left, Qt::ControlModifier | Qt::AltModifier | Shift, "",
     KeyDown{37, 7}},
    {"ExclamationMarkIsUnknown", Qt::Key_Exclam, Shift, "!", std::nullopt},
    {"F13IsUnknown", Qt::Key_F13, None, "", std::nullopt},
    {"CapsLockIsUnknown", Qt::Key_CapsLock, None, "", std::nullopt},
    {"MenuIsUnknown", Qt::Key_Menu, None, "", std::nullopt},
    {"UnknownKey", Qt::Key_unknown, None, "", std::nullopt},
};

class KeyDelivery : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyDelivery, ReachesTheScreensKeyHandlerAsItsVirtualKeyCode) {
    const KeyCase& key = GetParam();
    platform::QtHost host;
    Screen screen("Level", "Level", 3000, 2000, 0, Placement::Centred);
    std::vector<KeyDown> seen;
    screen.onKeyDown = [&](std::int16_t code, std::int16_t shift) {
        seen.push_back({code, shift});
    };
    host.load(screen);
    host.show(screen);

    QKeyEvent press(QEvent::KeyPress, key.key, key.modifiers, QString::fromLatin1(key.text),
                    key.autoRepeat);
    QApplication::sendEvent(host.window(screen), &press);

    std::vector<KeyDown> expected;
    if (key.expected) {
        expected.push_back(*key.expected);
    }
    EXPECT_EQ(seen, expected);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyDelivery, ::testing::ValuesIn(Keys),
                         [](const auto& info) { return std::string(info.param.name); });

// A screen with no key handler, like the start menu, leaves keys to whoever wants them.
TEST(KeyDelivery, PassesKeysOnWhereTheScreenHasNoKeyHandler) {
    platform::QtHost host;
    Screen screen("Menu", "Menu", 3000, 2000, 0, Placement::ChosenByWindowManager);
    host.load(screen);
    host.show(screen);

    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(host.window(screen), &press);

    EXPECT_FALSE(press.isAccepted());
}

}  // namespace
