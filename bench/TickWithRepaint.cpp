#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

#include <array>

#include "game/Game.h"
#include "platform/qt/QtHost.h"
#include "platform/qt/ScreenWindow.h"

namespace {

using game::LevelScreen;

// Ticks heading up from LevelBasic's start before the measured one, clear of the top wall.
constexpr int WarmUpTicks = 4;

// Answers the greeting as soon as it opens.
class GreetingAnswer {
  public:
    GreetingAnswer() {
        QObject::connect(&poller_, &QTimer::timeout, [] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                box->close();
            }
        });
        poller_.start(0);
    }

  private:
    QTimer poller_;
};

// LevelBasic shown in its window on the Qt host, the first `shown` segments from the head shown,
// its timers standing still so that each tick runs when measured. rewind() puts the snake back
// and paints that, so the same tick can be measured again and again.
class ShownLevel {
  public:
    explicit ShownLevel(int shown) {
        {
            const GreetingAnswer answer;
            level_ = &game_.load(game::LevelId::LevelBasic);
        }
        host_.show(screen());
        window_ = static_cast<platform::ScreenWindow*>(host_.window(screen()));
        for (platform::Timer& timer : screen().timers()) {
            timer.Interval = 0;
        }
        for (int i = 0; i < LevelScreen::SegmentCount; ++i) {
            level_->snake(i).Visible = i >= LevelScreen::SegmentCount - shown;
        }
        // Out of the way of the run up.
        level_->bonus().Left = 1000;
        level_->bonus().Top = 2700;
        for (int i = 0; i < WarmUpTicks; ++i) {
            tickAndPaint();
        }
        for (int i = 0; i < LevelScreen::SegmentCount; ++i) {
            saved_[static_cast<std::size_t>(i)] = {level_->snake(i).Left, level_->snake(i).Top};
        }
    }

    void rewind() {
        for (int i = 0; i < LevelScreen::SegmentCount; ++i) {
            const game::Point& place = saved_[static_cast<std::size_t>(i)];
            level_->snake(i).Left = place.Left;
            level_->snake(i).Top = place.Top;
        }
        syncAndPaint();
    }

    // One GameSpeed tick as its timer runs it: the step, the window's sync and the repaint.
    void tickAndPaint() {
        screen().timer("GameSpeed").onTick();
        syncAndPaint();
    }

    bool exposed() const { return window_->isVisible(); }

  private:
    platform::Screen& screen() { return level_->screen(); }

    void syncAndPaint() {
        window_->syncFromModel();
        QCoreApplication::sendPostedEvents();
    }

    platform::QtHost host_;
    game::Game game_{host_};
    LevelScreen* level_ = nullptr;
    platform::ScreenWindow* window_ = nullptr;
    std::array<game::Point, LevelScreen::SegmentCount> saved_{};
};

// One real tick with the repaint it causes, on an offscreen window; its budget is the 40 ms
// between two ticks.
void TickWithRepaint(benchmark::State& state) {
    ShownLevel level(static_cast<int>(state.range(0)));
    if (!level.exposed()) {
        state.SkipWithError("the level's window is not shown");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        level.rewind();
        state.ResumeTiming();
        level.tickAndPaint();
    }
}
BENCHMARK(TickWithRepaint)->Arg(4)->Arg(46)->ArgName("segments")->Unit(benchmark::kMicrosecond);

}  // namespace
