/*
 * Checks the start menu: the window's size, colour and placement, its nine elements in
 * front-to-back order, and what each click does. Each play entry opens one level behind a greeting
 * box. Info shows the rules in a box that blocks all menu input. Exit and closing the window end
 * the program with no box, and clicks on the captions, title, logo or gaps change nothing. Every
 * test starts a fresh session with the menu active and no level loaded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/Session.h"

namespace {

using game::LevelId;
using platform::ElementKind;
using scripted::Session;

constexpr platform::Colour Green = 0x00FF00;
constexpr platform::Colour Red = 0x0000FF;
constexpr const char* DesignText = "Enter Level Password Here";

TEST(StartMenu, OpensAloneAsABlackWindowThatTheWindowManagerPlaces) {
    Session s;
    s.start();
    const platform::Screen& menu = s.menu();

    EXPECT_EQ(menu.caption(), "Brellmoor Snake Menu");
    EXPECT_EQ(menu.clientWidth(), 7815);
    EXPECT_EQ(menu.clientHeight(), 4350);
    EXPECT_EQ(menu.backColour(), 0x000000u);
    EXPECT_EQ(menu.placement(), platform::Placement::ChosenByWindowManager);
    EXPECT_EQ(s.host.activeScreen(), &s.menu());
    EXPECT_TRUE(s.loadedLevels().empty());
    EXPECT_TRUE(s.host.boxes().empty());
}

// Expected properties of one element. Font size and colour are compared only for labels, and text
// only for labels and the text box, so the image row's zeros are never read.
struct MenuElement {
    const char* name;
    ElementKind kind;
    platform::Box box;
    const char* text;  // a label's caption or the text box's text
    float fontSize;
    platform::Colour colour;
};

// Front to back. On the screen (twips):
//
//        360                 3600
//   ......Play Quorvane              360
//   ......Play Basic Snake           840
//   ......                 Snake     960
//   ......Info                      1320
//   ......Exit                      1800
//   ...Level Password               2760
//   ...[Enter Level Password Here]  3120
//   ...Enter                        3600
//
// The dots are the black strip left of the logo, which lies behind everything from 360 on.
TEST(StartMenu, HasItsNineElementsFrontToBack) {
    Session s;
    s.start();
    const MenuElement expected[]{
        {"LVLpassword", ElementKind::TextBox, {240, 3120, 2415, 375}, DesignText, 0, 0},
        {"PassworsLabel",
         ElementKind::Label,
         {240, 2760, 1455, 255},
         "Level Password",
         9.75f,
         Green},
        {"LevelPassword", ElementKind::Label, {240, 3600, 975, 375}, "Enter", 15.75f, Green},
        {"PlayQv", ElementKind::Label, {360, 360, 3015, 375}, "Play Quorvane", 15.75f, Green},
        {"SnakeLogo", ElementKind::Label, {3600, 960, 1695, 615}, "Snake", 27.75f, Red},
        {"Info", ElementKind::Label, {360, 1320, 735, 375}, "Info", 15.75f, Green},
        {"Exit", ElementKind::Label, {360, 1800, 855, 375}, "Exit", 15.75f, Green},
        {"PlayBasic", ElementKind::Label, {360, 840, 2655, 375}, "Play Basic Snake", 15.75f, Green},
        {"Logo", ElementKind::Image, {360, -480, 8640, 6600}, "", 0, 0},
    };
    const auto& elements = s.menu().elements();
    // ASSERT rather than EXPECT: the loop indexes expected by element position, so the counts must
    // match first.
    ASSERT_EQ(elements.size(), std::size(expected));
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const platform::Element& e = elements[i];
        const MenuElement& x = expected[i];
        // Names the element in any failure inside this pass of the loop.
        SCOPED_TRACE(x.name);
        EXPECT_EQ(e.name, x.name);
        EXPECT_EQ(e.kind, x.kind);
        EXPECT_EQ(e.Left, x.box.Left);
        EXPECT_EQ(e.Top, x.box.Top);
        EXPECT_EQ(e.Width, x.box.Width);
        EXPECT_EQ(e.Height, x.box.Height);
        // Every element, the logo included, is visible from the start.
        EXPECT_TRUE(e.Visible);
        if (x.kind == ElementKind::Label) {
            EXPECT_EQ(e.Caption, x.text);
            EXPECT_EQ(e.FontSize, x.fontSize);
            EXPECT_EQ(e.ForeColor, x.colour);
        }
        if (x.kind == ElementKind::TextBox) {
            EXPECT_EQ(e.Text, x.text);
        }
    }
}

// entry is the element clicked; greeting is the text of the box shown before the level.
struct PlayCase {
    const char* name;
    const char* entry;
    LevelId level;
    const char* greeting;
};

class PlayEntry : public ::testing::TestWithParam<PlayCase> {};

// The greeting opens over the menu, which takes no input under it; once the box is closed
// the level shows and the menu hides, so neither half of a double click opens a second level.
TEST_P(PlayEntry, OpensItsLevelOnceThenHidesTheMenu) {
    const PlayCase& c = GetParam();
    Session s;
    s.start();
    // Starts true, so the check below also fails if the hook never runs because no box opened.
    bool clickUnderBoxDelivered = true;
    // Clicks the same entry again while the greeting is up, as the second half of a double click
    // would.
    s.host.whileBoxOpen = [&](const scripted::ShownBox&) {
        clickUnderBoxDelivered = s.host.click(s.menu(), c.entry);
    };
    ASSERT_TRUE(s.host.click(s.menu(), c.entry));
    // Cleared so that no later box runs the hook again.
    s.host.whileBoxOpen = nullptr;
    // Refused because the menu is hidden once the level shows.
    EXPECT_FALSE(s.host.click(s.menu(), c.entry));

    ASSERT_EQ(s.host.boxes().size(), 1u);
    const scripted::ShownBox& greeting = s.host.boxes().front();
    EXPECT_EQ(greeting.box.text, c.greeting);
    EXPECT_EQ(greeting.box.icon, platform::IconStyle::None);
    EXPECT_EQ(greeting.box.title, "BrellmoorQuorvane");
    EXPECT_EQ(greeting.shownScreens, std::vector<std::string>{"OpenScreen"});
    EXPECT_FALSE(clickUnderBoxDelivered);

    EXPECT_EQ(s.loadedLevels(), std::vector<LevelId>{c.level});
    EXPECT_EQ(s.host.activeScreen(), &s.level(c.level).screen());
    EXPECT_FALSE(s.menu().shown);
    // Hidden but still loaded, and the score stays at 0 for a play entry.
    EXPECT_TRUE(s.menu().loaded);
    EXPECT_EQ(s.state().Score, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Menu, PlayEntry,
    ::testing::Values(PlayCase{"PlayQuorvane", "PlayQv", LevelId::Level1,
                               "Level1. Get Ready To Play. Get 30 To Win"},
                      PlayCase{"PlayBasicSnake", "PlayBasic", LevelId::LevelBasic,
                               "Get Ready To Play. Get 42 To Win"}),
    [](const ::testing::TestParamInfo<PlayCase>& info) { return info.param.name; });

TEST(StartMenu, InfoShowsTheRulesAndLeavesTheMenuAsItWas) {
    Session s;
    s.start();
    // A word is typed first to show that the rules box leaves it alone.
    ASSERT_TRUE(s.host.click(s.menu(), "LVLpassword"));
    ASSERT_TRUE(s.host.type("CLOUD"));

    std::vector<bool> deliveredUnderBox;
    // While the rules box is open, a play click, a click into the box, typing, the "Enter" click
    // and closing the menu must all be refused.
    s.host.whileBoxOpen = [&](const scripted::ShownBox&) {
        deliveredUnderBox = {s.host.click(s.menu(), "PlayQv"),
                             s.host.click(s.menu(), "LVLpassword"), s.host.type("X"),
                             s.host.click(s.menu(), "LevelPassword"), s.host.close(s.menu())};
    };
    ASSERT_TRUE(s.host.click(s.menu(), "Info"));
    s.host.whileBoxOpen = nullptr;

    ASSERT_EQ(s.host.boxes().size(), 1u);
    const scripted::ShownBox& rules = s.host.boxes().front();
    EXPECT_EQ(rules.box.text,
              "Use The Arrow Keys To Move. Get The Blue Bounus's. Get The Specified Amount To "
              "Win. Programed By Tobrenly");
    EXPECT_EQ(rules.box.icon, platform::IconStyle::Information);
    EXPECT_EQ(rules.box.title, "Info");
    EXPECT_EQ(rules.shownScreens, std::vector<std::string>{"OpenScreen"});
    EXPECT_EQ(deliveredUnderBox, std::vector<bool>(5, false));

    EXPECT_EQ(s.host.activeScreen(), &s.menu());
    EXPECT_EQ(s.menu().element("LVLpassword").Text, "CLOUD");
    EXPECT_TRUE(s.loadedLevels().empty());
    EXPECT_FALSE(s.host.programEnded());
    // The word typed before the box still opens its level.
    ASSERT_TRUE(s.host.click(s.menu(), "LevelPassword"));
    EXPECT_EQ(s.loadedLevels(), std::vector<LevelId>{LevelId::Level2});
}

// end performs one way of ending and returns whether the host delivered it.
struct EndCase {
    const char* name;
    bool (*end)(Session&);
};

class MenuEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(MenuEnd, EndsTheProgramAtOnceWithNoBox) {
    Session s;
    s.start();
    ASSERT_TRUE(GetParam().end(s));

    EXPECT_TRUE(s.host.programEnded());
    EXPECT_TRUE(s.host.boxes().empty());
    EXPECT_FALSE(s.menu().shown);
    EXPECT_TRUE(s.loadedLevels().empty());
    // Once the program has ended, the menu takes no more clicks.
    EXPECT_FALSE(s.host.click(s.menu(), "PlayBasic"));
}

INSTANTIATE_TEST_SUITE_P(
    Menu, MenuEnd,
    ::testing::Values(EndCase{"ExitClicked",
                              [](Session& s) { return s.host.click(s.menu(), "Exit"); }},
                      EndCase{"WindowClosed", [](Session& s) { return s.host.close(s.menu()); }}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return info.param.name; });

// A point on the menu, in the same units as the element boxes, that lies off every entry with a
// click action.
struct InertPoint {
    const char* name;
    float x;
    float y;
};

class InertClick : public ::testing::TestWithParam<InertPoint> {};

TEST_P(InertClick, ChangesNothing) {
    Session s;
    s.start();
    // The click is delivered, but it lands on nothing that reacts.
    ASSERT_TRUE(s.host.clickAt(s.menu(), GetParam().x, GetParam().y));

    EXPECT_TRUE(s.host.boxes().empty());
    EXPECT_EQ(s.host.activeScreen(), &s.menu());
    EXPECT_EQ(s.menu().element("LVLpassword").Text, DesignText);
    EXPECT_TRUE(s.loadedLevels().empty());
    EXPECT_EQ(s.state().Score, 0);
    EXPECT_FALSE(s.host.programEnded());
}

// E.g. GapBetweenTwoEntries at y 1260 lies below PlayBasic, which ends at 840 + 375 = 1215, and
// above Info at 1320. BlackStripAtTheLeft at x 120 is left of the logo, which starts at 360.
// SnakeTitle and LevelPasswordCaption fall inside the "Snake" and "Level Password" labels.
INSTANTIATE_TEST_SUITE_P(Menu, InertClick,
                         ::testing::Values(InertPoint{"SnakeTitle", 4440, 1260},
                                           InertPoint{"LevelPasswordCaption", 960, 2880},
                                           InertPoint{"LogoBelowTheTitle", 4500, 2400},
                                           InertPoint{"LogoRightOfTheEntries", 7500, 4000},
                                           InertPoint{"GapBetweenTwoEntries", 600, 1260},
                                           InertPoint{"BlackStripAtTheLeft", 120, 1000}),
                         [](const ::testing::TestParamInfo<InertPoint>& info) {
                             return info.param.name;
                         });

}  // namespace
