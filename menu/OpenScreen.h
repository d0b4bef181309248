#pragma once

#include "game/Game.h"
#include "platform/Host.h"
#include "platform/Screen.h"

namespace menu {

// The start menu: the two Play entries, the level password box, the rules and the exit.
class OpenScreen {
  public:
    explicit OpenScreen(game::Game& game);

    platform::Screen& screen() { return screen_; }

  private:
    void ClearPasswordBox();
    void OpenLevel1();
    void OpenBasicLevel();
    void ShowInfo();
    void ExitMenu();
    void CheckLevelPassword();

    // Loads the level (its greeting shows over the menu), shows it and hides the menu.
    game::LevelScreen& openLevel(game::LevelId id);
    platform::Host& host() { return game_.host(); }

    game::Game& game_;
    platform::Screen screen_;
    platform::ElementId password_ = 0;
};

}  // namespace menu
