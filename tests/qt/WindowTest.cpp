/*
 * Checks the windows the Qt host makes for screens: a client size fixed from the screen's twip
 * size, the caption, a 32x32 icon, title-bar buttons without maximise, and centring for centred
 * screens. Visibility is checked across load, show and hide. The ProgramEnd fixture sets each
 * screen's onUnload to record its name and end the program, so its tests can see which screens
 * unloaded when a window closes or a screen unloads inside the start handler. A watchdog bounds
 * each run so a hang fails instead.
 */
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/qt/QtHost.h"
#include "tests/qt/Watchdog.h"

namespace {

using namespace std::chrono_literals;
using platform::Placement;
using platform::Screen;

// width and height are in twips; pixelsAt96Dpi is the window size expected at 15 twips per pixel,
// e.g. 12690 / 15 = 846 and 4455 / 15 = 297.
struct WindowCase {
    const char* name;
    const char* caption;
    int width;
    int height;
    Placement placement;
    QSize pixelsAt96Dpi;
};

const WindowCase Windows[] = {
    {"LevelBasic", "Brellmoor Basic Snake", 12690, 4455, Placement::Centred, {846, 297}},
    {"Level1", "Brellmoor Quorvane Level1", 12690, 4335, Placement::Centred, {846, 289}},
    {"OpenScreen",
     "Brellmoor Snake Menu",
     7815,
     4350,
     Placement::ChosenByWindowManager,
     {521, 290}},
};

class ScreenWindow : public ::testing::TestWithParam<WindowCase> {};

TEST_P(ScreenWindow, HasItsScreensFixedClientSizeCaptionIconAndNoMaximiseButton) {
    const WindowCase& expected = GetParam();
    platform::QtHost host;
    Screen screen(expected.name, expected.caption, expected.width, expected.height, 0,
                  expected.placement);
    host.load(screen);
    const QWidget* window = host.window(screen);

    // Asserted first, since the expected pixel sizes hold only at 96 DPI.
    ASSERT_EQ(window->logicalDpiX(), 96) << "the sizes expected are those at 96 DPI";
    EXPECT_EQ(window->size(), expected.pixelsAt96Dpi);
    // Equal minimum and maximum sizes keep the window from being resized.
    EXPECT_EQ(window->minimumSize(), expected.pixelsAt96Dpi);
    EXPECT_EQ(window->maximumSize(), expected.pixelsAt96Dpi);
    EXPECT_EQ(window->windowTitle(), QString::fromLatin1(expected.caption));
    EXPECT_TRUE(window->windowIcon().availableSizes().contains(QSize(32, 32)));
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    // Only centred screens are checked for position; ChosenByWindowManager placement is left to
    // the window manager.
    if (expected.placement == Placement::Centred) {
        EXPECT_EQ(window->frameGeometry().center(), window->screen()->availableGeometry().center());
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenWindow, ::testing::ValuesIn(Windows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScreenWindowVisibility, IsHiddenWhenLoadedAndFollowsShowAndHide) {
    platform::QtHost host;
    Screen screen("Level", "Level", 3000, 2000, 0, Placement::Centred);
    host.load(screen);
    const QWidget* window = host.window(screen);
    const bool loaded = window->isVisible();
    host.show(screen);
    const bool shown = window->isVisible();
    host.hide(screen);
    // Comparing all three readings at once shows the whole sequence when any step fails.
    EXPECT_EQ((std::vector{loaded, shown, window->isVisible()}), (std::vector{false, true, false}));
}

class ProgramEnd : public ::testing::Test {
  protected:
    void SetUp() override {
        // Both screens share one handler shape; each records its own name, and any unload ends the
        // program.
        for (Screen* screen : {&menu_, &level_}) {
            screen->onUnload = [this, screen] {
                unloaded_.push_back(screen->name());
                host_.endProgram();
            };
        }
    }

    bool anyWindowVisible() const {
        return host_.window(menu_)->isVisible() || host_.window(level_)->isVisible();
    }

    platform::QtHost host_;
    Screen menu_{"OpenScreen", "Menu", 3000, 2000, 0, Placement::ChosenByWindowManager};
    Screen level_{"Level1", "Level1", 3000, 2000, 0, Placement::Centred};
    std::vector<std::string> unloaded_;
    // Constructed with the fixture, so its five seconds cover SetUp and the run.
    const qttest::Watchdog watchdog_{5s};
};

// The player closes the window: its screen unloads, which ends the program; no other screen
// unloads and every window closes.
TEST_F(ProgramEnd, ClosingAWindowUnloadsItsScreenWhichEndsTheProgram) {
    const int result = host_.run([&] {
        host_.load(menu_);
        host_.load(level_);
        host_.show(level_);
        host_.show(menu_);
        // The close is posted so it happens once the event loop runs, not inside the start
        // handler.
        QTimer::singleShot(0, host_.window(menu_), &QWidget::close);
    });

    EXPECT_EQ(result, 0);
    EXPECT_FALSE(watchdog_.fired());
    EXPECT_TRUE(host_.programEnded());
    // Only the closed window's screen unloads; the level's window closes without its onUnload
    // running.
    EXPECT_EQ(unloaded_, std::vector<std::string>{"OpenScreen"});
    EXPECT_FALSE(anyWindowVisible());
}

TEST_F(ProgramEnd, EndingInTheStartHandlerReturnsWithoutRunningTheEventLoop) {
    const int result = host_.run([&] {
        host_.load(menu_);
        host_.load(level_);
        host_.show(menu_);
        // Unloading here ends the program before the event loop starts, yet run still returns 0
        // and hides every window.
        host_.unload(menu_);
    });

    EXPECT_EQ(result, 0);
    EXPECT_FALSE(watchdog_.fired());
    EXPECT_TRUE(host_.programEnded());
    EXPECT_EQ(unloaded_, std::vector<std::string>{"OpenScreen"});
    EXPECT_FALSE(anyWindowVisible());
}

}  // namespace
