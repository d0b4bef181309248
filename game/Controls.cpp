/*
 * Sets the shared MoveX and MoveY from the arrow keys and quits the level on E. Each arrow puts a
 * 150-twip step on one axis and zero on the other. Quitting shows a box, then unloads the screen.
 */
#include "game/LevelScreen.h"

namespace game {

namespace {

constexpr std::int16_t KeyLeft = 37;
constexpr std::int16_t KeyUp = 38;
constexpr std::int16_t KeyRight = 39;
constexpr std::int16_t KeyDown = 40;
constexpr std::int16_t KeyE = 69;
constexpr std::int16_t Step = 150;

}  // namespace

// Other key codes change nothing, and shift is not read.
void LevelScreen::HandleLevelKey(std::int16_t keyCode, std::int16_t /*shift*/) {
    Module1& m = state();
    if (keyCode == KeyUp) {
        m.MoveX = 0;
        m.MoveY = -Step;
    }
    if (keyCode == KeyDown) {
        m.MoveX = 0;
        m.MoveY = Step;
    }
    if (keyCode == KeyLeft) {
        m.MoveX = -Step;
        m.MoveY = 0;
    }
    if (keyCode == KeyRight) {
        m.MoveX = Step;
        m.MoveY = 0;
    }
    if (keyCode == KeyE) {
        QuitLevel();
    }
}

void LevelScreen::QuitLevel() {
    host().messageBox("Quitter", platform::IconStyle::Exclamation, "Quiiter");
    host().unload(screen_);
}

}  // namespace game
