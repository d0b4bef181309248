/*
 * Checks the menu's level password box: clicking the box empties it, typing fills it, and only a
 * click on the "Enter" label checks the text. Exactly CLOUD, OWL and HUSK open Level2, Level3 and
 * Level4, with a greeting shown over the menu first and the score preset to the previous level's
 * target. Any other text, whether it differs in case, has blanks, or has a letter missing or
 * added, opens nothing and leaves the box as typed. Each test starts its own session.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/Readings.h"
#include "tests/support/Session.h"

namespace {

using game::LevelId;
using scripted::scoreLabel;
using scripted::Session;

constexpr const char* DesignText = "Enter Level Password Here";

// The text box is named "LVLpassword"; the "Enter" label that runs the check is the element named
// "LevelPassword".
const std::string& boxText(Session& s) {
    return s.menu().element("LVLpassword").Text;
}

// Types a word into the emptied box, then clicks "Enter".
void enterPassword(Session& s, const char* word) {
    // The first click empties the box, so the word replaces the design text instead of being added
    // behind it.
    ASSERT_TRUE(s.host.click(s.menu(), "LVLpassword"));
    ASSERT_TRUE(s.host.type(word));
    ASSERT_TRUE(s.host.click(s.menu(), "LevelPassword"));
}

// score is the shared score after the password, equal to the previous level's target;
// firstScoreLabel is the label after the first tick.
struct PasswordCase {
    const char* password;
    LevelId level;
    std::int16_t score;
    const char* greeting;
    const char* firstScoreLabel;
};

class MatchingPassword : public ::testing::TestWithParam<PasswordCase> {};

TEST_P(MatchingPassword, OpensItsOwnLevelWithTheScoreOfTheLevelBefore) {
    const PasswordCase& c = GetParam();
    Session s;
    s.start();
    enterPassword(s, c.password);

    ASSERT_EQ(s.host.boxes().size(), 1u);
    const scripted::ShownBox& greeting = s.host.boxes().front();
    EXPECT_EQ(greeting.box.text, c.greeting);
    // Only the menu is shown while the greeting is open; the level appears after the box closes.
    EXPECT_EQ(greeting.shownScreens, std::vector<std::string>{"OpenScreen"});

    EXPECT_EQ(s.loadedLevels(), std::vector<LevelId>{c.level});
    game::LevelScreen& level = s.level(c.level);
    EXPECT_EQ(s.host.activeScreen(), &level.screen());
    EXPECT_FALSE(s.menu().shown);
    EXPECT_EQ(boxText(s), c.password) << "the hidden menu keeps the word";
    EXPECT_EQ(s.state().Score, c.score);

    EXPECT_EQ(scoreLabel(level), "Score=0") << "the design text until the first tick";
    s.ticks(1);
    EXPECT_EQ(scoreLabel(level), c.firstScoreLabel);
    // 30 short of the target: no win box, and the level plays on.
    EXPECT_EQ(s.host.boxes().size(), 1u);
    EXPECT_EQ(level.screen().timer("GameSpeed").Interval, 40);
}

INSTANTIATE_TEST_SUITE_P(
    Menu, MatchingPassword,
    ::testing::Values(PasswordCase{"CLOUD", LevelId::Level2, 30,
                                   "Level2. Get Ready To Play. Get 60 To Win", "Score = 30"},
                      PasswordCase{"OWL", LevelId::Level3, 60,
                                   "Level3. Get Ready To Play. Get 90 To Win", "Score = 60"},
                      PasswordCase{"HUSK", LevelId::Level4, 90,
                                   "Level4. Get Ready To Play. Get 120 To Win", "Score = 90"}),
    [](const ::testing::TestParamInfo<PasswordCase>& info) { return info.param.password; });

// clickIntoBoxFirst empties the box before typing; boxAfter is the text the box must still hold
// after "Enter" is clicked.
struct RejectedCase {
    const char* name;
    bool clickIntoBoxFirst;
    const char* typed;
    const char* boxAfter;
};

class RejectedText : public ::testing::TestWithParam<RejectedCase> {};

TEST_P(RejectedText, OpensNothingAndChangesNothing) {
    const RejectedCase& c = GetParam();
    Session s;
    s.start();
    if (c.clickIntoBoxFirst) {
        ASSERT_TRUE(s.host.click(s.menu(), "LVLpassword"));
    }
    ASSERT_TRUE(s.host.type(c.typed));
    ASSERT_TRUE(s.host.click(s.menu(), "LevelPassword"));

    // A rejected word opens no box, loads no level, keeps the menu active and leaves the score at
    // 0.
    EXPECT_TRUE(s.host.boxes().empty());
    EXPECT_TRUE(s.loadedLevels().empty());
    EXPECT_EQ(s.host.activeScreen(), &s.menu());
    EXPECT_EQ(boxText(s), c.boxAfter);
    EXPECT_EQ(s.state().Score, 0);
}

// Together the cases show an exact, case-sensitive match, with no trimming and no partial or
// combined words.
INSTANTIATE_TEST_SUITE_P(
    Menu, RejectedText,
    ::testing::Values(
        RejectedCase{"DesignText", false, "", DesignText}, RejectedCase{"EmptyBox", true, "", ""},
        RejectedCase{"SmallLetters", true, "cloud", "cloud"},
        RejectedCase{"MixedCase", true, "Owl", "Owl"},
        RejectedCase{"OneSmallLetter", true, "HUSk", "HUSk"},
        RejectedCase{"BlankBefore", true, " CLOUD", " CLOUD"},
        RejectedCase{"BlankAfter", true, "OWL ", "OWL "},
        RejectedCase{"BlankInside", true, "HU SK", "HU SK"},
        RejectedCase{"LetterMissing", true, "CLOD", "CLOD"},
        RejectedCase{"LetterAdded", true, "OWLS", "OWLS"},
        RejectedCase{"TwoPasswordsRunTogether", true, "CLOUDOWL", "CLOUDOWL"},
        RejectedCase{"TwoPasswordsRunTogetherTheOtherWay", true, "HUSKOWL", "HUSKOWL"},
        // Typing with no click first adds to the design text.
        RejectedCase{"TypedBehindTheDesignText", false, "HUSK", "Enter Level Password HereHUSK"}),
    [](const ::testing::TestParamInfo<RejectedCase>& info) { return info.param.name; });

// A word typed and then clicked into again is lost and must be typed anew.
TEST(PasswordBox, AClickEmptiesItWhateverItHolds) {
    Session s;
    s.start();
    ASSERT_EQ(boxText(s), DesignText);
    ASSERT_TRUE(s.host.click(s.menu(), "LVLpassword"));
    EXPECT_EQ(boxText(s), "");

    ASSERT_TRUE(s.host.type("OW"));
    // The second click drops "OW", so only "L" reaches the check and nothing opens.
    ASSERT_TRUE(s.host.click(s.menu(), "LVLpassword"));
    EXPECT_EQ(boxText(s), "");
    ASSERT_TRUE(s.host.type("L"));
    ASSERT_TRUE(s.host.click(s.menu(), "LevelPassword"));
    EXPECT_TRUE(s.loadedLevels().empty());
    EXPECT_EQ(boxText(s), "L");
}

// The menu has no key handler: only a click on "Enter" runs the check.
TEST(PasswordBox, TheEnterKeyRunsNoCheck) {
    constexpr std::int16_t KeyEnter = 13;
    Session s;
    s.start();
    ASSERT_TRUE(s.host.click(s.menu(), "LVLpassword"));
    ASSERT_TRUE(s.host.type("HUSK"));
    // The return value of key is not checked; only its effects are.
    s.host.key(KeyEnter);

    EXPECT_TRUE(s.host.boxes().empty());
    EXPECT_TRUE(s.loadedLevels().empty());
    EXPECT_EQ(s.host.activeScreen(), &s.menu());
    EXPECT_EQ(boxText(s), "HUSK");
    EXPECT_EQ(s.state().Score, 0);

    // The word left in the box by the key press still opens Level4 on a click.
    ASSERT_TRUE(s.host.click(s.menu(), "LevelPassword"));
    EXPECT_EQ(s.loadedLevels(), std::vector<LevelId>{LevelId::Level4});
}

}  // namespace
