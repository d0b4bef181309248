/*
 * Checks what each level screen holds right after its load: window settings, timers, greeting box,
 * field shapes, labels, logo, the snake's 46 segments, the order the elements are stored in, and
 * the colours seen at chosen points. One LevelLook per level sits in the Levels table. Helper
 * functions expand it into full expected lists of places, colours, shapes, labels and element
 * names, and the parameterised LevelMakeUp tests check those lists against the loaded screen
 * element by element. ColourReadBack then stacks pairs of elements on one point and reads the
 * colour back, first with the front element shown and then with it hidden.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "game/ColourKeys.h"
#include "tests/support/CaseNames.h"
#include "tests/support/Places.h"
#include "tests/support/Session.h"

namespace {

using game::BodyColor;
using game::BonusColor;
using game::HeadColor;
using game::LevelId;
using game::NeckColor;
using game::WallColor;
using platform::Colour;
using platform::Element;
using platform::ElementKind;
using platform::ShapeKind;
using scripted::Place;
using scripted::PrintTo;
using scripted::Rect;
using scripted::rectOf;

// Builds segment names as the screen names its elements: 45 gives "Snake(45)".
std::string snakeName(int index) {
    return "Snake(" + std::to_string(index) + ")";
}

// An element name paired with its expected left, top, width and height.
struct NamedRect {
    std::string name;
    Rect box;
};

// What a level screen looks like when it has just been loaded.
struct LevelLook {
    LevelId id;
    std::string name;
    std::string caption;
    // The bottom wall sits 135 above this: 4455 gives 4320, and Level1's 4335 gives 4200.
    int clientHeight;
    Colour background;
    std::optional<Colour> backgroundBorder;  // where the screen sets one; else hidden anyway
    float bottomWallTop;
    // 0 runs the right wall from the top; 120 starts it lower, which the top wall still covers.
    float rightWallTop;
    Place bonus;
    std::vector<NamedRect> obstacles;  // front to back
    // Top-left of the "*Press E To Exit" label; empty where the level has no such label.
    std::optional<Place> info;
    // The hidden "Go To Next Level" label's box; empty on the levels without one.
    std::optional<Rect> nextLevel;
    std::string greeting;
    // Snake(36) to the head Snake(45); Snake(0) to Snake(35) lie the same on every level.
    std::array<Place, 10> chainEnd;
};

// The chain's end on LevelBasic: up the right column to the neck and the head.
//
//   H      5520,1800
//   44
//   43
//   42
//   41     5520,2760
//   ...
//   36     5520,3960
constexpr std::array<Place, 10> BasicChainEnd{{{5520, 3960},
                                               {5520, 3720},
                                               {5520, 3480},
                                               {5520, 3240},
                                               {5520, 3000},
                                               {5520, 2760},
                                               {5520, 2520},
                                               {5520, 2280},
                                               {5520, 2040},
                                               {5520, 1800}}};

// On Level1 the chain turns left above Snake(35), the neck right of the head:
//
//   H  44 43 42 41 40 39   top 3240, lefts 3600 to 5040
//                     38   5280,3240
//                     37
//                     36   5280,3720
//                     35   5280,3960 (the bottom row)
constexpr std::array<Place, 10> Level1ChainEnd{{{5280, 3720},
                                                {5280, 3480},
                                                {5280, 3240},
                                                {5040, 3240},
                                                {4800, 3240},
                                                {4560, 3240},
                                                {4320, 3240},
                                                {4080, 3240},
                                                {3840, 3240},
                                                {3600, 3240}}};

// On Level2 to Level4 the chain climbs the right column, then the neck lies right of the head:
//
//   H  44 43 42 41   top 2760, lefts 4560 to 5520
//               40
//               ...
//               36   5520,3960
constexpr std::array<Place, 10> LaterChainEnd{{{5520, 3960},
                                               {5520, 3720},
                                               {5520, 3480},
                                               {5520, 3240},
                                               {5520, 3000},
                                               {5520, 2760},
                                               {5280, 2760},
                                               {5040, 2760},
                                               {4800, 2760},
                                               {4560, 2760}}};

// One entry per level. Each test built from this table takes its name from .name.
const std::vector<LevelLook> Levels{
    {.id = LevelId::LevelBasic,
     .name = "LevelBasic",
     .caption = "Brellmoor Basic Snake",
     .clientHeight = 4455,
     .background = 0x404040,
     .backgroundBorder = std::nullopt,
     .bottomWallTop = 4320,
     .rightWallTop = 0,
     .bonus = {3240, 1800},
     .obstacles = {},
     .info = std::nullopt,
     .nextLevel = std::nullopt,
     .greeting = "Get Ready To Play. Get 42 To Win",
     .chainEnd = BasicChainEnd},
    {.id = LevelId::Level1,
     .name = "Level1",
     .caption = "Brellmoor Quorvane Level1",
     .clientHeight = 4335,
     .background = 0x00FF00,
     .backgroundBorder = std::nullopt,
     .bottomWallTop = 4200,
     .rightWallTop = 0,
     .bonus = {3240, 1800},
     .obstacles = {{"OP4(1)", {0, 0, 1935, 1575}},
                   {"OP4(3)", {0, 3000, 1575, 1335}},
                   {"OP4(2)", {4320, 3000, 1575, 1335}},
                   {"OP4(0)", {4320, 0, 1575, 1335}}},
     .info = Place{6120, 3480},
     .nextLevel = Rect{6120, 2760, 2775, 375},
     .greeting = "Level1. Get Ready To Play. Get 30 To Win",
     .chainEnd = Level1ChainEnd},
    {.id = LevelId::Level2,
     .name = "Level2",
     .caption = "Brellmoor Quorvane Level2",
     .clientHeight = 4455,
     .background = 0xFF80FF,
     .backgroundBorder = 0x000000,
     .bottomWallTop = 4320,
     .rightWallTop = 120,
     .bonus = {2880, 720},
     .obstacles = {{"OP4(0)", {2160, 1560, 1575, 1335}}, {"OP4(1)", {0, 0, 1575, 1335}}},
     .info = Place{6120, 3480},
     .nextLevel = Rect{6120, 2760, 2655, 375},
     .greeting = "Level2. Get Ready To Play. Get 60 To Win",
     .chainEnd = LaterChainEnd},
    {.id = LevelId::Level3,
     .name = "Level3",
     .caption = "Brellmoor Quorvane Level3",
     .clientHeight = 4455,
     .background = 0x000040,
     .backgroundBorder = std::nullopt,
     .bottomWallTop = 4320,
     .rightWallTop = 120,
     .bonus = {4560, 480},
     .obstacles = {{"OP4(0)", {0, 0, 3735, 2535}}},
     .info = Place{6120, 3480},
     .nextLevel = Rect{6120, 2880, 2655, 375},
     .greeting = "Level3. Get Ready To Play. Get 90 To Win",
     .chainEnd = LaterChainEnd},
    {.id = LevelId::Level4,
     .name = "Level4",
     .caption = "Brellmoor Quorvane Level4",
     .clientHeight = 4455,
     .background = 0x400000,
     .backgroundBorder = std::nullopt,
     .bottomWallTop = 4320,
     .rightWallTop = 120,
     .bonus = {4440, 360},
     // OP4(1) reaches below the client area's bottom edge at 4455.
     .obstacles = {{"OP4(0)", {1920, 0, 2295, 1575}},
                   {"OP4(1)", {1920, 2640, 2535, 1935}},
                   {"OP4(2)", {0, 0, 2055, 855}}},
     .info = Place{6120, 2760},
     .nextLevel = std::nullopt,
     .greeting = "Level4. Get Ready To Play. Get 120 To Win",
     .chainEnd = LaterChainEnd},
};

// Segments 0 to 14 climb the left column in 240 steps from top 600, so index 14 sits at 240, 3960,
// the corner where the bottom row starts. Indexes 15 to 35 run right along that row, so index 35
// sits at 240 + 240 × 21 = 5280. The last ten come from the level's chainEnd, at index − 36.
Place startPlace(const LevelLook& level, int index) {
    if (index <= 14) {  // up the field's left column
        return {240, 600 + 240.0f * static_cast<float>(index)};
    }
    if (index <= 35) {  // along the bottom row
        return {240 + 240.0f * static_cast<float>(index - 14), 3960};
    }
    return level.chainEnd[static_cast<std::size_t>(index - 36)];
}

// Snake(45) is the head, Snake(42) to Snake(44) the neck, and every lower index is body.
Colour segmentColour(int index) {
    if (index == 45) {
        return HeadColor;
    }
    return index >= 42 ? NeckColor : BodyColor;
}

struct ShapeLook {
    std::string name;
    ShapeKind kind;
    Rect box;
    Colour fill;
    // Checked only where set, so a shape whose border the screen leaves alone is not held to one.
    std::optional<Colour> border;
};

// The bonus is a 135 square at the level's bonus place. All four walls are 135 thick, and the
// right wall's left, 5760, is the field's 5895 width minus 135. Obstacles follow in the table's
// order and BackGround comes last, matching the drawing order.
std::vector<ShapeLook> fieldShapesOf(const LevelLook& level) {
    std::vector<ShapeLook> shapes{
        {"Bounus",
         ShapeKind::RoundedRectangle,
         {level.bonus.Left, level.bonus.Top, 135, 135},
         BonusColor,
         BonusColor},
        {"WallX(1)", ShapeKind::Rectangle, {0, 0, 5895, 135}, WallColor, WallColor},
        {"WallX(0)",
         ShapeKind::Rectangle,
         {0, level.bottomWallTop, 5895, 135},
         WallColor,
         WallColor},
        {"WallY(1)", ShapeKind::Rectangle, {0, 0, 135, 4335}, WallColor, WallColor},
        {"WallY(0)",
         ShapeKind::Rectangle,
         {5760, level.rightWallTop, 135, 4335},
         WallColor,
         WallColor},
    };
    for (const NamedRect& obstacle : level.obstacles) {
        shapes.push_back(
            {obstacle.name, ShapeKind::RoundedRectangle, obstacle.box, WallColor, WallColor});
    }
    shapes.push_back({"BackGround",
                      ShapeKind::Rectangle,
                      {0, 0, 5895, 4335},
                      level.background,
                      level.backgroundBorder});
    return shapes;
}

// visible is the label's expected Visible flag at load.
struct LabelLook {
    std::string name;
    Rect box;
    Colour colour;
    std::string caption;
    float fontSize;
    bool visible;
};

// Exit, TimeCount and ScoreCount appear on every level. Info is added only where the level sets
// it, and NextLevel starts hidden until a win.
std::vector<LabelLook> labelsOf(const LevelLook& level) {
    std::vector<LabelLook> labels{
        {"Exit", {11640, 3840, 975, 495}, 0x0000FF, "Exit", 15.75f, true},
        {"TimeCount", {6120, 2040, 3495, 495}, 0xFF0000, "Time Played = 0", 15.75f, true},
        {"ScoreCount", {6120, 1320, 1935, 495}, 0xFF0000, "Score=0", 15.75f, true},
    };
    if (level.info) {
        labels.push_back({"Info",
                          {level.info->Left, level.info->Top, 2295, 375},
                          0x00FF00,
                          "*Press E To Exit",
                          14.25f,
                          true});
    }
    if (level.nextLevel) {
        labels.push_back(
            {"NextLevel", *level.nextLevel, 0xFF0000, "Go To Next Level", 15.75f, false});
    }
    return labels;
}

// The drawing order, first in front, step by step.
std::vector<std::string> frontToBack(const LevelLook& level) {
    // Level1 alone draws Snake(0) and Snake(4) down to Snake(1) in front of Exit; the other levels
    // put Snake(0) after Snake(26) instead.
    const bool level1 = level.id == LevelId::Level1;
    std::vector<std::string> names;
    // Adds names from from down to to, both included; a from below to adds nothing.
    const auto segmentsDown = [&](int from, int to) {
        for (int i = from; i >= to; --i) {
            names.push_back(snakeName(i));
        }
    };
    if (level.info) {
        names.push_back("Info");
    }
    if (level.nextLevel) {
        names.push_back("NextLevel");
    }
    if (level1) {
        names.push_back(snakeName(0));
        segmentsDown(4, 1);
    }
    names.insert(names.end(), {"Exit", "TimeCount", "ScoreCount"});
    // After the labels come the head and the top of the body, Snake(45) down to Snake(41), then
    // Snake(25) ahead of Snake(35) to Snake(26).
    segmentsDown(45, 41);
    names.push_back(snakeName(25));
    segmentsDown(35, 26);
    if (!level1) {
        names.push_back(snakeName(0));
    }
    // Level1 has already placed Snake(1) to Snake(4), so here it stops at Snake(5).
    segmentsDown(24, level1 ? 5 : 1);
    names.push_back(snakeName(36));
    segmentsDown(40, 37);
    // Logo sits behind the walls and in front of the obstacles and the background.
    names.insert(names.end(), {"Bounus", "WallX(1)", "WallX(0)", "WallY(1)", "WallY(0)", "Logo"});
    for (const NamedRect& obstacle : level.obstacles) {
        names.push_back(obstacle.name);
    }
    names.push_back("BackGround");
    return names;
}

class LevelMakeUp : public testing::TestWithParam<LevelLook> {
  protected:
    // Loads the parameter's level and returns its screen; each test gets a fresh session, so every
    // load starts from scratch.
    platform::Screen& open() { return session.openLevel(GetParam().id).screen(); }

    scripted::Session session;
};

TEST_P(LevelMakeUp, WindowHasTheLevelsCaptionClientAreaAndBlackBackOpenedCentred) {
    const platform::Screen& screen = open();
    EXPECT_EQ(screen.name(), GetParam().name);
    EXPECT_EQ(screen.caption(), GetParam().caption);
    // The client width is 12690 on every level; only the height differs.
    EXPECT_EQ(screen.clientWidth(), 12690);
    EXPECT_EQ(screen.clientHeight(), GetParam().clientHeight);
    EXPECT_EQ(screen.backColour(), 0x000000u);
    EXPECT_EQ(screen.placement(), platform::Placement::Centred);
}

TEST_P(LevelMakeUp, BothTimersRunFromTheLoad) {
    platform::Screen& screen = open();
    // ClockCount fires once for every 25 firings of GameSpeed, by the ratio of the two intervals.
    EXPECT_EQ(screen.timer("ClockCount").Interval, 1000);
    EXPECT_EQ(screen.timer("GameSpeed").Interval, 40);
}

// The greeting stands over the screen that loads the level; the level itself is not shown yet.
TEST_P(LevelMakeUp, GreetingNamesTheTargetBeforeTheLevelShows) {
    // The session is started first, so the greeting opens over OpenScreen, before the level screen
    // is shown.
    session.start();
    open();
    ASSERT_EQ(session.host.boxes().size(), 1u);
    const scripted::ShownBox& greeting = session.host.boxes().front();
    EXPECT_EQ(greeting.box.text, GetParam().greeting);
    EXPECT_EQ(greeting.box.icon, platform::IconStyle::None);
    EXPECT_EQ(greeting.box.title, "BrellmoorQuorvane");
    EXPECT_EQ(greeting.shownScreens, std::vector<std::string>{"OpenScreen"});
}

TEST_P(LevelMakeUp, FieldShapesStartWhereTheLevelPlacesThem) {
    const platform::Screen& screen = open();
    for (const ShapeLook& expected : fieldShapesOf(GetParam())) {
        SCOPED_TRACE(expected.name);
        const Element& shape = screen.element(expected.name);
        EXPECT_EQ(shape.kind, ElementKind::Shape);
        EXPECT_EQ(shape.shape, expected.kind);
        EXPECT_EQ(rectOf(shape), expected.box);
        EXPECT_EQ(shape.FillColor, expected.fill);
        // BackGround has a border only on Level2, so its border is checked only there.
        if (expected.border) {
            EXPECT_EQ(shape.BorderColor, *expected.border);
        }
        EXPECT_TRUE(shape.Visible);
    }
}

TEST_P(LevelMakeUp, LabelsAndLogoStartWithTheirDesignedTexts) {
    const platform::Screen& screen = open();
    for (const LabelLook& expected : labelsOf(GetParam())) {
        SCOPED_TRACE(expected.name);
        const Element& label = screen.element(expected.name);
        EXPECT_EQ(label.kind, ElementKind::Label);
        EXPECT_EQ(rectOf(label), expected.box);
        EXPECT_EQ(label.ForeColor, expected.colour);
        EXPECT_EQ(label.Caption, expected.caption);
        EXPECT_EQ(label.FontSize, expected.fontSize);
        EXPECT_EQ(label.Visible, expected.visible);
    }
    // Its top 1080 twips lie above the client area and are cut off.
    const Element& logo = screen.element("Logo");
    EXPECT_EQ(logo.kind, ElementKind::Image);
    EXPECT_EQ(rectOf(logo), (Rect{6000, -1080, 6600, 5265}));
    EXPECT_TRUE(logo.Visible);
}

TEST_P(LevelMakeUp, SnakeStartsOnItsChainWithOnlyHeadAndNeckVisible) {
    const platform::Screen& screen = open();
    // Only the head and neck, indexes 42 to 45, start visible; the rest lie on their places
    // hidden.
    for (int i = 0; i < 46; ++i) {
        SCOPED_TRACE(snakeName(i));
        const Element& segment = screen.element(snakeName(i));
        const Place place = startPlace(GetParam(), i);
        EXPECT_EQ(rectOf(segment), (Rect{place.Left, place.Top, 255, 255}));
        EXPECT_EQ(segment.shape, ShapeKind::RoundedRectangle);
        EXPECT_EQ(segment.FillColor, segmentColour(i));
        EXPECT_EQ(segment.BorderColor, segmentColour(i));
        EXPECT_EQ(segment.Visible, i >= 42);
    }
}

// Every segment lies one 240-twip step, straight across or down, from the next.
TEST_P(LevelMakeUp, StartChainIsOnePathOfSteps) {
    const platform::Screen& screen = open();
    for (int i = 0; i < 45; ++i) {
        SCOPED_TRACE(snakeName(i));
        const Element& segment = screen.element(snakeName(i));
        const Element& next = screen.element(snakeName(i + 1));
        const float across = std::abs(segment.Left - next.Left);
        const float down = std::abs(segment.Top - next.Top);
        // The sum is 240 and one part is zero, so exactly one axis moves one step. Snake(14) at
        // 240, 3960 to Snake(15) at 480, 3960 gives 240 across and 0 down.
        EXPECT_EQ(across + down, 240);
        EXPECT_TRUE(across == 0 || down == 0);
    }
}

TEST_P(LevelMakeUp, ElementsLieInTheirFrontToBackOrder) {
    const platform::Screen& screen = open();
    std::vector<std::string> names;
    // The screen's element list, in stored order, is taken as the drawing order, front first.
    for (const Element& e : screen.elements()) {
        names.push_back(e.name);
    }
    EXPECT_EQ(names, frontToBack(GetParam()));
}

// What the player sees where nothing but the field's own shapes lie.
TEST_P(LevelMakeUp, FieldShowsItsBackgroundInsideWallsAndBlackBeyond) {
    const platform::Screen& screen = open();
    const LevelLook& level = GetParam();
    struct Probe {
        const char* where;
        float x;
        float y;
        Colour colour;
    };
    // Each point lies where only field shapes and the window's black back can reach it.
    // clientHeight − 1 is 4454 on Level2, inside the bottom wall's 4320 to 4455 span. The corner
    // point at y 60 falls inside the top wall even where the right wall starts at 120. At x 5950,
    // past the field's 5895 edge and before the logo's left at 6000, the window's black back
    // shows.
    const Probe probes[]{
        {"open field", 5000, 2000, level.background},
        {"top wall", 2947, 60, WallColor},
        {"bottom wall", 2947, level.bottomWallTop + 60, WallColor},
        {"bottom edge of the client area", 2947, static_cast<float>(level.clientHeight) - 1,
         WallColor},
        {"left wall", 60, 2000, WallColor},
        {"right wall", 5827, 2000, WallColor},
        {"corner above the right wall", 5827, 60, WallColor},
        {"between field and logo", 5950, 2000, 0x000000},
    };
    for (const Probe& probe : probes) {
        EXPECT_EQ(screen.colourAt(probe.x, probe.y), probe.colour) << probe.where;
    }
}

TEST_P(LevelMakeUp, HiddenSegmentsShowNothingAtLoad) {
    const platform::Screen& screen = open();
    for (int i = 0; i < 46; ++i) {
        const Element& segment = screen.element(snakeName(i));
        // Reads the colour at each segment's centre, 127.5 in from its left and top.
        const Colour seen =
            screen.colourAt(segment.Left + segment.Width / 2, segment.Top + segment.Height / 2);
        if (i >= 42) {
            EXPECT_EQ(seen, segmentColour(i)) << snakeName(i);
        } else {
            // A hidden segment must not show body colour there, whatever lies behind it.
            EXPECT_NE(seen, BodyColor) << snakeName(i);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllLevels, LevelMakeUp, testing::ValuesIn(Levels),
                         [](const testing::TestParamInfo<LevelLook>& info) {
                             return info.param.name;
                         });

// Two elements stacked on one point: the front one shows there, and once hidden, the back one.
struct Overlap {
    const char* name;
    LevelId level;
    const char* front;
    const char* back;
    Colour frontColour;
    Colour backColour;
};

// Each pair is stacked where the level's own drawing order puts front ahead of back.
const Overlap Overlaps[]{
    {"HeadInFrontOfNeck", LevelId::LevelBasic, "Snake(45)", "Snake(44)", HeadColor, NeckColor},
    {"NeckInFrontOfBody", LevelId::LevelBasic, "Snake(42)", "Snake(41)", NeckColor, BodyColor},
    {"HeadInFrontOfLowestSegment", LevelId::Level2, "Snake(45)", "Snake(0)", HeadColor, BodyColor},
    // Level1 alone draws Snake(0) to Snake(4) in front of the labels, and so of the head.
    {"Level1LowestSegmentInFrontOfHead", LevelId::Level1, "Snake(0)", "Snake(45)", BodyColor,
     HeadColor},
    {"Level1Snake4InFrontOfHead", LevelId::Level1, "Snake(4)", "Snake(45)", BodyColor, HeadColor},
    {"Level1HeadInFrontOfSnake5", LevelId::Level1, "Snake(45)", "Snake(5)", HeadColor, BodyColor},
    {"RearmostSegmentInFrontOfBonus", LevelId::Level3, "Snake(37)", "Bounus", BodyColor,
     BonusColor},
    {"BonusInFrontOfWall", LevelId::Level4, "Bounus", "WallX(0)", BonusColor, WallColor},
    {"BonusInFrontOfObstacle", LevelId::Level1, "Bounus", "OP4(1)", BonusColor, WallColor},
    {"HeadInFrontOfObstacle", LevelId::Level4, "Snake(45)", "OP4(1)", HeadColor, WallColor},
    {"WallInFrontOfBackground", LevelId::LevelBasic, "WallY(0)", "BackGround", WallColor, 0x404040},
    {"ObstacleInFrontOfBackground", LevelId::Level1, "OP4(1)", "BackGround", WallColor, 0x00FF00},
};

class ColourReadBack : public testing::TestWithParam<Overlap> {
  protected:
    scripted::Session session;
};

TEST_P(ColourReadBack, FrontElementShowsUntilHidden) {
    const Overlap& overlap = GetParam();
    platform::Screen& screen = session.openLevel(overlap.level).screen();
    Element& front = screen.element(overlap.front);
    Element& back = screen.element(overlap.back);
    // Both are made visible, so pairs with segments that start hidden still show.
    front.Visible = true;
    back.Visible = true;
    const float x = back.Left + back.Width / 2;
    const float y = back.Top + back.Height / 2;
    // Centring front on back's centre puts the probe point inside both elements; for Bounus over
    // WallX(0) on Level4 that point is 2947.5, 4387.5.
    front.Left = x - front.Width / 2;
    front.Top = y - front.Height / 2;

    EXPECT_EQ(screen.colourAt(x, y), overlap.frontColour);
    // Hiding the front element must uncover the back one at the same point.
    front.Visible = false;
    EXPECT_EQ(screen.colourAt(x, y), overlap.backColour);
}

INSTANTIATE_TEST_SUITE_P(FrontToBack, ColourReadBack, testing::ValuesIn(Overlaps),
                         [](const testing::TestParamInfo<Overlap>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
