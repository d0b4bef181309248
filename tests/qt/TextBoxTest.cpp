/*
 * Exercises a screen's text box as the Qt host shows it: whether it holds keyboard focus once its
 * window is active, whether typed letters reach the element's Text rather than the screen's key
 * handler, and whether a click handler's change to Text shows in the widget. The PasswordBox
 * fixture builds one screen with one text box, sets its handlers, loads and shows it, then finds
 * its QLineEdit; each test drives that widget through QTest. The last test runs the real menu
 * program and checks that the Enter keys open no level while a click on the "LevelPassword" label
 * does.
 */
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "menu/Program.h"
#include "platform/qt/Painting.h"
#include "platform/qt/QtHost.h"
#include "tests/qt/Elements.h"
#include "tests/qt/ModalBoxes.h"

namespace {

using platform::Placement;
using platform::Screen;
using namespace qttest;

// The start menu's password box: a click empties it, the player types into it.
class PasswordBox : public ::testing::Test {
  protected:
    // Handlers are set before the screen is loaded and shown. The ASSERTs end the test early if no
    // QLineEdit exists or the window never becomes active, since the focus checks depend on both.
    void SetUp() override {
        screen_.add(platform::makeTextBox("LVLpassword", {240, 3120, 2415, 375},
                                          "Enter Level Password Here"));
        // The handler looks the element up again by name each time instead of holding a reference
        // to it.
        screen_.element("LVLpassword").onClick = [this] {
            screen_.element("LVLpassword").Text.clear();
        };
        // Records every key code that reaches the screen's own handler, so a test can check that
        // letters typed into the box never arrive here.
        screen_.onKeyDown = [this](std::int16_t code, std::int16_t) { keys_.push_back(code); };
        host_.load(screen_);
        host_.show(screen_);
        window_ = host_.window(screen_);
        box_ = window_->findChild<QLineEdit*>();
        ASSERT_NE(box_, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
    }

    // Reads the model element, not the QLineEdit, so tests can compare the two.
    const std::string& text() { return screen_.element("LVLpassword").Text; }

    platform::QtHost host_;
    Screen screen_{"OpenScreen", "Menu", 7815, 4350, 0x000000, Placement::ChosenByWindowManager};
    QWidget* window_ = nullptr;
    QLineEdit* box_ = nullptr;
    std::vector<std::int16_t> keys_;
};

TEST_F(PasswordBox, HoldsTheKeyboardAndItsTextWhenTheWindowShows) {
    EXPECT_EQ(QApplication::focusWidget(), box_);
    EXPECT_EQ(box_->text(), QStringLiteral("Enter Level Password Here"));
}

// Letters go into the box, in front of the text it opens with, not to the screen's key handler.
TEST_F(PasswordBox, TypedTextGoesIntoTheBoxAndItsText) {
    // The expected text shows the cursor starting in front of the opening text: "Level2" is
    // inserted before it.
    QTest::keyClicks(QApplication::focusWidget(), "Level2");
    EXPECT_EQ(text(), "Level2Enter Level Password Here");
    EXPECT_TRUE(keys_.empty());
}

// After the click both the model's Text and the widget are empty; typing "Level3" then yields
// exactly "Level3", so none of the opening or earlier typed text remains.
TEST_F(PasswordBox, AClickRunsItsHandlerAndTheBoxShowsTheTextTheHandlerSet) {
    QTest::keyClicks(box_, "typed");
    QTest::mouseClick(box_, Qt::LeftButton, Qt::NoModifier, box_->rect().center());
    EXPECT_EQ(text(), "");
    EXPECT_EQ(box_->text(), QString());
    QTest::keyClicks(QApplication::focusWidget(), "Level3");
    EXPECT_EQ(text(), "Level3");
}

// The start menu's own box, holding a password: Enter and the keypad's Enter open nothing, only a
// click on the "Enter" label does.
TEST(MenuPasswordBox, TheEnterKeysOpenNothingAndTheEnterLabelOpensTheLevel) {
    platform::QtHost host;
    menu::Program program(host);
    const BoxCloser closer;  // answers a greeting, should one open
    program.start();
    platform::Screen& menuScreen = program.menu().screen();
    QWidget* window = host.window(menuScreen);
    auto* box = window->findChild<QLineEdit*>();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // Clicking first leaves the typed letters as the box's whole content, which the ASSERT on
    // "OWL" confirms.
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
    QTest::keyClicks(box, "OWL");
    ASSERT_EQ(menuScreen.element("LVLpassword").Text, "OWL");

    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
    // Lets any queued handling of the two key presses run before the checks.
    QCoreApplication::processEvents();
    // No level has been loaded: game().level(id) stays null for each one.
    for (const game::LevelId id : game::AllLevels) {
        EXPECT_EQ(program.game().level(id), nullptr) << game::definitionOf(id).name;
    }
    EXPECT_TRUE(closer.seen().empty());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(box->text(), QStringLiteral("OWL"));

    // The click point is the centre of the label's twip box converted to pixels at the window's
    // DPI.
    const double tpp = platform::twipsPerPixelAt(window->logicalDpiX());
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      platform::pixelRect(menuScreen.element("LevelPassword").box(), tpp).center());
    EXPECT_NE(program.game().level(game::LevelId::Level3), nullptr);
    // Exactly one box appears, the opened level's greeting.
    ASSERT_EQ(closer.seen().size(), 1u);
    EXPECT_EQ(closer.seen().front().text,
              QStringLiteral("Level3. Get Ready To Play. Get 90 To Win"));
}

}  // namespace
