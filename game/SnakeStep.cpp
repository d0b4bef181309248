#include <string>

#include "game/Game.h"
#include "game/LevelScreen.h"

namespace game {

namespace {

// The head stays in play while its place lies within these bounds, bounds included.
constexpr float RightBound = 5520;
constexpr float LeftBound = 120;
constexpr float TopBound = 120;
constexpr float BottomBound = 3960;

}  // namespace

void LevelScreen::AdvanceSnake() {
    Module1& m = state();
    platform::Element& head = snake(Head);
    head.Left = head.Left + m.MoveX;
    head.Top = head.Top + m.MoveY;

    // Every segment takes the place of the next one up the chain; Snake(44) lands under the head.
    for (m.BodyIndex = 0; m.BodyIndex <= 44; ++m.BodyIndex) {
        platform::Element& segment = snake(m.BodyIndex);
        const platform::Element& ahead = snake(m.BodyIndex + 1);
        segment.Left = ahead.Left;
        segment.Top = ahead.Top;
    }

    if (head.Left > RightBound || head.Left < LeftBound || head.Top < TopBound ||
        head.Top > BottomBound) {
        stopTimer(gameSpeed_);
        lose("You Lost!!! Your Score Was ");
        return;
    }

    AddBounus();

    screen_[scoreCount_].Caption = "Score = " + std::to_string(m.Score);
    if (m.Score >= level_.target) {
        runWinSteps();
    }
}

void LevelScreen::runWinSteps() {
    stopTimer(clockCount_);
    stopTimer(gameSpeed_);
    if (level_.link == LinkShown::BeforeWinBox) {
        screen_[*nextLevel_].Visible = true;
    }
    host().messageBox(winText(level_), platform::IconStyle::Exclamation, "You Win");
    if (level_.link == LinkShown::AfterWinBox) {
        screen_[*nextLevel_].Visible = true;
    }
}

}  // namespace game
