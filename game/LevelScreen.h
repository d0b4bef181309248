#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "game/LevelDefinition.h"
#include "game/Module1.h"
#include "platform/Host.h"
#include "platform/Screen.h"

namespace game {

class Game;

// One level screen: the walled field with the snake, the bonus and the labels, its two timers
// and its handlers. All five level screens are this one make-up built from their definitions.
class LevelScreen {
  public:
    static constexpr int SegmentCount = 46;
    static constexpr int Head = 45;

    LevelScreen(Game& game, const LevelDefinition& level);

    platform::Screen& screen() { return screen_; }
    const platform::Screen& screen() const { return screen_; }
    const LevelDefinition& definition() const { return level_; }

    platform::Element& snake(int index) { return screen_[snake_[index]]; }
    platform::Element& bonus() { return screen_[bounus_]; }

    // Called by the game tick once the snake has moved: bonus, growth, score and collisions.
    void AddBounus();

  private:
    void build();
    void buildLabels();
    void buildSnake();
    void buildField();

    void PrepareLevel();
    void AdvanceSnake();
    void runWinSteps();
    void PlaceBonus();
    void growByOneSegment();
    void HandleLevelKey(std::int16_t keyCode, std::int16_t shift);
    void QuitLevel();
    void ShowTimePlayed();
    void GoToNextLevel();

    // Shows the loss box and unloads the screen, which ends the program.
    void lose(std::string_view text);
    void stopTimer(std::size_t timer);
    Module1& state();
    platform::Host& host();

    Game& game_;
    const LevelDefinition& level_;
    platform::Screen screen_;
    std::array<platform::ElementId, SegmentCount> snake_{};
    platform::ElementId bounus_ = 0;
    platform::ElementId scoreCount_ = 0;
    platform::ElementId timeCount_ = 0;
    std::optional<platform::ElementId> nextLevel_;
    std::size_t clockCount_ = 0;
    std::size_t gameSpeed_ = 0;
};

}  // namespace game
