/*
 * Tests how level screens react to keys and clicks, with each case driven through a scripted
 * session that opens a level, runs game ticks and hands input to a host. The arrow keys set a
 * heading that later ticks apply, and only the last heading set between two ticks counts. Keys
 * outside the steering and quit set change nothing. E, Shift+E or a click on Exit shows one
 * "Quitter" box and then ends the program. While a message box is open, the host's whileBoxOpen
 * hook offers more input, and each host call returns whether that input reached the screen, so the
 * tests can prove the box took all of it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/Places.h"
#include "tests/support/Readings.h"
#include "tests/support/Session.h"

namespace {

using game::LevelId;
using game::LevelScreen;
using scripted::KeyDown;
using scripted::KeyE;
using scripted::KeyLeft;
using scripted::KeyRight;
using scripted::KeyUp;

// The modifier state that comes with a key: Shift, Ctrl and Alt bits.
constexpr std::int16_t ShiftHeld = 1;
// The bits combine with OR, so ShiftHeld | CtrlHeld gives 3.
constexpr std::int16_t CtrlHeld = 2;
constexpr std::int16_t AltHeld = 4;

// Each tick moves the head this far along its heading, so the expected moves below are multiples
// of Step: one tick after Left, the head's x drops by 150.
constexpr float Step = 150;

using scripted::headOf;
using scripted::Place;

// Play on Level2, whose head starts at 4560, 2760 heading up, with room to turn every way.
template <typename Case>
class OnLevel2 : public ::testing::TestWithParam<Case> {
  protected:
    // The head's place right after the load, before any tick; tests that compare against Start
    // must hand over their keys before the first tick.
    static constexpr Place Start{4560, 2760};

    // Members are built in the order they are declared, so session must stay above level, which is
    // taken from it.
    scripted::Session session;
    LevelScreen& level = session.openLevel(LevelId::Level2);
};

// Gives each generated test the case's own name; gtest accepts only letters, digits and
// underscores here, so case names must keep to those.
template <typename Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

// dx and dy are the move per tick that the key's heading should give.
struct ArrowCase {
    const char* name;
    std::int16_t key;
    std::int16_t shift;
    float dx;
    float dy;
};

using ArrowKeys = OnLevel2<ArrowCase>;

// One tick first, so that before is a place reached under the starting heading; the key must then
// change nothing until the next tick.
TEST_P(ArrowKeys, SetTheHeadingThatTheFollowingTicksApply) {
    const ArrowCase& c = GetParam();
    session.ticks(1);
    const Place before = headOf(level);

    // key returns whether the input reached the screen, and a failed delivery makes the place
    // checks meaningless, hence ASSERT.
    ASSERT_TRUE(session.host.key(c.key, c.shift));
    EXPECT_EQ(headOf(level), before) << "a key moves nothing by itself";

    session.ticks(1);
    EXPECT_EQ(headOf(level), (before + Place{c.dx, c.dy}));
    session.ticks(1);
    // The move adds up tick by tick: two ticks after Left put the head 300 left of before.
    EXPECT_EQ(headOf(level), (before + 2 * Place{c.dx, c.dy}));
}

// The modifier cases expect the same moves as the bare keys, so Shift, Ctrl and Alt must not
// change steering.
INSTANTIATE_TEST_SUITE_P(Level2, ArrowKeys,
                         ::testing::Values(ArrowCase{"Up", KeyUp, 0, 0, -Step},
                                           // Heading up, Down reverses at once.
                                           ArrowCase{"Down", KeyDown, 0, 0, Step},
                                           ArrowCase{"Left", KeyLeft, 0, -Step, 0},
                                           ArrowCase{"Right", KeyRight, 0, Step, 0},
                                           ArrowCase{"UpWithShift", KeyUp, ShiftHeld, 0, -Step},
                                           ArrowCase{"DownWithCtrl", KeyDown, CtrlHeld, 0, Step},
                                           ArrowCase{"LeftWithAlt", KeyLeft, AltHeld, -Step, 0},
                                           ArrowCase{"RightWithShiftAndCtrl", KeyRight,
                                                     ShiftHeld | CtrlHeld, Step, 0}),
                         caseName<ArrowCase>);

struct KeysCase {
    const char* name;
    std::vector<std::int16_t> keys;
    float dx;
    float dy;
};

using KeysBetweenTwoTicks = OnLevel2<KeysCase>;

// No tick runs before the keys, so the head still sits at Start: UpThenLeft expects 4410, 2760,
// one step left, and nothing of the earlier Up.
TEST_P(KeysBetweenTwoTicks, OnlyTheLastHeadingMovesTheHeadOneStep) {
    const KeysCase& c = GetParam();
    for (const std::int16_t key : c.keys) {
        ASSERT_TRUE(session.host.key(key));
    }
    session.ticks(1);
    EXPECT_EQ(headOf(level), (Start + Place{c.dx, c.dy}));
}

INSTANTIATE_TEST_SUITE_P(
    Level2, KeysBetweenTwoTicks,
    ::testing::Values(
        KeysCase{"UpThenLeft", {KeyUp, KeyLeft}, -Step, 0},
        KeysCase{"LeftThenUp", {KeyLeft, KeyUp}, 0, -Step},
        KeysCase{"RightThenDown", {KeyRight, KeyDown}, 0, Step},
        KeysCase{"DownThenRight", {KeyDown, KeyRight}, Step, 0},
        KeysCase{"AllFourEndingLeft", {KeyUp, KeyRight, KeyDown, KeyLeft}, -Step, 0},
        // A held key repeats its key-down; the snake must not speed up.
        KeysCase{"HeldLeftRepeating", {KeyLeft, KeyLeft, KeyLeft, KeyLeft, KeyLeft}, -Step, 0}),
    caseName<KeysCase>);

// key is a raw key code handed straight to the host.
struct OtherKeyCase {
    const char* name;
    std::int16_t key;
};

using OtherKeys = OnLevel2<OtherKeyCase>;

// The snake heads left first, so a key that wrote any heading at all would show.
TEST_P(OtherKeys, NeitherSteerNorQuit) {
    // Left sets a heading different from the starting one, so after one tick any heading written
    // by the key under test would show as a different place.
    const OtherKeyCase& c = GetParam();
    ASSERT_TRUE(session.host.key(KeyLeft));
    // These results go unchecked: keys that do nothing may still be delivered, and what counts is
    // only their effect.
    session.host.key(c.key);
    session.host.key(c.key, ShiftHeld);
    session.ticks(1);

    EXPECT_EQ(headOf(level), (Start + Place{-Step, 0}));
    // The greeting box from the load is the only box, so the key opened no quit or other box.
    EXPECT_EQ(session.host.boxes().size(), 1u) << "only the greeting";
    EXPECT_TRUE(level.screen().shown);
    EXPECT_FALSE(session.host.programEnded());
}

INSTANTIATE_TEST_SUITE_P(
    Level2, OtherKeys,
    ::testing::Values(OtherKeyCase{"W", 87}, OtherKeyCase{"A", 65}, OtherKeyCase{"S", 83},
                      OtherKeyCase{"D", 68}, OtherKeyCase{"F", 70}, OtherKeyCase{"Space", 32},
                      OtherKeyCase{"Escape", 27}, OtherKeyCase{"Enter", 13}, OtherKeyCase{"Tab", 9},
                      OtherKeyCase{"ShiftAlone", 16}, OtherKeyCase{"F1", 112},
                      OtherKeyCase{"Home", 36},
                      // The keypad with Num Lock on sends its own codes.
                      OtherKeyCase{"Keypad8", 104}, OtherKeyCase{"Keypad2", 98},
                      OtherKeyCase{"Keypad4", 100}, OtherKeyCase{"Keypad6", 102}),
    caseName<OtherKeyCase>);

// The three inputs that start quitting.
enum class Quit { EKey, ShiftE, ExitClick };

struct QuitCase {
    const char* name;
    LevelId level;
    Quit how;
    // When true, the level is won before quitting, so the quit starts with "Go To Next Level"
    // showing where the level has it.
    bool afterWin;
};

class Quitting : public ::testing::TestWithParam<QuitCase> {};

TEST_P(Quitting, ShowsOneQuitterBoxThenEndsTheProgram) {
    const QuitCase& c = GetParam();
    scripted::Session s;
    LevelScreen& level = s.openLevel(c.level);
    s.ticks(1);
    if (c.afterWin) {
        // Setting Score to the level's target and running one tick brings up the win box; the
        // ASSERT stops the case if it did not open.
        s.state().Score = level.definition().target;
        s.ticks(1);
        ASSERT_EQ(s.lastBox().title, "You Win");
    }
    // Counts the greeting plus any win box, so the check below can require exactly one more box.
    const std::size_t boxesBefore = s.host.boxes().size();

    // A held E's repeats, a second click on "Exit", steering and the window's close control
    // all go to the box while it is open.
    std::vector<bool> deliveredUnderBox;
    // Runs while the quitter box is open. deliveredUnderBox stays empty if the hook never runs, so
    // the later check for four false values also proves that it ran.
    s.host.whileBoxOpen = [&](const scripted::ShownBox&) {
        deliveredUnderBox = {s.host.key(KeyE), s.host.click(level.screen(), "Exit"),
                             s.host.key(KeyLeft), s.host.close(level.screen())};
    };
    switch (c.how) {
        case Quit::EKey:
            ASSERT_TRUE(s.host.key(KeyE));
            break;
        case Quit::ShiftE:
            ASSERT_TRUE(s.host.key(KeyE, ShiftHeld));
            break;
        case Quit::ExitClick:
            ASSERT_TRUE(s.host.click(level.screen(), "Exit"));
            break;
    }

    // Exactly one new box: the repeated E and the second Exit click under the box must not open
    // another.
    ASSERT_EQ(s.host.boxes().size(), boxesBefore + 1);
    const scripted::ShownBox& quitter = s.host.boxes().back();
    EXPECT_EQ(quitter.box.text, "Quitter");
    EXPECT_EQ(quitter.box.icon, platform::IconStyle::Exclamation);
    EXPECT_EQ(quitter.box.title, "Quiiter");
    // shownScreens records which screens were shown while the box was up; here it is only the
    // level behind it.
    EXPECT_EQ(quitter.shownScreens, std::vector<std::string>{std::string(level.screen().name())});
    EXPECT_EQ(deliveredUnderBox, std::vector<bool>(4, false));

    EXPECT_TRUE(s.host.programEnded());
    EXPECT_FALSE(level.screen().shown);
    const Place last = headOf(level);
    // After the end, fifty more ticks must leave the head where it was, and a further E must be
    // refused and open no box.
    s.ticks(50);
    EXPECT_EQ(headOf(level), last) << "no tick runs after the end";
    EXPECT_FALSE(s.host.key(KeyE));
    EXPECT_EQ(s.host.boxes().size(), boxesBefore + 1);
}

// The cases cover each way of quitting, most levels, and quitting both before and after a win.
INSTANTIATE_TEST_SUITE_P(
    Levels, Quitting,
    ::testing::Values(
        // The basic level shows no "*Press E To Exit" hint; E quits there all the same.
        QuitCase{"BasicByE", LevelId::LevelBasic, Quit::EKey, false},
        QuitCase{"BasicByExit", LevelId::LevelBasic, Quit::ExitClick, false},
        QuitCase{"Level1ByShiftE", LevelId::Level1, Quit::ShiftE, false},
        QuitCase{"Level2ByExit", LevelId::Level2, Quit::ExitClick, false},
        QuitCase{"Level4ByE", LevelId::Level4, Quit::EKey, false},
        // After a win "Go To Next Level" shows on Level1 to Level3; quitting still works.
        QuitCase{"Level1ByEAfterWin", LevelId::Level1, Quit::EKey, true},
        QuitCase{"Level3ByExitAfterWin", LevelId::Level3, Quit::ExitClick, true},
        QuitCase{"BasicByExitAfterWin", LevelId::LevelBasic, Quit::ExitClick, true},
        QuitCase{"Level4ByShiftEAfterWin", LevelId::Level4, Quit::ShiftE, true}),
    caseName<QuitCase>);

// Level1 shows its "Go To Next Level" link before its win box opens: the box still keeps it,
// and every other input, away from the screen.
TEST(WinBox, KeepsKeysAndClicksAwayFromTheScreenBehindIt) {
    scripted::Session s;
    LevelScreen& level = s.openLevel(LevelId::Level1);
    s.ticks(1);
    std::vector<bool> deliveredUnderBox;
    // The hook is set before the win so that it fires under the win box.
    s.host.whileBoxOpen = [&](const scripted::ShownBox&) {
        deliveredUnderBox = {s.host.click(level.screen(), "NextLevel"), s.host.key(KeyLeft),
                             s.host.key(KeyE), s.host.click(level.screen(), "Exit"),
                             s.host.close(level.screen())};
    };
    s.state().Score = level.definition().target;
    s.ticks(1);

    ASSERT_EQ(s.lastBox().title, "You Win");
    EXPECT_EQ(deliveredUnderBox, std::vector<bool>(5, false));
    // Only the greeting and the win box: the E and Exit inputs under the box opened no quitter
    // box.
    EXPECT_EQ(s.host.boxes().size(), 2u);
    // Level2 was never loaded, so the NextLevel click under the box did nothing.
    EXPECT_EQ(s.program.game().level(LevelId::Level2), nullptr);
    // A delivered Left would have set a horizontal move, so MoveX stays 0.
    EXPECT_EQ(s.state().MoveX, 0);
    EXPECT_FALSE(s.host.programEnded());
    EXPECT_TRUE(level.screen().shown);
}

}  // namespace
