/*
 * Holds at most one screen per level, in a slot indexed by the LevelId's value. load builds a
 * screen and passes it to the host only on its first request.
 */
#include "game/Game.h"

namespace game {

Game::Game(platform::Host& host) : host_(host) {}

LevelScreen& Game::load(LevelId id) {
    auto& slot = levels_[static_cast<std::size_t>(id)];
    if (!slot) {
        slot = std::make_unique<LevelScreen>(*this, definitionOf(id));
        host_.load(slot->screen());
    }
    return *slot;
}

LevelScreen* Game::level(LevelId id) {
    return levels_[static_cast<std::size_t>(id)].get();
}

void EndProgram(platform::Host& host) {
    host.endProgram();
}

}  // namespace game
