/*
 * Builds the start menu and wires its clicks: the two Play labels open a level through openLevel,
 * Enter checks the typed password, Info shows the rules box and Exit unloads the menu, whose
 * unload handler runs game::EndProgram. Elements are added front to back, so the password box is
 * front-most and the logo picture, added last, lies behind every label.
 */
#include "menu/OpenScreen.h"

#include <string>

#include "platform/Elements.h"

namespace menu {

namespace {

constexpr platform::Colour Green = 0x00FF00;
// In the 0x00BBGGRR order only the low byte is set here, so this is pure red; Green sets only the
// middle byte.
constexpr platform::Colour Red = 0x0000FF;

}  // namespace

OpenScreen::OpenScreen(game::Game& game)
    : game_(game),
      screen_("OpenScreen", "Brellmoor Snake Menu", 7815, 4350, 0x000000,
              platform::Placement::ChosenByWindowManager) {
    screen_.onUnload = [this] { game::EndProgram(host()); };

    auto box =
        platform::makeTextBox("LVLpassword", {240, 3120, 2415, 375}, "Enter Level Password Here");
    // Clicking the box empties it, so the prompt text is gone before the player types and the
    // Enter check compares only what was typed.
    box.onClick = [this] { ClearPasswordBox(); };
    password_ = screen_.add(std::move(box));

    // A null handler leaves onClick empty, so that label does nothing when clicked.
    const auto add = [this](platform::Element e, void (OpenScreen::*handler)()) {
        if (handler) {
            e.onClick = [this, handler] { (this->*handler)(); };
        }
        screen_.add(std::move(e));
    };
    add(platform::makeLabel("PassworsLabel", {240, 2760, 1455, 255}, "Level Password", 9.75f,
                            Green),
        nullptr);
    add(platform::makeLabel("LevelPassword", {240, 3600, 975, 375}, "Enter", 15.75f, Green),
        &OpenScreen::CheckLevelPassword);
    add(platform::makeLabel("PlayQv", {360, 360, 3015, 375}, "Play Quorvane", 15.75f, Green),
        &OpenScreen::OpenLevel1);
    add(platform::makeLabel("SnakeLogo", {3600, 960, 1695, 615}, "Snake", 27.75f, Red), nullptr);
    add(platform::makeLabel("Info", {360, 1320, 735, 375}, "Info", 15.75f, Green),
        &OpenScreen::ShowInfo);
    add(platform::makeLabel("Exit", {360, 1800, 855, 375}, "Exit", 15.75f, Green),
        &OpenScreen::ExitMenu);
    add(platform::makeLabel("PlayBasic", {360, 840, 2655, 375}, "Play Basic Snake", 15.75f, Green),
        &OpenScreen::OpenBasicLevel);

    screen_.add(platform::makePicture("Logo", {360, -480, 8640, 6600}, "logo"));
}

game::LevelScreen& OpenScreen::openLevel(game::LevelId id) {
    game::LevelScreen& level = game_.load(id);
    host().show(level.screen());
    host().hide(screen_);
    return level;
}

void OpenScreen::ClearPasswordBox() {
    screen_[password_].Text.clear();
}

void OpenScreen::OpenLevel1() {
    openLevel(game::LevelId::Level1);
}

void OpenScreen::OpenBasicLevel() {
    openLevel(game::LevelId::LevelBasic);
}

void OpenScreen::ShowInfo() {
    host().messageBox(
        "Use The Arrow Keys To Move. Get The Blue Bounus's. Get The Specified Amount To Win. "
        "Programed By Tobrenly",
        platform::IconStyle::Information, "Info");
}

void OpenScreen::ExitMenu() {
    host().unload(screen_);
}

}  // namespace menu
