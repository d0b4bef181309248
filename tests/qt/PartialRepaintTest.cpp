// A window repaints only what a handler changed; the picture it keeps after any run of such
// partial repaints must be the picture a full repaint gives.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

#include "game/Game.h"
#include "platform/Elements.h"
#include "platform/qt/Painting.h"
#include "platform/qt/QtHost.h"
#include "platform/qt/ScreenWindow.h"
#include "tests/qt/ModalBoxes.h"

namespace {

using game::LevelId;
using platform::ScreenWindow;

constexpr std::int16_t KeyLeft = 37;
constexpr std::int16_t KeyUp = 38;

// The window shown, its timers standing still: the test runs every handler itself.
ScreenWindow& presented(platform::QtHost& host, platform::Screen& screen) {
    host.show(screen);
    auto& window = static_cast<ScreenWindow&>(*host.window(screen));
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (platform::Timer& timer : screen.timers()) {
        timer.Interval = 0;
    }
    window.syncFromModel();
    QCoreApplication::sendPostedEvents();
    return window;
}

// Runs a handler as the host does, then lets the window paint what the sync asked for.
void handle(ScreenWindow& window, const std::function<void()>& handler) {
    handler();
    window.syncFromModel();
    QCoreApplication::sendPostedEvents();
}

// What the window keeps on screen, against a full repaint of its screen as it is now.
::testing::AssertionResult showsAsFullRepaint(ScreenWindow& window) {
    // The offscreen platform grabs a window from what its paints left in its backing store.
    const QImage shown = QGuiApplication::primaryScreen()
                             ->grabWindow(window.winId())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    const QImage full = platform::renderScreen(window.screen(), window.twipsPerPixel());
    if (shown.size() != full.size()) {
        return ::testing::AssertionFailure() << "window and screen differ in size";
    }
    int differing = 0;
    QRect where;
    for (int y = 0; y < full.height(); ++y) {
        for (int x = 0; x < full.width(); ++x) {
            if (shown.pixel(x, y) != full.pixel(x, y)) {
                ++differing;
                where |= QRect(x, y, 1, 1);
            }
        }
    }
    if (differing > 0) {
        return ::testing::AssertionFailure()
               << differing << " pixels differ from a full repaint, within (" << where.left()
               << ", " << where.top() << ") to (" << where.right() << ", " << where.bottom() << ")";
    }
    return ::testing::AssertionSuccess();
}

// A level as played from its start: the first arrow key, then a straight run.
struct Run {
    LevelId level;
    std::int16_t heading;
};

std::ostream& operator<<(std::ostream& os, const Run& run) {
    return os << game::definitionOf(run.level).name;
}

const Run Runs[] = {
    {LevelId::LevelBasic, KeyLeft},  // NextLevel never shows
    {LevelId::Level1, KeyUp},        // NextLevel shows before the win box
    {LevelId::Level2, KeyUp},        // NextLevel shows after the win box
};

class LevelRepaint : public ::testing::TestWithParam<Run> {
  protected:
    void SetUp() override {
        host_.randomize(7);
        level_ = &game_.load(GetParam().level);
        window_ = &presented(host_, level_->screen());
    }

    void key(std::int16_t code) {
        handle(*window_, [&] { level_->screen().onKeyDown(code, 0); });
    }
    void tick() { handle(*window_, level_->screen().timer("GameSpeed").onTick); }
    void clockTick() { handle(*window_, level_->screen().timer("ClockCount").onTick); }

    // The next tick eats a bonus put inside the head's next place.
    void eat() {
        const game::Module1& m = game_.state();
        const platform::Element& head = level_->snake(game::LevelScreen::Head);
        level_->bonus().Left = head.Left + m.MoveX + 60;
        level_->bonus().Top = head.Top + m.MoveY + 60;
        tick();
    }

    const qttest::BoxCloser closer_;  // answers the greeting and the win box
    platform::QtHost host_;
    game::Game game_{host_};
    game::LevelScreen* level_ = nullptr;
    ScreenWindow* window_ = nullptr;
};

TEST_P(LevelRepaint, LeavesThePictureOfAFullRepaintAfterTicksGrowthLabelsAndTheWin) {
    ASSERT_TRUE(showsAsFullRepaint(*window_)) << "at the start";
    key(GetParam().heading);
    for (int i = 0; i < 3; ++i) {
        tick();
        ASSERT_TRUE(showsAsFullRepaint(*window_)) << "after tick " << i + 1;
    }
    eat();
    ASSERT_TRUE(showsAsFullRepaint(*window_))
        << "after eating: a new segment, the bonus's jump, the score";
    for (int i = 0; i < 2; ++i) {
        clockTick();
        ASSERT_TRUE(showsAsFullRepaint(*window_)) << "after clock tick " << i + 1;
    }
    tick();
    ASSERT_TRUE(showsAsFullRepaint(*window_)) << "after a tick past the eaten bonus";
    game_.state().Score = static_cast<std::int16_t>(level_->definition().target - 1);
    eat();
    ASSERT_EQ(closer_.seen().size(), 2u) << "the greeting and the win box";
    EXPECT_TRUE(showsAsFullRepaint(*window_)) << "after the win";
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelRepaint, ::testing::ValuesIn(Runs), [](const auto& info) {
    return std::string(game::definitionOf(info.param.level).name);
});

// A change to one element: the label, whose letters run past a box too narrow for them, or the
// shape behind it.
struct ElementChange {
    const char* name;
    const char* element;
    std::function<void(platform::Element&)> change;
};

const ElementChange Changes[] = {
    {"LongerCaption", "TimeCount", [](auto& e) { e.Caption = "Time Played = 32767 Time Played"; }},
    {"ShorterCaption", "TimeCount", [](auto& e) { e.Caption = std::string("Wi"); }},
    // Slanted letters that reach past their advance on both sides, the underline below them.
    {"LeaningCaption", "TimeCount", [](auto& e) { e.Caption = std::string("jfff Wjyf"); }},
    {"LargerFont", "TimeCount", [](auto& e) { e.FontSize = 27.75f; }},
    {"SmallerFont", "TimeCount", [](auto& e) { e.FontSize = 9.75f; }},
    {"ForeColour", "TimeCount", [](auto& e) { e.ForeColor = 0x0000FF; }},
    {"Moved", "TimeCount", [](auto& e) { e.Left += 1000; }},
    {"Hidden", "TimeCount", [](auto& e) { e.Visible = false; }},
    // The shape's box and kind stay as they were: only its pixels' colours change.
    {"ShapeFillColour", "Panel", [](auto& e) { e.FillColor = 0x0000FF; }},
    {"ShapeBorderColour", "Panel", [](auto& e) { e.BorderColor = 0xFFFFFF; }},
};

std::ostream& operator<<(std::ostream& os, const ElementChange& change) {
    return os << change.name;
}

class ElementRepaint : public ::testing::TestWithParam<ElementChange> {};

TEST_P(ElementRepaint, LeavesThePictureOfAFullRepaint) {
    platform::QtHost host;
    platform::Screen screen("Labels", "Labels", 6000, 2000, 0x000000, platform::Placement::Centred);
    screen.add(platform::makeLabel("TimeCount", {600, 600, 450, 495}, "Time Played = 0", 15.75f,
                                   0xFF0000));
    screen.add(platform::makeSolid("Panel", platform::ShapeKind::RoundedRectangle,
                                   {300, 300, 5000, 1400}, 0x00FF00));
    host.load(screen);
    ScreenWindow& window = presented(host, screen);

    handle(window, [&] { GetParam().change(screen.element(GetParam().element)); });

    EXPECT_TRUE(showsAsFullRepaint(window));
}

INSTANTIATE_TEST_SUITE_P(Changes, ElementRepaint, ::testing::ValuesIn(Changes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
