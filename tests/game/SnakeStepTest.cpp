/*
 * Drives single snake levels tick by tick through a scripted session and checks four things: how
 * the segments follow the head, that the head leaving the field loses, that a score reaching the
 * level's target wins, and how the score label is rewritten. Each test opens one level through the
 * SnakeStep fixture. The fixture remembers every segment's starting place and takes a snapshot of
 * the level's timers and next-level link whenever a message box opens over it. Most runs first
 * move the bonus to OutOfTheWay so the head cannot eat it by chance. The win tests instead place
 * the bonus in the head's next place and queue where it goes once eaten.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/CaseNames.h"
#include "tests/support/Places.h"
#include "tests/support/Readings.h"
#include "tests/support/Session.h"

namespace {

using scripted::clockLabel;
using scripted::headOf;
using scripted::levelName;
using scripted::Place;
using scripted::placeOf;
using scripted::PrintTo;
using scripted::queueBonusPlace;
using scripted::scoreLabel;

using game::LevelId;
using platform::Element;

constexpr int SegmentCount = game::LevelScreen::SegmentCount;
constexpr int Head = game::LevelScreen::Head;

// One place's move in each direction; Up is also the way a level moves when no key is pressed
// before the first tick.
constexpr Place Up{0, -150};
constexpr Place Down{0, 150};
constexpr Place LeftStep{-150, 0};
constexpr Place RightStep{150, 0};

// Clear of every wall, obstacle and segment on all five levels, and of every run below.
constexpr Place OutOfTheWay{3900, 2400};

// Joins the text, the icon as its raw integer and the title with " | ", so one string comparison
// checks all three parts of a box.
std::string describe(const platform::MessageBox& box) {
    return box.text + " | " + std::to_string(static_cast<int>(box.icon)) + " | " + box.title;
}

// Returns the first element with the given name, or nullptr when the screen has none; this is how
// a level without a "NextLevel" link is told apart.
const Element* find(const platform::Screen& screen, std::string_view name) {
    const auto& elements = screen.elements();
    const auto it = std::find_if(elements.begin(), elements.end(),
                                 [&](const Element& e) { return e.name == name; });
    return it == elements.end() ? nullptr : &*it;
}

// The level's state at the moment a box opens over it.
struct UnderBox {
    // Timer intervals read while the box is open; 0 means the timer was already stopped when the
    // box showed.
    int gameSpeed;
    int clockCount;
    std::optional<bool> linkShown;  // none where the level has no "Go To Next Level"
};

// Fixture owning the session and the one level a test opens; every accessor below dereferences
// level_, so open must come first.
class SnakeStep : public testing::Test {
  protected:
    game::LevelScreen& open(LevelId id) {
        // Starting places are copied before any tick, so start(i) keeps the place from before the
        // run even after the segments move.
        level_ = &session.openLevel(id);
        for (int i = 0; i < SegmentCount; ++i) {
            start_[static_cast<std::size_t>(i)] = placeOf(level_->snake(i));
        }
        // Installed only after openLevel returns, so the greeting shown while the level opens is
        // not recorded; each later box adds one snapshot, which is why a won level ends up with
        // exactly one.
        session.host.whileBoxOpen = [this](const scripted::ShownBox&) {
            platform::Screen& screen = level_->screen();
            const Element* link = find(screen, "NextLevel");
            underBoxes_.push_back({screen.timer("GameSpeed").Interval,
                                   screen.timer("ClockCount").Interval,
                                   link ? std::optional(link->Visible) : std::nullopt});
        };
        return *level_;
    }

    game::LevelScreen& level() { return *level_; }
    platform::Screen& screen() { return level_->screen(); }
    Place start(int index) const { return start_[static_cast<std::size_t>(index)]; }
    Place segment(int index) { return placeOf(level_->snake(index)); }
    bool shows(int index) { return level_->snake(index).Visible; }
    Place bonus() { return placeOf(level_->bonus()); }

    void putBonusAt(Place place) {
        level_->bonus().Left = place.Left;
        level_->bonus().Top = place.Top;
    }
    // In the middle of the head's next place, so that the next tick eats it.
    void putBonusWhereTheHeadGoesNext(Place step) {
        putBonusAt(headOf(level()) + step + Place{60, 60});
    }

    bool ended() const { return session.host.programEnded(); }
    std::size_t boxCount() const { return session.host.boxes().size(); }

    // The ASSERTs guard the back() read and the fixed count of two boxes; the last snapshot must
    // show the game-speed timer already at 0.
    void expectLostAtBound(int score) {
        EXPECT_TRUE(ended());
        ASSERT_EQ(boxCount(), 2u) << "the greeting, then one loss box";
        EXPECT_EQ(describe(session.lastBox()),
                  "You Lost!!! Your Score Was " + std::to_string(score) + " | 16 | Game Over");
        ASSERT_FALSE(underBoxes_.empty());
        EXPECT_EQ(underBoxes_.back().gameSpeed, 0) << "the tick stops before the box";
    }

    scripted::Session session;
    std::vector<UnderBox> underBoxes_;

  private:
    // Set by open; null until then.
    game::LevelScreen* level_ = nullptr;
    std::array<Place, SegmentCount> start_{};
};

// One straight run: the head moves ticks places by step, after key if one is given.
struct StraightRun {
    const char* name;
    LevelId level;
    std::optional<std::int16_t> key;  // pressed before the first tick
    Place step;
    int ticks;
};

const StraightRun Runs[]{
    {"LevelBasicFirstTick", LevelId::LevelBasic, std::nullopt, Up, 1},
    {"LevelBasicUpToTheTopRow", LevelId::LevelBasic, std::nullopt, Up, 11},
    {"LevelBasicLeftAcrossTheField", LevelId::LevelBasic, scripted::KeyLeft, LeftStep, 30},
    {"Level1FirstTick", LevelId::Level1, std::nullopt, Up, 1},
    {"Level1UpToTheTopRow", LevelId::Level1, std::nullopt, Up, 20},
    {"Level3DownToTheBottomRow", LevelId::Level3, scripted::KeyDown, Down, 8},
};

class SegmentPlaces : public SnakeStep, public testing::WithParamInterface<StraightRun> {};

// Segments that the head's path has not reached yet move one place up the start chain per tick;
// the others stand where the head stood, one tick apart, Snake(44) right under the head.
TEST_P(SegmentPlaces, EachSegmentTakesThePlaceOfTheOneAhead) {
    const StraightRun& run = GetParam();
    open(run.level);
    // Off the path, so the run never eats the bonus and the score stays unchanged.
    putBonusAt(OutOfTheWay);
    if (run.key) {
        ASSERT_TRUE(session.host.key(*run.key));
    }
    session.ticks(run.ticks);
    ASSERT_FALSE(ended());

    const int n = run.ticks;
    // headAfter(0) is the head's starting place; each tick adds one step.
    const auto headAfter = [&](int ticks) { return start(Head) + ticks * run.step; };
    EXPECT_EQ(headOf(level()), headAfter(n));
    for (int i = 0; i < Head; ++i) {
        // Segment i takes start(i + n) while i + n is at most 44; beyond that it sits where the
        // head was after i + n − 44 ticks. E.g. with n = 11, Snake(30) is at start(41) and
        // Snake(40) at the head's place after 7 ticks.
        const Place expected = i <= 44 - n ? start(i + n) : headAfter(i + n - 44);
        EXPECT_EQ(segment(i), expected) << "Snake(" << i << ")";
        // Only segments 42 and up are visible; the hidden ones below still move along the chain.
        EXPECT_EQ(shows(i), i >= 42) << "Snake(" << i << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, SegmentPlaces, testing::ValuesIn(Runs),
                         [](const testing::TestParamInfo<StraightRun>& info) {
                             return std::string(info.param.name);
                         });

// tick is the first tick on which the head, going Up with no key, leaves the field; on LevelBasic
// the head starts at Top 1800 and is at 150 after 11 ticks, so the 12th tick loses.
struct TopLoss {
    LevelId level;
    int tick;
};

class RunningUp : public SnakeStep, public testing::WithParamInterface<TopLoss> {};

TEST_P(RunningUp, LosesAtTheTopOnItsTick) {
    open(GetParam().level);
    putBonusAt(OutOfTheWay);
    session.ticks(GetParam().tick - 1);
    EXPECT_FALSE(ended());
    EXPECT_EQ(boxCount(), 1u);
    EXPECT_GE(headOf(level()).Top, 120);

    session.ticks(1);
    expectLostAtBound(0);
}

INSTANTIATE_TEST_SUITE_P(AllLevels, RunningUp,
                         testing::Values(TopLoss{LevelId::LevelBasic, 12},
                                         TopLoss{LevelId::Level1, 21}, TopLoss{LevelId::Level2, 18},
                                         TopLoss{LevelId::Level3, 18},
                                         TopLoss{LevelId::Level4, 18}),
                         [](const testing::TestParamInfo<TopLoss>& info) {
                             return levelName(info.param.level);
                         });

// stepsInside ticks bring the head to onBound, its last place inside the field; e.g. for
// LevelBasicLeft, 36 steps of 150 take Left from 5520 to 120.
struct Bound {
    const char* name;
    LevelId level;
    std::int16_t key;
    Place step;
    int stepsInside;
    Place onBound;
};

const Bound Bounds[]{
    // The basic level's head starts on the right bound.
    {"LevelBasicRight", LevelId::LevelBasic, scripted::KeyRight, RightStep, 0, {5520, 1800}},
    {"LevelBasicLeft", LevelId::LevelBasic, scripted::KeyLeft, LeftStep, 36, {120, 1800}},
    {"Level2Bottom", LevelId::Level2, scripted::KeyDown, Down, 8, {4560, 3960}},
    {"Level3Bottom", LevelId::Level3, scripted::KeyDown, Down, 8, {4560, 3960}},
    {"Level4Bottom", LevelId::Level4, scripted::KeyDown, Down, 8, {4560, 3960}},
};

class HeadOnABound : public SnakeStep, public testing::WithParamInterface<Bound> {};

TEST_P(HeadOnABound, IsInsideAndOneStepFurtherLoses) {
    const Bound& bound = GetParam();
    open(bound.level);
    putBonusAt(OutOfTheWay);
    // The key is pressed even when stepsInside is 0, so that the one remaining tick goes the
    // bound's way.
    ASSERT_TRUE(session.host.key(bound.key));
    session.ticks(bound.stepsInside);
    EXPECT_EQ(headOf(level()), bound.onBound);
    EXPECT_FALSE(ended());

    session.ticks(1);
    // The losing tick still moves the head one step past the bound before the game ends.
    EXPECT_EQ(headOf(level()), bound.onBound + bound.step);
    expectLostAtBound(0);
}

INSTANTIATE_TEST_SUITE_P(Bounds, HeadOnABound, testing::ValuesIn(Bounds),
                         [](const testing::TestParamInfo<Bound>& info) {
                             return std::string(info.param.name);
                         });

// The bound test ends the tick before the bonus scan, so the box shows the score before it.
TEST_F(SnakeStep, TickThatLeavesTheFieldEatsNoBonus) {
    open(LevelId::LevelBasic);
    session.state().Score = 5;
    // Inside the head's place after the 12th tick, 5520, 0, and out of its reach before.
    const Place bonusPlace{5580, 0};
    // The score is preset to 5 so that the loss box shows it unchanged; the bonus also keeps its
    // place.
    putBonusAt(bonusPlace);
    session.ticks(12);

    expectLostAtBound(5);
    EXPECT_EQ(session.state().Score, 5);
    EXPECT_EQ(bonus(), bonusPlace);
}

// Once the game is lost, ticks, keys, clicks and closing all have no effect, so the head, the
// clock and the box count stay as the loss left them.
TEST_F(SnakeStep, NothingRunsOnceTheGameIsLost) {
    open(LevelId::LevelBasic);
    putBonusAt(OutOfTheWay);
    session.ticks(12);
    ASSERT_TRUE(ended());
    const Place headAtEnd = headOf(level());

    session.ticks(100);
    EXPECT_EQ(headOf(level()), headAtEnd);
    // TimePlayed still at 0 shows the clock timer never counted.
    EXPECT_EQ(session.state().TimePlayed, 0) << "the clock ticked";
    EXPECT_FALSE(session.host.key(scripted::KeyLeft));
    EXPECT_FALSE(session.host.click(screen(), "Exit"));
    EXPECT_FALSE(session.host.close(screen()));
    EXPECT_EQ(boxCount(), 2u);
}

// Where a level's NextLevel link stands while the win box is open: absent, already visible, or
// hidden until the box closes.
enum class Link { None, ShownUnderTheBox, ShownAfterTheBox };

// target is the score that wins the level; text is the win box's message.
struct Win {
    LevelId level;
    std::int16_t target;
    const char* text;
    Link link;
};

const Win Wins[]{
    {LevelId::LevelBasic, 42, "You Win", Link::None},
    {LevelId::Level1, 30, "Next Level Unlocked!!! Level-2 Password is CLOUD",
     Link::ShownUnderTheBox},
    {LevelId::Level2, 60, "Next Level Unlocked!!! Level-3 Password is OWL", Link::ShownAfterTheBox},
    {LevelId::Level3, 90, "Next Level Unlocked!!! Level-4 Password is HUSK",
     Link::ShownAfterTheBox},
    {LevelId::Level4, 120, "You Beat The Game!!!", Link::None},
};

// Looks up a level's row; callers pass only levels listed in Wins.
const Win& winOf(LevelId level) {
    return *std::find_if(std::begin(Wins), std::end(Wins),
                         [&](const Win& win) { return win.level == level; });
}

std::string winBox(LevelId level) {
    return std::string(winOf(level).text) + " | 48 | You Win";
}

class Winning : public SnakeStep, public testing::WithParamInterface<Win> {
  protected:
    // Sets the score one short of the target and puts the bonus in the head's next place going Up.
    // OutOfTheWay is queued as the bonus's next place so the moved bonus is not eaten again on
    // later ticks.
    void eatTheLastBonus() {
        session.state().Score = static_cast<std::int16_t>(GetParam().target - 1);
        putBonusWhereTheHeadGoesNext(Up);
        queueBonusPlace(session.host, OutOfTheWay);
        session.ticks(1);
    }
};

// With the score one short and no bonus eaten in three ticks, no box opens and both timers keep
// running at 40 and 1000.
TEST_P(Winning, OneShortOfTheTargetPlaysOn) {
    open(GetParam().level);
    session.state().Score = static_cast<std::int16_t>(GetParam().target - 1);
    session.ticks(3);
    EXPECT_EQ(boxCount(), 1u);
    EXPECT_EQ(scoreLabel(level()), "Score = " + std::to_string(GetParam().target - 1));
    EXPECT_EQ(screen().timer("GameSpeed").Interval, 40);
    EXPECT_EQ(screen().timer("ClockCount").Interval, 1000);
}

TEST_P(Winning, EatingTheBonusThatReachesTheTargetWins) {
    const Win& win = GetParam();
    open(win.level);
    eatTheLastBonus();

    EXPECT_EQ(session.state().Score, win.target);
    EXPECT_EQ(scoreLabel(level()), "Score = " + std::to_string(win.target));
    ASSERT_EQ(boxCount(), 2u);
    EXPECT_EQ(describe(session.lastBox()), winBox(win.level));
    // The single snapshot, taken under the win box, shows both timers already stopped; they stay
    // stopped after the box, and unlike a loss the program keeps running.
    ASSERT_EQ(underBoxes_.size(), 1u);
    EXPECT_EQ(underBoxes_[0].gameSpeed, 0);
    EXPECT_EQ(underBoxes_[0].clockCount, 0);
    EXPECT_EQ(screen().timer("GameSpeed").Interval, 0);
    EXPECT_EQ(screen().timer("ClockCount").Interval, 0);
    EXPECT_FALSE(ended());

    const Element* link = find(screen(), "NextLevel");
    switch (win.link) {
        case Link::None:
            EXPECT_EQ(link, nullptr);
            break;
        case Link::ShownUnderTheBox:
            EXPECT_EQ(underBoxes_[0].linkShown, true);
            break;
        case Link::ShownAfterTheBox:
            EXPECT_EQ(underBoxes_[0].linkShown, false);
            break;
    }
    // Whatever the link showed under the box, a level that has a link shows it once the box is
    // closed.
    if (link) {
        EXPECT_TRUE(link->Visible);
    }
}

// A won level stays on screen and answers keys, but nothing on it moves or counts any more.
TEST_P(Winning, WonLevelStandsStill) {
    open(GetParam().level);
    eatTheLastBonus();
    ASSERT_EQ(boxCount(), 2u);
    const Place headAtWin = headOf(level());
    const std::string clockAtWin = clockLabel(level());

    // The key is still delivered, yet 100 ticks move neither the head nor the clock.
    EXPECT_TRUE(session.host.key(scripted::KeyLeft));
    session.ticks(100);
    EXPECT_EQ(headOf(level()), headAtWin);
    EXPECT_EQ(clockLabel(level()), clockAtWin);
    EXPECT_EQ(scoreLabel(level()), "Score = " + std::to_string(GetParam().target));
    EXPECT_EQ(boxCount(), 2u);
    EXPECT_FALSE(ended());
    EXPECT_TRUE(screen().shown);
}

INSTANTIATE_TEST_SUITE_P(AllLevels, Winning, testing::ValuesIn(Wins),
                         [](const testing::TestParamInfo<Win>& info) {
                             return levelName(info.param.level);
                         });

struct PresetScore {
    const char* name;
    LevelId level;
    std::int16_t score;
};

class ScoreAtTarget : public SnakeStep, public testing::WithParamInterface<PresetScore> {};

// The win test compares the score with the target, not with the score a bonus just made.
TEST_P(ScoreAtTarget, WinsOnTheNextTickWithoutABonus) {
    open(GetParam().level);
    // Level3At95 and Level4At500 start above the target, so the level wins at or above the target,
    // not only on an exact match.
    session.state().Score = GetParam().score;
    session.ticks(1);
    EXPECT_EQ(scoreLabel(level()), "Score = " + std::to_string(GetParam().score));
    ASSERT_EQ(boxCount(), 2u);
    EXPECT_EQ(describe(session.lastBox()), winBox(GetParam().level));
}

INSTANTIATE_TEST_SUITE_P(Scores, ScoreAtTarget,
                         testing::Values(PresetScore{"LevelBasicAt42", LevelId::LevelBasic, 42},
                                         PresetScore{"Level2At60", LevelId::Level2, 60},
                                         PresetScore{"Level3At95", LevelId::Level3, 95},
                                         PresetScore{"Level4At500", LevelId::Level4, 500}),
                         [](const testing::TestParamInfo<PresetScore>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(SnakeStep, TwoBonusesInOneTickPastTheTargetStillWin) {
    open(LevelId::Level1);
    session.state().Score = 29;
    putBonusWhereTheHeadGoesNext(Up);
    // The first bonus eaten moves right under the head again; the second out of the way.
    queueBonusPlace(session.host, headOf(level()) + Up + Place{100, 60});
    queueBonusPlace(session.host, OutOfTheWay);
    session.ticks(1);

    // 29 plus two bonuses gives 31, one past the target of 30, and the win still fires.
    EXPECT_EQ(session.state().Score, 31);
    EXPECT_EQ(scoreLabel(level()), "Score = 31");
    ASSERT_EQ(boxCount(), 2u);
    EXPECT_EQ(describe(session.lastBox()), winBox(LevelId::Level1));
}

class ScoreLabel : public SnakeStep, public testing::WithParamInterface<LevelId> {};

// The labels keep their design texts, whatever the shared state holds, until their timers tick.
TEST_P(ScoreLabel, ShowsItsDesignTextUntilTheFirstTickThenTheScoreOnEveryTick) {
    // Set before open, so the level starts with score 25 and time 9 in the shared state yet still
    // shows its design captions.
    session.state().Score = 25;
    session.state().TimePlayed = 9;
    open(GetParam());
    EXPECT_EQ(scoreLabel(level()), "Score=0");
    EXPECT_EQ(clockLabel(level()), "Time Played = 0");

    // The first game tick writes "Score = " followed by the score.
    session.ticks(1);
    EXPECT_EQ(scoreLabel(level()), "Score = 25");
    screen().element("ScoreCount").Caption = "stale";
    session.ticks(1);
    EXPECT_EQ(scoreLabel(level()), "Score = 25") << "rewritten though the score did not change";
}

INSTANTIATE_TEST_SUITE_P(AllLevels, ScoreLabel, testing::ValuesIn(game::AllLevels),
                         [](const testing::TestParamInfo<LevelId>& info) {
                             return levelName(info.param);
                         });

}  // namespace
