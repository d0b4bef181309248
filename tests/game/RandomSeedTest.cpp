// Each level screen seeds the random generator with the time of day when it loads, so the bonus
// jumps to other places on every run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/CaseNames.h"
#include "tests/support/Places.h"
#include "tests/support/Readings.h"
#include "tests/support/Session.h"

namespace {

using game::LevelId;
using scripted::headOf;
using scripted::levelName;
using scripted::Place;
using scripted::placeOf;
using scripted::PrintTo;
using scripted::Session;

// 12:34:56.25, a time of day that a float holds exactly, as it does the half seconds after it.
constexpr float HalfPastNoon = 45296.25f;

class LevelLoad : public testing::TestWithParam<LevelId> {};

TEST_P(LevelLoad, SeedsTheRandomGeneratorWithTheTimeOfDay) {
    Session s;
    s.host.timeOfDay = HalfPastNoon;
    s.openLevel(GetParam());
    EXPECT_EQ(s.host.seeds(), std::vector<float>{HalfPastNoon});
}

INSTANTIATE_TEST_SUITE_P(AllLevels, LevelLoad, testing::ValuesIn(game::AllLevels),
                         [](const testing::TestParamInfo<LevelId>& info) {
                             return levelName(info.param);
                         });

// The seed is the time at the load itself, not at the program's start or at the level before.
TEST(LevelLoads, EachSeedWithTheTimeOfDayAtItsOwnLoad) {
    Session s;
    s.host.timeOfDay = HalfPastNoon;
    s.start();
    s.host.advance(2500);
    ASSERT_TRUE(s.host.click(s.menu(), "PlayQv"));
    game::LevelScreen& level1 = s.level(LevelId::Level1);
    s.state().Score = level1.definition().target;
    s.ticks(1);
    ASSERT_EQ(s.lastBox().title, "You Win");
    s.host.advance(2960);
    ASSERT_TRUE(s.host.click(level1.screen(), "NextLevel"));

    EXPECT_EQ(s.host.seeds(), (std::vector<float>{HalfPastNoon + 2.5f, HalfPastNoon + 5.5f}));
}

// Where the bonus goes after each of the first bonuses that the snake eats on LevelBasic, loaded
// at this time of day, heading up from its start.
std::vector<Place> bonusPlacesWhenLoadedAt(float timeOfDay) {
    Session s;
    s.host.timeOfDay = timeOfDay;
    game::LevelScreen& level = s.openLevel(LevelId::LevelBasic);
    std::vector<Place> places;
    for (int i = 0; i < 3; ++i) {
        // Inside the head's next place, one step up.
        const Place eaten = headOf(level) + Place{60, -90};
        level.bonus().Left = eaten.Left;
        level.bonus().Top = eaten.Top;
        s.ticks(1);
        places.push_back(placeOf(level.bonus()));
    }
    EXPECT_EQ(s.state().Score, 3) << "every bonus put in the head's way is eaten";
    return places;
}

struct TwoRuns {
    const char* name;
    float firstTimeOfDay;
    float secondTimeOfDay;
    bool samePlaces;
};

const TwoRuns RunPairs[]{
    {"AtTheSameMoment", HalfPastNoon, HalfPastNoon, true},
    {"AQuarterSecondApart", HalfPastNoon, HalfPastNoon + 0.25f, false},
    {"MorningAndEvening", 30000, 70000, false},
};

class BonusPlaces : public testing::TestWithParam<TwoRuns> {};

TEST_P(BonusPlaces, FollowTheTimeOfDayOfTheLoad) {
    const TwoRuns& runs = GetParam();
    const std::vector<Place> first = bonusPlacesWhenLoadedAt(runs.firstTimeOfDay);
    const std::vector<Place> second = bonusPlacesWhenLoadedAt(runs.secondTimeOfDay);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first == second, runs.samePlaces)
        << testing::PrintToString(first) << " and " << testing::PrintToString(second);
}

INSTANTIATE_TEST_SUITE_P(TwoRuns, BonusPlaces, testing::ValuesIn(RunPairs),
                         [](const testing::TestParamInfo<TwoRuns>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
