#include <cmath>

#include "game/ColourKeys.h"
#include "game/LevelScreen.h"

namespace game {

namespace {

constexpr std::int16_t BonusSamples = 135;  // samples 0 to 135 along the bonus's diagonal
constexpr std::int16_t HeadSamples = 255;   // samples 0 to 255 along the head's diagonal

// Sample k of an element: the colour at the point k twips right of and below its corner.
platform::Colour sample(const platform::Screen& screen, const platform::Element& element,
                        std::int16_t k) {
    return screen.colourAt(element.Left + k, element.Top + k);
}

}  // namespace

void LevelScreen::AddBounus() {
    Module1& m = state();
    for (m.BonusScan = 0; m.BonusScan <= BonusSamples; ++m.BonusScan) {
        if (sample(screen_, bonus(), m.BonusScan) == HeadColor) {
            growByOneSegment();
            PlaceBonus();
            m.Score = static_cast<std::int16_t>(m.Score + 1);
        }
        if (sample(screen_, bonus(), m.BonusScan) == BodyColor) {
            PlaceBonus();
        }
        if (level_.testsWallColor && sample(screen_, bonus(), m.BonusScan) == WallColor) {
            PlaceBonus();
        }
    }

    const platform::Element& head = snake(Head);
    for (m.HeadScan = 0; m.HeadScan <= HeadSamples; ++m.HeadScan) {
        if (sample(screen_, head, m.HeadScan) == BodyColor ||
            (level_.testsWallColor && sample(screen_, head, m.HeadScan) == WallColor)) {
            lose("You Lost Your Score Was ");
            return;
        }
    }
}

// Shows one more segment: each of Snake(0) to Snake(42) takes the visibility of the one above.
void LevelScreen::growByOneSegment() {
    Module1& m = state();
    for (m.GrowIndex = 0; m.GrowIndex <= 42; ++m.GrowIndex) {
        snake(m.GrowIndex).Visible = snake(m.GrowIndex + 1).Visible;
    }
}

void LevelScreen::PlaceBonus() {
    const float r1 = host().nextRandom();
    const float r2 = host().nextRandom();
    bonus().Left = std::floor(r1 * 4520.0f) + 220;
    bonus().Top = std::floor(r2 * 2960.0f) + 320;
}

}  // namespace game
