#include <limits>
#include <string>

#include "game/Game.h"
#include "game/LevelScreen.h"

namespace game {

void LevelScreen::ShowTimePlayed() {
    Module1& m = state();
    screen_[timeCount_].Caption = "Time Played = " + std::to_string(m.TimePlayed);
    // After about nine hours the 16-bit count stops at its largest value rather than wrap.
    if (m.TimePlayed < std::numeric_limits<std::int16_t>::max()) {
        ++m.TimePlayed;
    }
}

void LevelScreen::GoToNextLevel() {
    LevelScreen& next = game_.load(level_.next->id);
    host().show(next.screen());
    host().hide(screen_);
}

}  // namespace game
