#include "menu/OpenScreen.h"

namespace menu {

// Each of the later levels opens on its own word, exactly as typed, with the score that the
// level before it is won at.
void OpenScreen::CheckLevelPassword() {
    for (const game::LevelId id :
         {game::LevelId::Level2, game::LevelId::Level3, game::LevelId::Level4}) {
        const game::LevelDefinition& level = game::definitionOf(id);
        if (screen_[password_].Text == level.password) {
            openLevel(id);
            game_.state().Score = game::definitionOf(game::previousLevel(id)).target;
        }
    }
}

}  // namespace menu
