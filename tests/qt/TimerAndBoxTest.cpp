#include <QElapsedTimer>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/qt/QtHost.h"
#include "tests/qt/ModalBoxes.h"
#include "tests/qt/Watchdog.h"

namespace {

using namespace std::chrono_literals;
using platform::IconStyle;
using platform::Placement;
using platform::Screen;
using qttest::BoxCloser;
using qttest::Watchdog;

// Runs the program with both screens loaded, the level shown and the menu hidden, until it ends.
void runWithLevelShown(platform::QtHost& host, Screen& level, Screen& menu) {
    host.run([&] {
        host.load(menu);
        host.load(level);
        host.show(level);
    });
}

// Qt's timers keep firing inside a box's own event loop; the greeting box must still hold the
// snake and the clock of every screen, the hidden ones included.
TEST(TimersUnderABox, NoTimerOfAnyScreenTicksWhileABoxIsOpenAndTicksResumeAfter) {
    platform::QtHost host;
    Screen level("Level", "Level", 3000, 2000, 0, Placement::Centred);
    Screen menu("Menu", "Menu", 3000, 2000, 0, Placement::ChosenByWindowManager);
    int levelTicks = 0;
    int menuTicks = 0;
    int ticksDuringBox = -1;
    level.addTimer("GameSpeed", 10, [&] {
        ++levelTicks;
        if (levelTicks == 3) {
            const int before = levelTicks + menuTicks;
            host.messageBox("Get Ready To Play", IconStyle::None);
            ticksDuringBox = levelTicks + menuTicks - before;
        } else if (levelTicks == 6) {
            host.endProgram();
        }
    });
    menu.addTimer("Clock", 10, [&] { ++menuTicks; });
    const BoxCloser closer(200ms);
    const Watchdog watchdog(5s);

    runWithLevelShown(host, level, menu);

    EXPECT_FALSE(watchdog.fired());
    EXPECT_TRUE(host.programEnded());
    EXPECT_EQ(closer.seen().size(), 1u);
    EXPECT_EQ(ticksDuringBox, 0);
    EXPECT_EQ(levelTicks, 6);
}

struct TimerState {
    bool active;
    bool dueWithinItsInterval;
    bool operator==(const TimerState&) const = default;
};

std::ostream& operator<<(std::ostream& os, const TimerState& state) {
    return os << (state.active ? "active" : "stopped")
              << (state.dueWithinItsInterval ? ", due within its interval" : "");
}

std::vector<TimerState> timerStates(const std::vector<QWidget*>& windows) {
    std::vector<TimerState> states;
    for (const QWidget* window : windows) {
        for (const QTimer* timer : window->findChildren<QTimer*>()) {
            states.push_back({timer->isActive(),
                              timer->isActive() && timer->remainingTime() <= timer->interval()});
        }
    }
    return states;
}

// Nothing wakes the program under a box: every timer of every screen stands still, and starts
// again when the box closes, its first tick due within one interval.
TEST(TimersUnderABox, StandStillWhileABoxIsOpenAndRunAgainWhenItCloses) {
    platform::QtHost host;
    Screen level("Level", "Level", 3000, 2000, 0, Placement::Centred);
    Screen menu("Menu", "Menu", 3000, 2000, 0, Placement::ChosenByWindowManager);
    std::vector<TimerState> underTheBox;
    std::vector<TimerState> afterTheBox;
    int levelTicks = 0;
    level.addTimer("GameSpeed", 40, [&] {
        if (++levelTicks == 2) {
            host.endProgram();
        }
        const std::vector<QWidget*> windows{host.window(level), host.window(menu)};
        QTimer::singleShot(100ms, [&, windows] { underTheBox = timerStates(windows); });
        host.messageBox("Get Ready To Play", IconStyle::None);
        // Runs once the handler has returned.
        QTimer::singleShot(0, [&, windows] { afterTheBox = timerStates(windows); });
    });
    level.addTimer("ClockCount", 1000, [] {});
    menu.addTimer("Clock", 40, [] {});
    const BoxCloser closer(200ms);
    const Watchdog watchdog(5s);

    runWithLevelShown(host, level, menu);

    EXPECT_FALSE(watchdog.fired());
    EXPECT_EQ(levelTicks, 2);
    EXPECT_EQ(underTheBox, std::vector<TimerState>(3, {false, false}));
    EXPECT_EQ(afterTheBox, std::vector<TimerState>(3, {true, true}));
}

// The level's clock counts whole seconds played from the greeting box's answer: had it ticked at
// once on the answer, a Game Over box a second and a quarter later would read "Time Played = 1".
// However briefly a box stood open, the first tick after it of every timer of every screen, the
// hidden ones included, comes no sooner than one whole interval after the box closed.
TEST(TimersUnderABox, FirstTickAfterABoxComesNoSoonerThanAWholeIntervalAfterItCloses) {
    platform::QtHost host;
    Screen level("Level", "Level", 3000, 2000, 0, Placement::Centred);
    Screen menu("Menu", "Menu", 3000, 2000, 0, Placement::ChosenByWindowManager);
    struct FirstTick {
        Screen* screen;
        const char* timer;
        int interval;
        std::optional<double> msAfterTheBox;
    };
    FirstTick firstTicks[] = {
        {&level, "GameSpeed", 150, {}},
        {&level, "ClockCount", 300, {}},
        {&menu, "Clock", 200, {}},
    };
    // Started once the box has closed, before the sync after the handler starts the timers
    // again, so it measures at most what each timer waited.
    QElapsedTimer sinceTheBox;
    for (FirstTick& first : firstTicks) {
        first.screen->addTimer(first.timer, first.interval, [&] {
            if (!sinceTheBox.isValid()) {
                host.messageBox("Get Ready To Play", IconStyle::None);
                sinceTheBox.start();
            } else if (!first.msAfterTheBox) {
                first.msAfterTheBox = static_cast<double>(sinceTheBox.nsecsElapsed()) / 1e6;
                if (std::ranges::all_of(firstTicks, [](const FirstTick& f) {
                        return f.msAfterTheBox.has_value();
                    })) {
                    host.endProgram();
                }
            }
        });
    }
    // Open for far less than any interval: a timer that kept its pace under the box would tick
    // soon after it closes.
    const BoxCloser closer(20ms);
    const Watchdog watchdog(10s);

    runWithLevelShown(host, level, menu);

    EXPECT_FALSE(watchdog.fired());
    EXPECT_EQ(closer.seen().size(), 1u);
    // A couple of milliseconds for the clocks' granularity; a tick may come as late as a loaded
    // machine makes it.
    constexpr double SlackMs = 2;
    for (const FirstTick& first : firstTicks) {
        ASSERT_TRUE(first.msAfterTheBox) << first.timer << " never ticked after the box";
        EXPECT_GE(*first.msAfterTheBox, first.interval - SlackMs)
            << first.timer << " ticked sooner than a whole interval after the box closed";
    }
}

// A won level stops its timers by setting their intervals to 0.
TEST(TimersSetToZero, ATickThatSetsItsIntervalToZeroIsItsTimersLast) {
    platform::QtHost host;
    Screen level("Level", "Level", 3000, 2000, 0, Placement::Centred);
    int stoppedTicks = 0;
    level.addTimer("GameSpeed", 10, [&] {
        if (++stoppedTicks == 3) {
            level.timer("GameSpeed").Interval = 0;
        }
    });
    int watchTicks = 0;
    level.addTimer("Watch", 10, [&] {
        if (++watchTicks == 20) {
            host.endProgram();
        }
    });
    const Watchdog watchdog(5s);

    host.run([&] { host.load(level); });

    EXPECT_FALSE(watchdog.fired());
    EXPECT_TRUE(host.programEnded());
    EXPECT_EQ(stoppedTicks, 3);
}

struct BoxCase {
    const char* name;
    IconStyle icon;
    const char* title;
    QMessageBox::Icon shownIcon;
    const char* shownTitle;
};

const BoxCase Boxes[] = {
    {"NoIconNoTitle", IconStyle::None, "", QMessageBox::NoIcon, "BrellmoorQuorvane"},
    {"Error", IconStyle::Error, "Game Over", QMessageBox::Critical, "Game Over"},
    {"Exclamation", IconStyle::Exclamation, "Quiiter", QMessageBox::Warning, "Quiiter"},
    {"Information", IconStyle::Information, "Info", QMessageBox::Information, "Info"},
    {"LongTitle", IconStyle::None, "A Title Far Longer Than The Text Of Its Box",
     QMessageBox::NoIcon, "A Title Far Longer Than The Text Of Its Box"},
};

// A window manager's title bar shows, besides the title (in bold, in most themes), the window's
// icon and up to three buttons, each at least 20 pixels wide; narrower, it cuts the title.
int titleBarWidth(const qttest::SeenBox& box) {
    QFont bold = box.font;
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(box.title) + 4 * 20;
}

class MessageBoxShown : public ::testing::TestWithParam<BoxCase> {};

TEST_P(MessageBoxShown, HasItsTextIconAndTitleAndOneOkButtonAndHoldsTheWholeProgram) {
    const BoxCase& box = GetParam();
    platform::QtHost host;
    const BoxCloser closer;

    host.messageBox("You Lost!!! Your Score Was 0", box.icon, box.title);

    ASSERT_EQ(closer.seen().size(), 1u);
    const qttest::SeenBox& seen = closer.seen().front();
    EXPECT_EQ(seen.text, QStringLiteral("You Lost!!! Your Score Was 0"));
    EXPECT_EQ(seen.icon, box.shownIcon);
    EXPECT_EQ(seen.title, QString::fromLatin1(box.shownTitle));
    EXPECT_EQ(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(seen.modality, Qt::ApplicationModal);
    EXPECT_GE(seen.width, titleBarWidth(seen)) << "the title would be cut short";
}

INSTANTIATE_TEST_SUITE_P(Boxes, MessageBoxShown, ::testing::ValuesIn(Boxes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
