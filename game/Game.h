#pragma once

#include <array>
#include <memory>

#include "game/LevelDefinition.h"
#include "game/LevelScreen.h"
#include "game/Module1.h"
#include "platform/Host.h"

namespace game {

// The level screens of one run of the program and the state they share.
class Game {
  public:
    explicit Game(platform::Host& host);

    platform::Host& host() { return host_; }
    Module1& state() { return state_; }

    // Builds the level's screen and runs its greeting; a screen is loaded at most once a run.
    LevelScreen& load(LevelId id);
    // The level's screen if it has been loaded, else null.
    LevelScreen* level(LevelId id);

  private:
    platform::Host& host_;
    Module1 state_;
    std::array<std::unique_ptr<LevelScreen>, AllLevels.size()> levels_;
};

// The unload handler of every screen: the program ends at once.
[[noreturn]] void EndProgram(platform::Host& host);

}  // namespace game
