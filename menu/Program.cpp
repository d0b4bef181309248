/*
 * Builds the game, then its menu; start loads and shows the menu.
 */
#include "menu/Program.h"

namespace menu {

Program::Program(platform::Host& host) : host_(host), game_(host), menu_(game_) {}

void Program::start() {
    host_.load(menu_.screen());
    host_.show(menu_.screen());
}

}  // namespace menu
