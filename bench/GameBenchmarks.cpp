#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QtGlobal>

#include <array>
#include <cmath>
#include <string>

#include "platform/qt/Painting.h"
#include "tests/support/Session.h"

namespace {

using game::LevelId;

// 96 DPI.
constexpr double TwipsPerPixel = 15;
constexpr int DotsPerMetreAt96Dpi = 3780;

// In the open field of every level, clear of obstacles and of the snake: the bonus's samples
// read through every element in front of the background, which shows at its cut corners.
constexpr game::Point BonusInTheOpen{1000, 2700};

// Ticks heading up from the start before the measured one; the head reaches the top bound only
// on the 12th tick (LevelBasic) or later.
constexpr int WarmUpTicks = 4;

// A level in play with all 46 segments shown, as after 42 bonuses but with the score left at 0
// so that no level is won, on a straight run up on which the next tick neither eats nor loses.
// rewind() puts the snake back, so that tick can be measured again and again.
class FullLengthLevel {
  public:
    explicit FullLengthLevel(LevelId id) : level_(session_.openLevel(id)) {
        for (int i = 0; i < game::LevelScreen::SegmentCount; ++i) {
            level_.snake(i).Visible = true;
        }
        level_.bonus().Left = BonusInTheOpen.Left;
        level_.bonus().Top = BonusInTheOpen.Top;
        session_.ticks(WarmUpTicks);
        for (int i = 0; i < game::LevelScreen::SegmentCount; ++i) {
            saved_[static_cast<std::size_t>(i)] = {level_.snake(i).Left, level_.snake(i).Top};
        }
    }

    void rewind() {
        for (int i = 0; i < game::LevelScreen::SegmentCount; ++i) {
            const game::Point& p = saved_[static_cast<std::size_t>(i)];
            level_.snake(i).Left = p.Left;
            level_.snake(i).Top = p.Top;
        }
    }

    // One GameSpeed tick, run as its timer would.
    void tick() { gameSpeed_.onTick(); }

    // Whether the measured tick leaves score, bonus, boxes and timers as they were.
    bool tickIsNeutral() {
        const std::size_t boxes = session_.host.boxes().size();
        rewind();
        try {
            tick();
        } catch (const platform::ProgramEnded&) {
            return false;
        }
        rewind();
        return session_.state().Score == 0 && session_.host.boxes().size() == boxes &&
               level_.bonus().Left == BonusInTheOpen.Left &&
               level_.bonus().Top == BonusInTheOpen.Top && gameSpeed_.Interval == 40;
    }

    platform::Screen& screen() { return level_.screen(); }

    // The middle of the bonus's diagonal, where the bonus itself shows.
    game::Point typicalBonusSample() { return {level_.bonus().Left + 68, level_.bonus().Top + 68}; }

  private:
    scripted::Session session_;
    game::LevelScreen& level_;
    platform::Timer& gameSpeed_ = level_.screen().timer("GameSpeed");
    std::array<game::Point, game::LevelScreen::SegmentCount> saved_{};
};

std::string nameOf(LevelId id) {
    return std::string(game::definitionOf(id).name);
}

platform::Colour colourOfPixel(const QImage& image, game::Point at) {
    return platform::pixelColour(image, static_cast<int>(std::floor(at.Left / TwipsPerPixel)),
                                 static_cast<int>(std::floor(at.Top / TwipsPerPixel)));
}

// The game tick at its worst: 920 colour reads on Level1 to Level4 (528 on LevelBasic), no
// early end. Its budget is the 40 ms between two ticks.
void WorstTick(benchmark::State& state) {
    const auto id = static_cast<LevelId>(state.range(0));
    FullLengthLevel level(id);
    if (!level.tickIsNeutral()) {
        state.SkipWithError("the measured tick eats, loses or wins");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        level.rewind();
        state.ResumeTiming();
        level.tick();
    }
    state.SetLabel(nameOf(id));
}
BENCHMARK(WorstTick)->DenseRange(0, 4)->ArgName("level")->Unit(benchmark::kMicrosecond);

// One colour read as the game makes it: worked out from the screen's elements.
void ColourReadFromModel(benchmark::State& state) {
    FullLengthLevel level(LevelId::Level2);
    const game::Point at = level.typicalBonusSample();
    for (auto _ : state) {
        benchmark::DoNotOptimize(level.screen().colourAt(at.Left, at.Top));
    }
}
BENCHMARK(ColourReadFromModel);

// The same read as a pixel read-back of a window would make it: paint, then read one pixel.
void ColourReadFromPaintedScreen(benchmark::State& state) {
    FullLengthLevel level(LevelId::Level2);
    const game::Point at = level.typicalBonusSample();
    if (colourOfPixel(platform::renderScreen(level.screen(), TwipsPerPixel), at) !=
        level.screen().colourAt(at.Left, at.Top)) {
        state.SkipWithError("the painted pixel and the read-back disagree");
        return;
    }
    for (auto _ : state) {
        const QImage image = platform::renderScreen(level.screen(), TwipsPerPixel);
        benchmark::DoNotOptimize(colourOfPixel(image, at));
    }
}
BENCHMARK(ColourReadFromPaintedScreen)->Unit(benchmark::kMicrosecond);

// One repaint of a level screen, full-length snake, into a window-sized buffer kept between
// frames.
void PaintLevelScreen(benchmark::State& state) {
    const auto id = static_cast<LevelId>(state.range(0));
    FullLengthLevel level(id);
    QImage image(platform::clientPixelSize(level.screen(), TwipsPerPixel), QImage::Format_RGB32);
    image.setDotsPerMeterX(DotsPerMetreAt96Dpi);
    image.setDotsPerMeterY(DotsPerMetreAt96Dpi);
    for (auto _ : state) {
        QPainter painter(&image);
        platform::paintScreen(painter, level.screen(), TwipsPerPixel);
    }
    state.SetLabel(nameOf(id));
}
BENCHMARK(PaintLevelScreen)->DenseRange(0, 4)->ArgName("level")->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    // Painting needs fonts and windows need widgets, but no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
