#pragma once

#include "game/Game.h"
#include "menu/OpenScreen.h"
#include "platform/Host.h"

namespace menu {

// One run of the game: the level screens, their shared state and the start menu.
class Program {
  public:
    explicit Program(platform::Host& host);

    // Loads and shows the start menu; everything after happens in handlers.
    void start();

    game::Game& game() { return game_; }
    OpenScreen& menu() { return menu_; }

  private:
    platform::Host& host_;
    game::Game game_;
    OpenScreen menu_;
};

}  // namespace menu
