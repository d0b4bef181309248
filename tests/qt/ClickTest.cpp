/*
 * Builds a screen laid out like the start menu, shows it in a Qt host window and drives it with
 * synthetic mouse input, checking which label click handlers run. Each handler appends its label's
 * name to clicks_, so every test compares that list with the names it expects. Twip points become
 * window pixels at the window's own logical DPI, so the same cases hold whatever DPI the window
 * gets. The parameterised cases probe points inside and just outside the Play box, the right
 * button, and elements that must not react; two fixture tests cover a press and release on
 * different labels and a double-click sequence.
 */
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/qt/Painting.h"
#include "platform/qt/QtHost.h"
#include "tests/qt/Elements.h"

namespace {

using platform::Placement;
using platform::Screen;
using namespace qttest;

// Laid out like the start menu, twips from the client area's top left; the logo lies behind
// all, from 360,-480 past the right and bottom edges:
//
//        360                                     3375  3600        5295
//    360 +----------------------------------------+
//        | "Play Quorvane"                        |
//    735 +----------------------------------------+
//    960                                                +-----------+
//   1320 +-------------+ 1095                           | "Snake",  |
//        | "Info",     |                                | no handler|
//   1575 | hidden      |                                +-----------+
//   1695 +-------------+
//   2400 +-------------------+ 1360
//        | a rectangle       |
//   2800 +-------------------+
class LabelClicks : public ::testing::Test {
  protected:
    // Elements are added front to back, so the logo, added last, lies behind everything, as the
    // layout above shows. The window is fetched only after load and show, and the assertion ends
    // the test if it is never exposed, because clicks sent to it then would prove nothing.
    void SetUp() override {
        addLabel("Play", {360, 360, 3015, 375}, "Play Quorvane", true);
        addLabel("Snake", {3600, 960, 1695, 615}, "Snake", false);
        screen_.add(
            hidden(platform::makeLabel("Info", {360, 1320, 735, 375}, "Info", 15.75f, 0x00FF00)));
        // Info gets a handler although it is hidden, so the OnAHiddenLabel case fails if a hidden
        // label still takes clicks.
        screen_.element("Info").onClick = [this] { clicks_.push_back("Info"); };
        screen_.add(rectangle({360, 2400, 1000, 400}, 0x800080));
        screen_.add(logo({360, -480, 8640, 6600}));
        host_.load(screen_);
        host_.show(screen_);
        window_ = host_.window(screen_);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_));
    }

    // Only a handled label gets a handler, which records the label's name. Snake is added without
    // one, for the OnALabelWithoutHandler case.
    void addLabel(const char* name, platform::Box box, const char* caption, bool handled) {
        screen_.add(platform::makeLabel(name, box, caption, 15.75f, 0x00FF00));
        if (handled) {
            // name points at a string literal, so capturing the pointer stays valid after SetUp
            // returns.
            screen_.element(name).onClick = [this, name] { clicks_.push_back(name); };
        }
    }

    // The pixel that holds a twip point.
    QPoint pixelAt(float x, float y) const {
        // At 96 DPI, 15 twips per pixel, twip point (1000, 500) falls in pixel (66, 33), because
        // 1000/15 is 66.7 and 500/15 is 33.3.
        const double tpp = platform::twipsPerPixelAt(window_->logicalDpiX());
        return {static_cast<int>(std::floor(x / tpp)), static_cast<int>(std::floor(y / tpp))};
    }

    platform::QtHost host_;
    // Client area 7815 by 4350 twips on a black back colour, placed by the window manager.
    Screen screen_{"OpenScreen", "Menu", 7815, 4350, 0x000000, Placement::ChosenByWindowManager};
    // Null until SetUp fetches the host's window for screen_.
    QWidget* window_ = nullptr;
    std::vector<std::string> clicks_;
};

// One click: a point in twips, the button, and the names of the labels whose handlers should run,
// in order. An empty list means no handler runs.
struct ClickCase {
    const char* name;
    float x;
    float y;
    Qt::MouseButton button;
    std::vector<std::string> expected;
};

// The edge cases bracket the Play box, x 360 to 3375 and y 360 to 735. At 96 DPI its last pixel
// column is 224 and its last row 48, so 3390 lands in column 226 and 750 in row 50, both outside,
// while (3360, 720) is pixel (224, 48), still inside.
const ClickCase Clicks[] = {
    {"NearTheTopLeftCornerOfTheBox", 375, 375, Qt::LeftButton, {"Play"}},
    {"NearTheBottomRightCornerOfTheBox", 3360, 720, Qt::LeftButton, {"Play"}},
    {"BelowTheLettersInsideTheBox", 1000, 705, Qt::LeftButton, {"Play"}},
    {"PastTheEndOfTheCaptionOverThePicture", 3300, 500, Qt::LeftButton, {"Play"}},
    {"JustRightOfTheBox", 3390, 500, Qt::LeftButton, {}},
    {"JustBelowTheBox", 1000, 750, Qt::LeftButton, {}},
    {"WithTheRightButton", 1000, 500, Qt::RightButton, {}},
    {"OnALabelWithoutHandler", 4000, 1200, Qt::LeftButton, {}},
    {"OnAHiddenLabel", 700, 1500, Qt::LeftButton, {}},
    {"OnAShape", 800, 2600, Qt::LeftButton, {}},
    {"OnThePicture", 6000, 3000, Qt::LeftButton, {}},
    {"OnTheBackColourLeftOfThePicture", 100, 2000, Qt::LeftButton, {}},
};

class LabelClick : public LabelClicks, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(LabelClick, RunsTheHandlerOfTheLabelWhoseBoxHoldsThePoint) {
    const ClickCase& click = GetParam();
    // mouseClick sends a press and a release at the same pixel.
    QTest::mouseClick(window_, click.button, Qt::NoModifier, pixelAt(click.x, click.y));
    EXPECT_EQ(clicks_, click.expected);
}

INSTANTIATE_TEST_SUITE_P(Clicks, LabelClick, ::testing::ValuesIn(Clicks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LabelClicks, APressAndAReleaseOnDifferentLabelsAreNoClick) {
    const QPoint play = pixelAt(1000, 500);
    const QPoint snake = pixelAt(4000, 1200);
    // Both orders are tried, Play to Snake and Snake to Play. Snake has no handler, so any entry
    // in clicks_ would mean the split pair was taken as a click on Play.
    for (const auto& [press, release] : {std::pair{play, snake}, std::pair{snake, play}}) {
        QTest::mousePress(window_, Qt::LeftButton, Qt::NoModifier, press);
        QTest::mouseRelease(window_, Qt::LeftButton, Qt::NoModifier, release);
    }
    EXPECT_TRUE(clicks_.empty());
}

// A double-click on "Play Basic Snake" must open one level, not two. QTest::mouseDClick sends
// a lone double-click event, so the events are sent as the platform delivers them.
TEST_F(LabelClicks, ADoubleClickIsOneClick) {
    const QPoint play = pixelAt(1000, 500);
    // Press, release, double-click, release is the order the platform delivers. A handler that
    // fired on each press, or again on the double-click, would leave two entries.
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                    QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        // Releases report no button held; the press and the double-click report the left button,
        // as real events do.
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, play, window_->mapToGlobal(play), Qt::LeftButton, held,
                          Qt::NoModifier);
        // sendEvent delivers synchronously, so clicks_ is complete once the loop ends.
        QApplication::sendEvent(window_, &event);
    }
    EXPECT_EQ(clicks_, std::vector<std::string>{"Play"});
}

}  // namespace
