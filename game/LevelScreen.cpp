/*
 * Builds one level's screen from its LevelDefinition: a 1000 ms clock timer, a 40 ms game-speed
 * timer, load, unload and key handlers, then labels, the 46 snake segments and the field's shapes.
 * Collisions are found by reading colours off the screen, so each element's colour and its place
 * in the add order matter. An element added earlier lies over those added later, so the
 * background, added last, lies under all.
 */
#include "game/LevelScreen.h"

#include <string>

#include "game/ColourKeys.h"
#include "game/Game.h"
#include "platform/Elements.h"

namespace game {

namespace {

constexpr int ClientWidth = 12690;
constexpr float SegmentSide = 255;
constexpr float BonusSide = 135;
constexpr float FieldWidth = 5895;
constexpr float FieldHeight = 4335;
constexpr float WallThickness = 135;
constexpr float SmallFont = 14.25f;
constexpr float LargeFont = 15.75f;

std::string segmentName(int index) {
    return "Snake(" + std::to_string(index) + ")";
}

// Where Snake(index) starts: up the left column, along the bottom row, then the level's own end.
Point startPlace(const LevelDefinition& level, int index) {
    // Snake(0) to Snake(14) run down the left column 240 apart, from 600 to 3960. Snake(15) to
    // Snake(35) run along the row at 3960; for example, Snake(20) is at 1680, 3960.
    if (index <= 14) {
        return {240, 600 + 240.0f * static_cast<float>(index)};
    }
    if (index <= 35) {
        return {240 + 240.0f * static_cast<float>(index - 14), 3960};
    }
    return (*level.chainEnd)[static_cast<std::size_t>(index - 36)];
}

// The head gets HeadColor, Snake(42) up to below the head NeckColor, the rest BodyColor. The
// head's own scan tests BodyColor, so its neck never counts as a hit.
platform::Colour segmentColour(int index) {
    if (index == LevelScreen::Head) {
        return HeadColor;
    }
    return index >= 42 ? NeckColor : BodyColor;
}

}  // namespace

LevelScreen::LevelScreen(Game& game, const LevelDefinition& level)
    : game_(game),
      level_(level),
      screen_(std::string(level.name), std::string(level.caption), ClientWidth, level.clientHeight,
              0x000000, platform::Placement::Centred) {
    build();
}

Module1& LevelScreen::state() {
    return game_.state();
}
platform::Host& LevelScreen::host() {
    return game_.host();
}

void LevelScreen::build() {
    // Each timer's index is taken just before it is added, so stopTimer can reach it by position
    // in timers().
    clockCount_ = screen_.timers().size();
    screen_.addTimer("ClockCount", 1000, [this] { ShowTimePlayed(); });
    gameSpeed_ = screen_.timers().size();
    screen_.addTimer("GameSpeed", 40, [this] { AdvanceSnake(); });

    screen_.onLoad = [this] { PrepareLevel(); };
    // Unloading any level screen ends the whole program.
    screen_.onUnload = [this] { EndProgram(host()); };
    screen_.onKeyDown = [this](std::int16_t keyCode, std::int16_t shift) {
        HandleLevelKey(keyCode, shift);
    };

    buildLabels();
    buildSnake();
    buildField();
}

void LevelScreen::buildLabels() {
    if (level_.info) {
        screen_.add(platform::makeLabel("Info", {level_.info->Left, level_.info->Top, 2295, 375},
                                        "*Press E To Exit", SmallFont, 0x00FF00));
    }
    if (level_.nextLevelPlace) {
        auto link = platform::makeLabel(
            "NextLevel",
            {level_.nextLevelPlace->Left, level_.nextLevelPlace->Top, level_.nextLevelWidth, 375},
            "Go To Next Level", LargeFont, 0xFF0000);
        link.Visible = false;
        link.onClick = [this] { GoToNextLevel(); };
        nextLevel_ = screen_.add(std::move(link));
    }
}

void LevelScreen::buildSnake() {
    const auto addSegment = [this](int index) {
        const Point place = startPlace(level_, index);
        auto segment = platform::makeSolid(
            segmentName(index), platform::ShapeKind::RoundedRectangle,
            {place.Left, place.Top, SegmentSide, SegmentSide}, segmentColour(index));
        // Only Snake(42) to Snake(45) start visible; growing copies visibility down one segment.
        segment.Visible = index >= 42;
        snake_[static_cast<std::size_t>(index)] = screen_.add(std::move(segment));
    };
    const auto addDownTo = [&](int from, int to) {
        for (int i = from; i >= to; --i) {
            addSegment(i);
        }
    };

    // With lowSegmentsInFront, Snake(0) and Snake(4) to Snake(1) go in before the labels, so they
    // lie over them.
    if (level_.lowSegmentsInFront) {
        addSegment(0);
        addDownTo(4, 1);
    }

    auto exit = platform::makeLabel("Exit", {11640, 3840, 975, 495}, "Exit", LargeFont, 0x0000FF);
    exit.onClick = [this] { QuitLevel(); };
    screen_.add(std::move(exit));
    timeCount_ = screen_.add(platform::makeLabel("TimeCount", {6120, 2040, 3495, 495},
                                                 "Time Played = 0", LargeFont, 0xFF0000));
    scoreCount_ = screen_.add(
        platform::makeLabel("ScoreCount", {6120, 1320, 1935, 495}, "Score=0", LargeFont, 0xFF0000));

    // Across both branches each segment is added once: 45–41, 25, 35–26, 0, 24 down to 1 (or to 5
    // when 1–4 are in), 36 and 40–37. That makes 46 in all.
    addDownTo(45, 41);
    addSegment(25);
    addDownTo(35, 26);
    if (!level_.lowSegmentsInFront) {
        addSegment(0);
    }
    addDownTo(24, level_.lowSegmentsInFront ? 5 : 1);
    addSegment(36);
    addDownTo(40, 37);
}

void LevelScreen::buildField() {
    using platform::ShapeKind;
    // The bonus comes first among the field's shapes, so it shows over the walls, obstacles and
    // background.
    bounus_ = screen_.add(platform::makeSolid(
        "Bounus", ShapeKind::RoundedRectangle,
        {level_.bonus.Left, level_.bonus.Top, BonusSide, BonusSide}, BonusColor));
    screen_.add(platform::makeSolid("WallX(1)", ShapeKind::Rectangle,
                                    {0, 0, FieldWidth, WallThickness}, WallColor));
    screen_.add(platform::makeSolid("WallX(0)", ShapeKind::Rectangle,
                                    {0, level_.bottomWallTop, FieldWidth, WallThickness},
                                    WallColor));
    screen_.add(platform::makeSolid("WallY(1)", ShapeKind::Rectangle,
                                    {0, 0, WallThickness, FieldHeight}, WallColor));
    screen_.add(platform::makeSolid("WallY(0)", ShapeKind::Rectangle,
                                    {5760, level_.rightWallTop, WallThickness, FieldHeight},
                                    WallColor));

    screen_.add(platform::makePicture("Logo", {6000, -1080, 6600, 5265}, "logo"));

    for (const Obstacle& obstacle : level_.obstacles) {
        screen_.add(platform::makeSolid("OP4(" + std::to_string(obstacle.index) + ")",
                                        ShapeKind::RoundedRectangle, obstacle.box, WallColor));
    }
    screen_.add(platform::makeShape("BackGround", ShapeKind::Rectangle,
                                    {0, 0, FieldWidth, FieldHeight}, level_.backgroundFill,
                                    level_.backgroundBorder));
}

// The greeting box comes first, then the snake is set heading up, -150 being one Up press.
void LevelScreen::PrepareLevel() {
    Module1& m = state();
    host().messageBox(level_.greeting, platform::IconStyle::None);
    m.MoveY = -150;
    // Only Level2 to Level4 clear MoveX and TimePlayed; the first two levels keep what the shared
    // state holds.
    if (level_.resetsMoveXAndTimePlayed) {
        m.MoveX = 0;
        m.TimePlayed = 0;
    }
    // Seeding from the time of day makes PlaceBonus's positions vary from run to run.
    host().randomize(host().secondsSinceMidnight());
}

void LevelScreen::stopTimer(std::size_t timer) {
    screen_.timers()[timer].Interval = 0;
}

// Appends the score, so a score of 7 gives "You Lost Your Score Was 7". It then unloads the
// screen, whose unload handler ends the program.
void LevelScreen::lose(std::string_view text) {
    host().messageBox(std::string(text) + std::to_string(state().Score), platform::IconStyle::Error,
                      "Game Over");
    host().unload(screen_);
}

}  // namespace game
