/*
 * Drives the game through a scripted session to check the play clock and the link from a won level
 * to the next one. Two helpers steer play: pace keeps an unfed snake alive for a set number of
 * ticks, and winOnNextTick sets up a win that lands on the following tick. expectReadings plays
 * forward to each reading in turn and checks the clock label against the stored count. The
 * NextLevelLink cases run on Level1 to Level3, and a chain test plays from the menu through the
 * win of Level4 and checks every message box in the order it appeared.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/Places.h"
#include "tests/support/Readings.h"
#include "tests/support/Session.h"

namespace {

using game::LevelId;
using game::LevelScreen;
using scripted::KeyDown;
using scripted::KeyRight;
using scripted::KeyUp;
using scripted::Session;

// Each second of play is this many game ticks, so a clock tick falls on every 25th game tick.
constexpr int TicksPerSecond = 25;
constexpr auto NoIcon = platform::IconStyle::None;

using scripted::clockLabel;
using scripted::headOf;
using scripted::Place;
using scripted::scoreLabel;

// Keeps the unfed snake alive on any level for n ticks: one step down, one step back up.
void pace(Session& s, int n) {
    for (int i = 0; i < n; ++i) {
        // Even ticks step down and odd ticks step back up, so the head never runs more than one
        // step from where it began.
        s.host.key(i % 2 == 0 ? KeyDown : KeyUp);
        s.ticks(1);
    }
}

// Wins the level in play on the next tick: the score stands one short of the target and the
// bonus waits where the head steps next.
void winOnNextTick(Session& s, LevelScreen& level) {
    game::Module1& m = s.state();
    // A score one short of the target makes the single bonus eaten on the next tick the winning
    // one.
    m.Score = static_cast<std::int16_t>(level.definition().target - 1);
    const Place head = headOf(level);
    // The bonus goes 60 twips inside the place the head moves into next, so the coming tick eats
    // it.
    level.bonus().Left = head.Left + m.MoveX + 60;
    level.bonus().Top = head.Top + m.MoveY + 60;
    s.ticks(1);
}

struct ClockReading {
    // Counted from the level's first tick and not from the previous reading; expectReadings works
    // out the difference itself.
    int ticks;  // game ticks played since the level showed
    const char* label;
    std::int16_t timePlayed;
};

// Plays on from the level's start, reading the clock at each given tick.
void expectReadings(Session& s, LevelScreen& level, std::span<const ClockReading> readings) {
    int played = 0;
    for (const ClockReading& r : readings) {
        // The readings must rise in tick order: a smaller count gives pace a negative n, its loop
        // never runs, and the check is made at the wrong tick.
        pace(s, r.ticks - played);
        played = r.ticks;
        // Tags any failure below with the tick count of this reading.
        SCOPED_TRACE(r.ticks);
        EXPECT_EQ(clockLabel(level), r.label);
        EXPECT_EQ(s.state().TimePlayed, r.timePlayed);
    }
}

// The label shows the count from before each clock tick, so it lags one second behind.
TEST(Clock, ShowsTheSecondsCountedBeforeEachOfItsTicks) {
    Session s;
    LevelScreen& level = s.openLevel(LevelId::LevelBasic);
    // At 24 ticks no clock tick has come yet; at 25 the count becomes 1 while the label still
    // shows 0, and at 125 the count is 5 and the label 4.
    const ClockReading readings[]{
        {TicksPerSecond - 1, "Time Played = 0", 0},  // the design text
        {TicksPerSecond, "Time Played = 0", 1},
        {2 * TicksPerSecond, "Time Played = 1", 2},
        {5 * TicksPerSecond, "Time Played = 4", 5},
    };
    expectReadings(s, level, readings);
}

TEST(Clock, DoesNotCountSecondsUnderTheGreetingBox) {
    Session s;
    // Five seconds pass on the host clock while the greeting box is open; the handler is cleared
    // next so that no later box moves time on.
    s.host.whileBoxOpen = [&](const scripted::ShownBox&) { s.host.advance(5000); };
    LevelScreen& level = s.openLevel(LevelId::Level2);
    s.host.whileBoxOpen = nullptr;

    pace(s, TicksPerSecond);
    EXPECT_EQ(clockLabel(level), "Time Played = 0");
    EXPECT_EQ(s.state().TimePlayed, 1);
    // Five seconds of ticks heading up would have run the snake into the top wall.
    EXPECT_FALSE(s.host.programEnded());
    // After 25 paced ticks the head stands where pace alone puts it, so none of the five seconds
    // was played as ticks.
    EXPECT_EQ(headOf(level), (Place{4560, 2910}));
}

TEST(Clock, StopsAtAWinAndItsLabelKeepsTheLastValue) {
    Session s;
    LevelScreen& level = s.openLevel(LevelId::Level1);
    // 60 ticks count two seconds, and the win comes on tick 61, before a third clock tick.
    pace(s, 2 * TicksPerSecond + 10);
    winOnNextTick(s, level);
    ASSERT_EQ(s.lastBox().title, "You Win");
    const Place wonAt = headOf(level);

    s.host.key(KeyRight);
    // Ten seconds after the win: if the clock or the snake were still running, the label, the
    // count or the head would change.
    s.host.advance(10'000);

    EXPECT_EQ(clockLabel(level), "Time Played = 1");
    EXPECT_EQ(s.state().TimePlayed, 2);
    EXPECT_EQ(scoreLabel(level), "Score = 30");
    EXPECT_EQ(headOf(level), wonAt) << "an arrow key on a won screen moves nothing";
}

// After about nine hours on one screen the 16-bit count stops at its largest value.
TEST(Clock, CountStopsAtItsLargestValueInsteadOfTurningNegative) {
    Session s;
    LevelScreen& level = s.openLevel(LevelId::LevelBasic);
    // Starts one below the 16-bit maximum of 32767, so the first clock tick reaches it and every
    // later one has to hold it there.
    s.state().TimePlayed = 32766;
    const ClockReading readings[]{
        {TicksPerSecond, "Time Played = 32766", 32767},
        {2 * TicksPerSecond, "Time Played = 32767", 32767},
        {3 * TicksPerSecond, "Time Played = 32767", 32767},
    };
    expectReadings(s, level, readings);
}

struct NextLevelCase {
    const char* name;
    LevelId won;
    LevelId next;
    const char* greeting;
    const char* carriedScore;
};

class NextLevelLink : public ::testing::TestWithParam<NextLevelCase> {};

TEST_P(NextLevelLink, TakesNoClickBeforeTheWin) {
    const NextLevelCase& c = GetParam();
    Session s;
    LevelScreen& level = s.openLevel(c.won);
    pace(s, 5);

    // The click reaches the button, yet before a win it opens no level and shows no box beyond the
    // greeting.
    EXPECT_TRUE(s.host.click(level.screen(), "NextLevel"));
    EXPECT_EQ(s.program.game().level(c.next), nullptr);
    EXPECT_EQ(s.host.boxes().size(), 1u);
    EXPECT_TRUE(level.screen().shown);
}

TEST_P(NextLevelLink, OpensTheNextLevelOnceWithTheScoreCarriedAndAFreshStart) {
    const NextLevelCase& c = GetParam();
    Session s;
    LevelScreen& won = s.openLevel(c.won);
    pace(s, 2 * TicksPerSecond + 10);
    winOnNextTick(s, won);
    const std::string wonClock = clockLabel(won);
    const Place wonHead = headOf(won);
    // The won screen still takes arrow keys; the next level must set its own heading.
    s.host.key(KeyRight);

    // Starts true so that the check below fails unless the click made while the greeting is open
    // is really turned away.
    bool secondClickDelivered = true;
    s.host.whileBoxOpen = [&](const scripted::ShownBox&) {
        secondClickDelivered = s.host.click(won.screen(), "NextLevel");
        // Three seconds pass under the greeting; the clock reading later shows they were not
        // counted on the new level.
        s.host.advance(3000);
    };
    ASSERT_TRUE(s.host.click(won.screen(), "NextLevel"));
    s.host.whileBoxOpen = nullptr;

    const scripted::ShownBox& greeting = s.host.boxes().back();
    EXPECT_EQ(greeting.box.text, c.greeting);
    EXPECT_EQ(greeting.box.icon, NoIcon);
    EXPECT_EQ(greeting.box.title, "BrellmoorQuorvane");
    // Only the won screen is on show while the greeting is open, so the next level appears only
    // after the box closes.
    EXPECT_EQ(greeting.shownScreens, std::vector<std::string>{std::string(won.screen().name())});
    EXPECT_FALSE(secondClickDelivered);
    EXPECT_FALSE(s.host.click(won.screen(), "NextLevel")) << "the won screen is hidden";

    LevelScreen* next = s.program.game().level(c.next);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(s.host.activeScreen(), &next->screen());
    EXPECT_FALSE(won.screen().shown);
    // An interval of 0 shows that both timers of the won screen were stopped.
    EXPECT_EQ(won.screen().timer("GameSpeed").Interval, 0);
    EXPECT_EQ(won.screen().timer("ClockCount").Interval, 0);

    s.ticks(1);
    // The arrow key pressed on the won screen did not carry over, because the new level starts
    // heading up.
    EXPECT_EQ(headOf(*next), (Place{4560, 2610})) << "the first step goes straight up";
    EXPECT_EQ(scoreLabel(*next), c.carriedScore);
    pace(s, TicksPerSecond - 1);
    // After 25 ticks on the new level the label reads 0 and the count 1, so the clock began again
    // from zero.
    EXPECT_EQ(clockLabel(*next), "Time Played = 0");
    EXPECT_EQ(s.state().TimePlayed, 1);

    // The hidden screen stands as its win left it and takes no input.
    EXPECT_EQ(clockLabel(won), wonClock);
    EXPECT_EQ(headOf(won), wonHead);
    EXPECT_FALSE(s.host.click(won.screen(), "Exit"));
    EXPECT_FALSE(s.host.close(won.screen()));
    EXPECT_FALSE(s.host.programEnded());
    // The same level object is returned again, so the one click opened one level.
    EXPECT_EQ(s.program.game().level(c.next), next);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, NextLevelLink,
    ::testing::Values(NextLevelCase{"Level1ToLevel2", LevelId::Level1, LevelId::Level2,
                                    "Level2. Get Ready To Play. Get 60 To Win", "Score = 30"},
                      NextLevelCase{"Level2ToLevel3", LevelId::Level2, LevelId::Level3,
                                    "Level3. Get Ready To Play. Get 90 To Win", "Score = 60"},
                      NextLevelCase{"Level3ToLevel4", LevelId::Level3, LevelId::Level4,
                                    "Level4. Get Ready To Play. Get 120 To Win", "Score = 90"}),
    [](const ::testing::TestParamInfo<NextLevelCase>& info) { return info.param.name; });

struct ExpectedBox {
    const char* text;
    platform::IconStyle icon;
    const char* title;
    const char* shownScreen;
};

TEST(LevelChain, RunsFromTheMenuThroughLevel1ToTheWinOfLevel4) {
    Session s;
    s.start();
    // The menu button opens Level1; each level after that comes from a NextLevel click in the
    // loop.
    ASSERT_TRUE(s.host.click(s.menu(), "PlayQv"));

    const std::pair<LevelId, const char*> firstScores[]{{LevelId::Level1, "Score = 0"},
                                                        {LevelId::Level2, "Score = 30"},
                                                        {LevelId::Level3, "Score = 60"},
                                                        {LevelId::Level4, "Score = 90"}};
    for (const auto& [id, firstScore] : firstScores) {
        LevelScreen& level = s.level(id);
        SCOPED_TRACE(level.screen().name());
        // One tick comes before the score check; the score shown is the previous level's target
        // carried over, or 0 on Level1.
        s.ticks(1);
        EXPECT_EQ(scoreLabel(level), firstScore);
        winOnNextTick(s, level);
        // Level4 has no further level, so its win ends the chain.
        if (id != LevelId::Level4) {
            ASSERT_TRUE(s.host.click(level.screen(), "NextLevel"));
        }
    }

    constexpr auto Won = platform::IconStyle::Exclamation;
    // Each entry gives the box text, its icon, its title and the single screen on show when the
    // box opened.
    const ExpectedBox expected[]{
        {"Level1. Get Ready To Play. Get 30 To Win", NoIcon, "BrellmoorQuorvane", "OpenScreen"},
        {"Next Level Unlocked!!! Level-2 Password is CLOUD", Won, "You Win", "Level1"},
        {"Level2. Get Ready To Play. Get 60 To Win", NoIcon, "BrellmoorQuorvane", "Level1"},
        {"Next Level Unlocked!!! Level-3 Password is OWL", Won, "You Win", "Level2"},
        {"Level3. Get Ready To Play. Get 90 To Win", NoIcon, "BrellmoorQuorvane", "Level2"},
        {"Next Level Unlocked!!! Level-4 Password is HUSK", Won, "You Win", "Level3"},
        {"Level4. Get Ready To Play. Get 120 To Win", NoIcon, "BrellmoorQuorvane", "Level3"},
        {"You Beat The Game!!!", Won, "You Win", "Level4"},
    };
    const auto& boxes = s.host.boxes();
    ASSERT_EQ(boxes.size(), std::size(expected));
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(boxes[i].box.text, expected[i].text);
        EXPECT_EQ(boxes[i].box.icon, expected[i].icon);
        EXPECT_EQ(boxes[i].box.title, expected[i].title);
        EXPECT_EQ(boxes[i].shownScreens, std::vector<std::string>{expected[i].shownScreen});
    }
    EXPECT_EQ(scoreLabel(s.level(LevelId::Level4)), "Score = 120");
    // At the end only Level4 is on show and the program keeps running after the final win.
    EXPECT_EQ(s.host.shownScreens(),
              std::vector<platform::Screen*>{&s.level(LevelId::Level4).screen()});
    EXPECT_FALSE(s.host.programEnded());
}

}  // namespace
