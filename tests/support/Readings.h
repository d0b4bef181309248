#pragma once

#include <string>

#include "game/LevelScreen.h"
#include "tests/support/Places.h"

// What a player reads off a level screen.
namespace scripted {

inline Place headOf(game::LevelScreen& level) {
    return placeOf(level.snake(game::LevelScreen::Head));
}

inline const std::string& scoreLabel(game::LevelScreen& level) {
    return level.screen().element("ScoreCount").Caption;
}

inline const std::string& clockLabel(game::LevelScreen& level) {
    return level.screen().element("TimeCount").Caption;
}

}  // namespace scripted
