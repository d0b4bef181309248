#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "game/ColourKeys.h"
#include "tests/support/CaseNames.h"
#include "tests/support/Places.h"
#include "tests/support/Readings.h"
#include "tests/support/Session.h"

namespace {

using scripted::headOf;
using scripted::levelName;
using scripted::Place;
using scripted::placeOf;
using scripted::PrintTo;
using scripted::queueBonusPlace;
using scripted::scoreLabel;

using game::LevelId;
using platform::Element;
using scripted::KeyDown;
using scripted::KeyLeft;
using scripted::KeyRight;
using scripted::KeyUp;

constexpr int SegmentCount = game::LevelScreen::SegmentCount;

Place offset(Place p, float dx, float dy) {
    return {p.Left + dx, p.Top + dy};
}

// Where PlaceBonus sends a bonus that a test is done with: within PlaceBonus's reach and clear of
// every obstacle and of every run below that follows an eaten bonus (LevelBasic's above 2360,
// Level1's left of 4160, the others' right of 4560).
constexpr Place Aside{4250, 2400};

// How a level is played up to the tick under test: a straight run, long enough that the head,
// the neck and the first body segment stand in a line one step apart, within PlaceBonus's reach
// (Left 220 to 4739), so LevelBasic leaves its start column at 5520 first.
struct Scene {
    LevelId level;
    std::int16_t heading;
    std::int16_t backwards;
    int ticks;
};

constexpr Scene Scenes[]{
    {LevelId::LevelBasic, KeyLeft, KeyRight, 8},  // head at 4320, 1800, heading left
    {LevelId::Level1, KeyUp, KeyDown, 3},         // head at 3600, 2790, heading up
    {LevelId::Level2, KeyUp, KeyDown, 3},         // head at 4560, 2310, heading up
    {LevelId::Level3, KeyUp, KeyDown, 3},         // as on Level2
    {LevelId::Level4, KeyUp, KeyDown, 3},         // as on Level2
};

const Scene& sceneOf(LevelId id) {
    return Scenes[static_cast<int>(id)];
}

std::int16_t keyFor(char direction) {
    switch (direction) {
        case 'U':
            return KeyUp;
        case 'D':
            return KeyDown;
        case 'L':
            return KeyLeft;
        default:
            return KeyRight;
    }
}

struct Leg {
    char direction;
    int ticks;
};

// Legs such as "U15 L12": a direction key, then that many ticks.
std::vector<Leg> legsOf(std::string_view legs) {
    std::vector<Leg> parsed;
    for (std::size_t at = 0; at < legs.size();) {
        const std::size_t end = std::min(legs.find(' ', at), legs.size());
        parsed.push_back({legs[at], std::stoi(std::string(legs.substr(at + 1, end - at - 1)))});
        at = end + 1;
    }
    return parsed;
}

int ticksIn(std::string_view legs) {
    int total = 0;
    for (const Leg& leg : legsOf(legs)) {
        total += leg.ticks;
    }
    return total;
}

// A test name part: "U15 L12" gives "U15L12".
std::string legsName(std::string_view legs) {
    std::string name;
    std::copy_if(legs.begin(), legs.end(), std::back_inserter(name),
                 [](char c) { return c != ' '; });
    return name;
}

// A test name such as "Level1_U15L12", for a table of runs by level.
template <class Run>
std::string courseName(const testing::TestParamInfo<Run>& info) {
    return levelName(info.param.level) + "_" + legsName(info.param.legs);
}

// "#" for a shown segment, "." for a hidden one, Snake(0) first.
std::string shownFrom(int lowest) {
    return std::string(static_cast<std::size_t>(lowest), '.') +
           std::string(static_cast<std::size_t>(SegmentCount - lowest), '#');
}

// The level at the moment a "Game Over" box opens over it.
struct GameOver {
    int tick;
    int gameSpeed;
    std::string scoreLabel;
};

class LevelPlay : public testing::Test {
  protected:
    game::LevelScreen& open(LevelId id) {
        level_ = &s.openLevel(id);
        s.host.whileBoxOpen = [this](const scripted::ShownBox& shown) {
            if (shown.box.title == "Game Over") {
                gameOver_ = GameOver{static_cast<int>(s.host.now() / scripted::TickMs),
                                     screen().timer("GameSpeed").Interval, scoreLabel(*level_)};
            }
        };
        return *level_;
    }

    void play(const Scene& scene) {
        open(scene.level);
        s.host.key(scene.heading);
        s.ticks(scene.ticks);
    }

    void steer(std::string_view legs) {
        for (const Leg& leg : legsOf(legs)) {
            s.host.key(keyFor(leg.direction));
            s.ticks(leg.ticks);
        }
    }

    int ticksSoFar() const { return static_cast<int>(s.host.now() / scripted::TickMs); }

    platform::Screen& screen() { return level_->screen(); }
    Element& bonus() { return level_->bonus(); }
    game::Module1& state() { return s.state(); }

    // Where the head stands after the next tick.
    Place ahead() { return offset(headOf(*level_), state().MoveX, state().MoveY); }

    std::string shownSegments() {
        std::string shown;
        for (int i = 0; i < SegmentCount; ++i) {
            shown += level_->snake(i).Visible ? '#' : '.';
        }
        return shown;
    }

    void putBonus(Place p) {
        bonus().Left = p.Left;
        bonus().Top = p.Top;
    }

    // Eats `count` bonuses in the next tick: the first lies inside the head's next place, and
    // every new place but the last is that same place again.
    void eatInNextTick(int count) {
        const Place inside = offset(ahead(), 60, 60);
        putBonus(inside);
        for (int i = 1; i < count; ++i) {
            queueBonusPlace(s.host, inside);
        }
        queueBonusPlace(s.host, Aside);
        s.ticks(1);
    }

    scripted::Session s;
    game::LevelScreen* level_ = nullptr;
    std::optional<GameOver> gameOver_;
};

// --- Which contact eats the bonus --------------------------------------------------------------

// Where the bonus (b) lies against the head (H) after the tick; x marks where both lie.
struct Contact {
    const char* name;
    float dx;  // the bonus's place relative to the head's
    float dy;
    bool eaten;
    Place covered;  // where a bonus left alone is under the head, relative to the bonus
};

constexpr Contact Contacts[]{
    // HHHH
    // HbbH
    // HHHH
    {"WhollyUnderTheHead", 60, 60, true, {}},
    // HHH
    // HHxb
    //   bb
    {"TopLeftUnderTheHeadsBottomRight", 200, 200, true, {}},
    // bb
    // bxHH
    //  HHH
    {"BottomRightUnderTheHeadsTopLeft", -100, -100, true, {}},
    // The sample one twip past the bonus's bottom-right corner lies on the head's top edge.
    // b
    //  HHH
    {"OnlyItsBottomRightCornerPointOnTheHead", -35, -135, true, {}},
    // Sample 0, the bonus's own top-left corner point, lies on the head's bottom row; the rest
    // of its diagonal lies below the head.
    // HHHH
    // HHxH
    //   bb
    {"OnlyItsTopLeftCornerPointOnTheHead", 127, 254, true, {}},
    //  HHH
    // bxHH
    // bb
    {"OnlyTopRightPartUnderTheHead", -60, 200, false, {100, 10}},
    //    bb
    // HHHxb
    // HHHH
    {"OnlyBottomLeftPartUnderTheHead", 200, -60, false, {10, 100}},
};

class BonusContact : public LevelPlay,
                     public testing::WithParamInterface<std::tuple<Scene, Contact>> {};

// Only the samples along the bonus's diagonal and its corner point count.
TEST_P(BonusContact, IsEatenOnlyWhereTheHeadCoversItsDiagonal) {
    const auto& [scene, contact] = GetParam();
    play(scene);
    const Place at = offset(ahead(), contact.dx, contact.dy);
    putBonus(at);
    queueBonusPlace(s.host, Aside);
    s.ticks(1);

    if (contact.eaten) {
        EXPECT_EQ(state().Score, 1);
        EXPECT_EQ(shownSegments(), shownFrom(41));
        EXPECT_EQ(placeOf(bonus()), Aside);
        EXPECT_EQ(scoreLabel(*level_), "Score = 1");
    } else {
        // The head does cover part of the bonus, just not its diagonal.
        const Place part = offset(at, contact.covered.Left, contact.covered.Top);
        EXPECT_EQ(screen().colourAt(part.Left, part.Top), game::HeadColor);
        EXPECT_EQ(state().Score, 0);
        EXPECT_EQ(shownSegments(), shownFrom(42));
        EXPECT_EQ(placeOf(bonus()), at);
        EXPECT_EQ(scoreLabel(*level_), "Score = 0");
    }
}

INSTANTIATE_TEST_SUITE_P(AllLevels, BonusContact,
                         testing::Combine(testing::ValuesIn(Scenes), testing::ValuesIn(Contacts)),
                         [](const auto& info) {
                             return levelName(std::get<0>(info.param).level) + "_" +
                                    std::get<1>(info.param).name;
                         });

// --- Growth -------------------------------------------------------------------------------------

struct Growth {
    LevelId level;
    int bonuses;  // eaten in one tick, each new place under the head again
};

std::ostream& operator<<(std::ostream& os, const Growth& growth) {
    return os << levelName(growth.level) << ", " << growth.bonuses << " bonuses";
}

constexpr Growth Growths[]{
    {LevelId::LevelBasic, 2},  // two in one tick
    {LevelId::Level1, 5},      // several
    {LevelId::Level2, 41},     // all but Snake(0)
    {LevelId::Level3, 42},     // full length
    {LevelId::Level4, 44},     // two past full length
};

class SnakeGrowth : public LevelPlay, public testing::WithParamInterface<Growth> {};

// Each bonus shows the next lower segment, down to Snake(0); later ones still count.
TEST_P(SnakeGrowth, EveryBonusCountsAndShowsOneMoreSegmentUntilAllShow) {
    const Growth& growth = GetParam();
    play(sceneOf(growth.level));
    eatInNextTick(growth.bonuses);

    EXPECT_EQ(state().Score, growth.bonuses);
    EXPECT_EQ(scoreLabel(*level_), "Score = " + std::to_string(growth.bonuses));
    EXPECT_EQ(shownSegments(), shownFrom(std::max(0, 42 - growth.bonuses)));
    EXPECT_EQ(placeOf(bonus()), Aside);
    EXPECT_FALSE(gameOver_);
}

INSTANTIATE_TEST_SUITE_P(AllLevels, SnakeGrowth, testing::ValuesIn(Growths), [](const auto& info) {
    return levelName(info.param.level) + "_" + std::to_string(info.param.bonuses) + "Bonuses";
});

// --- Where an eaten bonus lands -----------------------------------------------------------------

enum class Ground { UnderTheHead, OnTheBody, UnderTheNeck, OnAnObstacle };

struct Landing {
    const char* name;
    Ground ground;
    int score;
    bool movesOn;  // to the next place drawn, else it stays where it landed
};

constexpr Landing Landings[]{
    // Eaten again later in the same scan: two bonuses, two segments in one tick.
    {"UnderTheHeadIsEatenAgain", Ground::UnderTheHead, 2, true},
    {"OnTheBodyMovesOnWithoutAPoint", Ground::OnTheBody, 1, true},
    {"UnderTheNeckStays", Ground::UnderTheNeck, 1, false},
    {"OnAnObstacleMovesOnWithoutAPoint", Ground::OnAnObstacle, 1, true},
};

class BonusLanding : public LevelPlay,
                     public testing::WithParamInterface<std::tuple<Scene, Landing>> {
  protected:
    // Worked out before the tick, for the snake as it stands after it.
    Place placeOn(Ground ground) {
        switch (ground) {
            case Ground::UnderTheHead:
                return offset(ahead(), 60, 60);
            case Ground::OnTheBody:
                // Snake(41), shown by the bonus just eaten, where the drag puts it, clear of
                // Snake(42) in front of it.
                return offset(placeOf(level_->snake(42)), 60, 60);
            case Ground::UnderTheNeck:
                // Snake(43) takes the head's place; the head's next place leaves this corner free.
                return offset(headOf(*level_), 110, 110);
            case Ground::OnAnObstacle:
                // Inside the obstacle at the field's top left on Level1 to Level4.
                return {500, 500};
        }
        return {};
    }
};

TEST_P(BonusLanding, NewPlaceAfterEating) {
    const auto& [scene, landing] = GetParam();
    play(scene);
    const Place landed = placeOn(landing.ground);
    putBonus(offset(ahead(), 60, 60));
    queueBonusPlace(s.host, landed);
    queueBonusPlace(s.host, Aside);
    s.ticks(1);

    EXPECT_EQ(state().Score, landing.score);
    EXPECT_EQ(shownSegments(), shownFrom(42 - landing.score));
    EXPECT_EQ(placeOf(bonus()), landing.movesOn ? Aside : landed);
    EXPECT_FALSE(gameOver_);
}

std::vector<std::tuple<Scene, Landing>> landingCases() {
    std::vector<std::tuple<Scene, Landing>> cases;
    for (const Scene& scene : Scenes) {
        for (const Landing& landing : Landings) {
            if (landing.ground != Ground::OnAnObstacle || scene.level != LevelId::LevelBasic) {
                cases.emplace_back(scene, landing);
            }
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(AllLevels, BonusLanding, testing::ValuesIn(landingCases()),
                         [](const auto& info) {
                             return levelName(std::get<0>(info.param).level) + "_" +
                                    std::get<1>(info.param).name;
                         });

// --- The bonus against a border wall ------------------------------------------------------------

class BonusOnTheRightWall : public LevelPlay, public testing::WithParamInterface<Scene> {};

// PlaceBonus never puts it there; set by hand, its cut bottom-right corner shows the wall.
TEST_P(BonusOnTheRightWall, MovesOnOnlyWhereTheLevelTestsWallColour) {
    const Scene& scene = GetParam();
    play(scene);
    const Place onTheWall{5650, 2200};
    putBonus(onTheWall);
    queueBonusPlace(s.host, Aside);
    s.ticks(1);

    const bool testsWalls = scene.level != LevelId::LevelBasic;
    EXPECT_EQ(placeOf(bonus()), testsWalls ? Aside : onTheWall);
    EXPECT_EQ(state().Score, 0);
}

INSTANTIATE_TEST_SUITE_P(AllLevels, BonusOnTheRightWall, testing::ValuesIn(Scenes),
                         [](const auto& info) { return levelName(info.param.level); });

// --- Eaten and lost in one tick -----------------------------------------------------------------

class EatenAndLost : public LevelPlay, public testing::WithParamInterface<Scene> {};

// Turning straight back onto a bonus: the bonus shows Snake(41), which then lies one step ahead
// of the head, so the head scan of the same tick loses.
TEST_P(EatenAndLost, LossBoxCountsTheBonusButTheLevelIsNotWon) {
    const Scene& scene = GetParam();
    const std::int16_t target = game::definitionOf(scene.level).target;
    open(scene.level);
    state().Score = static_cast<std::int16_t>(target - 1);
    s.host.key(scene.heading);
    s.ticks(scene.ticks);
    const std::string labelBefore = "Score = " + std::to_string(target - 1);
    ASSERT_EQ(scoreLabel(*level_), labelBefore);

    s.host.key(scene.backwards);
    putBonus(offset(ahead(), 60, 60));
    queueBonusPlace(s.host, Aside);
    s.ticks(1);

    ASSERT_TRUE(gameOver_);
    EXPECT_EQ(gameOver_->tick, scene.ticks + 1);
    EXPECT_EQ(s.lastBox().text, "You Lost Your Score Was " + std::to_string(target));
    EXPECT_EQ(s.lastBox().icon, platform::IconStyle::Error);
    EXPECT_EQ(s.lastBox().title, "Game Over");
    EXPECT_EQ(gameOver_->gameSpeed, 40) << "the collision loss does not stop GameSpeed first";
    EXPECT_EQ(gameOver_->scoreLabel, labelBefore);
    EXPECT_EQ(scoreLabel(*level_), labelBefore);
    EXPECT_EQ(s.host.boxes().size(), 2u) << "the greeting and the loss box, no win box";
    EXPECT_TRUE(s.host.programEnded());
}

INSTANTIATE_TEST_SUITE_P(AllLevels, EatenAndLost, testing::ValuesIn(Scenes),
                         [](const auto& info) { return levelName(info.param.level); });

// --- Turning straight back ----------------------------------------------------------------------

class TurningBack : public LevelPlay,
                    public testing::WithParamInterface<std::tuple<Scene, bool>> {};

// Straight back, the head lands on Snake(42) and Snake(41) lies one step ahead of it.
TEST_P(TurningBack, LosesOnlyOnceABodySegmentShows) {
    const auto& [scene, bodyShows] = GetParam();
    play(scene);
    if (bodyShows) {
        eatInNextTick(1);
    } else {
        s.ticks(1);
    }
    s.host.key(scene.backwards);
    s.ticks(3);

    if (bodyShows) {
        ASSERT_TRUE(gameOver_);
        EXPECT_EQ(gameOver_->tick, scene.ticks + 2);
        EXPECT_EQ(s.lastBox().text, "You Lost Your Score Was 1");
        EXPECT_TRUE(s.host.programEnded());
    } else {
        EXPECT_FALSE(gameOver_) << "the head runs back over its neck";
        EXPECT_FALSE(s.host.programEnded());
    }
}

INSTANTIATE_TEST_SUITE_P(AllLevels, TurningBack,
                         testing::Combine(testing::ValuesIn(Scenes), testing::Bool()),
                         [](const auto& info) {
                             return levelName(std::get<0>(info.param).level) +
                                    (std::get<1>(info.param) ? "_WithBody" : "_HeadAndNeckOnly");
                         });

// --- The head against its body ------------------------------------------------------------------

struct Course {
    LevelId level;
    const char* legs;
    bool loses;  // on the last tick
};

std::ostream& operator<<(std::ostream& os, const Course& course) {
    return os << levelName(course.level) << " \"" << course.legs << "\"";
}

// After the scene and ten bonuses, the snake steps aside and comes back towards its body. Only
// the head's leading corner can meet it: its trailing corner lies on the neck.
constexpr Course BodyCourses[]{
    // Back into the body side on: its leading top-left corner meets Snake(37) and Snake(38).
    {LevelId::LevelBasic, "D2 R2 U1", true},
    {LevelId::Level1, "R2 D2 L1", true},
    {LevelId::Level2, "R2 D2 L1", true},
    {LevelId::Level3, "R2 D2 L1", true},
    {LevelId::Level4, "R2 D2 L1", true},
    // Alongside, one step off: the body lies under the head's top-right or bottom-left corner.
    {LevelId::LevelBasic, "D1 R2", false},
    {LevelId::Level1, "R1 D2", false},
    {LevelId::Level2, "R1 D2", false},
    {LevelId::Level3, "R1 D2", false},
    {LevelId::Level4, "R1 D2", false},
};

class HeadAgainstBody : public LevelPlay, public testing::WithParamInterface<Course> {};

TEST_P(HeadAgainstBody, LosesOnlyWhereTheBodyMeetsTheLeadingCorner) {
    const Course& course = GetParam();
    play(sceneOf(course.level));
    eatInNextTick(10);
    const int start = ticksSoFar();
    steer(course.legs);

    if (course.loses) {
        ASSERT_TRUE(gameOver_);
        EXPECT_EQ(gameOver_->tick, start + ticksIn(course.legs));
        EXPECT_EQ(s.lastBox().text, "You Lost Your Score Was 10");
        EXPECT_EQ(s.lastBox().icon, platform::IconStyle::Error);
        EXPECT_EQ(s.lastBox().title, "Game Over");
        EXPECT_EQ(gameOver_->gameSpeed, 40);
        EXPECT_TRUE(s.host.programEnded());
    } else {
        EXPECT_FALSE(gameOver_);
    }
}

INSTANTIATE_TEST_SUITE_P(AllLevels, HeadAgainstBody, testing::ValuesIn(BodyCourses),
                         courseName<Course>);

// --- The head against an obstacle ---------------------------------------------------------------

struct Approach {
    LevelId level;
    const char* legs;
};

std::ostream& operator<<(std::ostream& os, const Approach& approach) {
    return os << levelName(approach.level) << " \"" << approach.legs << "\"";
}

// From the level's start, heading up, into the flat side of an obstacle: the head's top-left
// corner leads when it moves left, its bottom-right corner when it moves down.
constexpr Approach Approaches[]{
    {LevelId::Level1, "U15 L12"},     // into OP4(1)'s right side
    {LevelId::Level2, "U2 L6"},       // into OP4(0)'s right side
    {LevelId::Level2, "U10 L10 D1"},  // down onto OP4(0)'s top
    {LevelId::Level3, "U6 L6"},       // into OP4(0)'s right side
    {LevelId::Level4, "U11 L3"},      // into OP4(0)'s right side
};

class HeadAgainstObstacle : public LevelPlay, public testing::WithParamInterface<Approach> {};

TEST_P(HeadAgainstObstacle, LosesOnTheTickItsCornerReachesTheObstacle) {
    const Approach& course = GetParam();
    open(course.level);
    steer(course.legs);

    ASSERT_TRUE(gameOver_);
    EXPECT_EQ(gameOver_->tick, ticksIn(course.legs));
    EXPECT_EQ(s.lastBox().text, "You Lost Your Score Was 0");
    EXPECT_EQ(s.lastBox().icon, platform::IconStyle::Error);
    EXPECT_EQ(s.lastBox().title, "Game Over");
    EXPECT_EQ(gameOver_->gameSpeed, 40);
    EXPECT_EQ(s.host.boxes().size(), 2u);
    EXPECT_TRUE(s.host.programEnded());
}

INSTANTIATE_TEST_SUITE_P(Levels1To4, HeadAgainstObstacle, testing::ValuesIn(Approaches),
                         courseName<Approach>);

// --- LevelBasic's walls -------------------------------------------------------------------------

struct WallRun {
    const char* name;
    const char* legs;
    Place end;    // the head's place after the run
    Place touch;  // a head sample there, relative to the head, that shows a wall
};

constexpr WallRun WallRuns[]{
    // Up the start column: the corner point past the head's bottom right lies on the right wall.
    {"UpTheRightWall", "U11", {5520, 150}, {255, 255}},
    // Down the start column, back over the neck: the cut bottom-right corner shows the wall.
    {"DownTheRightWall", "D14", {5520, 3900}, {250, 250}},
    // Left to Left 120, then up: the cut top-left corner shows the left wall.
    {"UpTheLeftWall", "U2 L36 U9", {120, 150}, {5, 5}},
};

class LevelBasicWalls : public LevelPlay, public testing::WithParamInterface<WallRun> {};

// LevelBasic has no wall test: only its bounds end a run along its walls.
TEST_P(LevelBasicWalls, HeadRunningAlongAWallLosesNothing) {
    const WallRun& run = GetParam();
    open(LevelId::LevelBasic);
    steer(run.legs);

    EXPECT_FALSE(gameOver_);
    ASSERT_EQ(headOf(*level_), run.end);
    const Place corner = offset(run.end, run.touch.Left, run.touch.Top);
    EXPECT_EQ(screen().colourAt(corner.Left, corner.Top), game::WallColor);
}

INSTANTIATE_TEST_SUITE_P(LevelBasic, LevelBasicWalls, testing::ValuesIn(WallRuns),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
