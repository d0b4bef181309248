// A painted level shows the snake, the bonus and the walls in the colours that the collision
// tests look for, as the player sees them on screen.
#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/Game.h"
#include "platform/qt/Painting.h"
#include "platform/qt/QtHost.h"
#include "tests/qt/ModalBoxes.h"

namespace {

constexpr double TwipsPerPixel = 15;  // 96 DPI

// The colour keys as the game's rules write them, in 0x00BBGGRR order, with the red, green and
// blue that the player sees for each.
struct KeyColour {
    const char* what;
    const char* element;
    platform::Colour key;
    int red;
    int green;
    int blue;
};

const KeyColour KeyColours[]{
    {"head", "Snake(45)", 0x0000FF, 255, 0, 0},
    {"neck", "Snake(43)", 0x1CEFF4, 0xF4, 0xEF, 0x1C},
    {"body", "Snake(41)", 0x00FFFF, 255, 255, 0},
    {"bonus", "Bounus", 0xFF0000, 0, 0, 255},
    {"top wall", "WallX(1)", 0x800080, 128, 0, 128},
};

// The pixel that shows an element's centre.
QPoint centrePixel(const platform::Element& e) {
    return {static_cast<int>(std::floor((e.Left + e.Width / 2) / TwipsPerPixel)),
            static_cast<int>(std::floor((e.Top + e.Height / 2) / TwipsPerPixel))};
}

class KeyColoursPainted : public ::testing::TestWithParam<game::LevelId> {};

TEST_P(KeyColoursPainted, HeadNeckBodyBonusAndWallShowTheirKeysRedGreenAndBlue) {
    platform::QtHost host;
    game::Game game(host);
    qttest::BoxCloser closer;  // answers the greeting
    game::LevelScreen& level = game.load(GetParam());

    // The snake eats a bonus under its head and grows its first body segment, Snake(41).
    platform::Element& head = level.snake(game::LevelScreen::Head);
    platform::Element& bonus = level.bonus();
    bonus.Left = head.Left + 60;
    bonus.Top = head.Top + 60;
    level.AddBounus();
    ASSERT_TRUE(level.snake(41).Visible);
    // Back to where the level starts it, clear of the snake.
    bonus.Left = level.definition().bonus.Left;
    bonus.Top = level.definition().bonus.Top;

    const QImage painted = platform::renderScreen(level.screen(), TwipsPerPixel);
    for (const KeyColour& expected : KeyColours) {
        SCOPED_TRACE(expected.what);
        const QPoint pixel = centrePixel(level.screen().element(expected.element));
        const QColor shown = painted.pixelColor(pixel);
        EXPECT_EQ(shown.red(), expected.red);
        EXPECT_EQ(shown.green(), expected.green);
        EXPECT_EQ(shown.blue(), expected.blue);
        EXPECT_EQ(platform::pixelColour(painted, pixel.x(), pixel.y()), expected.key);
    }
}

INSTANTIATE_TEST_SUITE_P(AllLevels, KeyColoursPainted, ::testing::ValuesIn(game::AllLevels),
                         [](const auto& info) {
                             return std::string(game::definitionOf(info.param).name);
                         });

}  // namespace
