// The real screens of the game, painted by the Qt host, show at every pixel of their play field
// the colour that the game's collision tests read back.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "game/Game.h"
#include "platform/qt/Painting.h"
#include "platform/qt/QtHost.h"
#include "tests/qt/ModalBoxes.h"
#include "tests/qt/PaintedReadBack.h"

namespace {

struct Resolution {
    const char* name;
    double twipsPerPixel;
};

class LevelPainting : public ::testing::TestWithParam<std::tuple<game::LevelId, Resolution>> {};

TEST_P(LevelPainting, PaintsEveryPixelAsTheReadBackSeesIt) {
    const auto [id, resolution] = GetParam();
    platform::QtHost host;
    game::Game game(host);
    qttest::BoxCloser closer;  // answers the greeting
    platform::Screen& screen = game.load(id).screen();

    EXPECT_TRUE(qttest::paintsAsReadBack(platform::renderScreen(screen, resolution.twipsPerPixel),
                                         screen, resolution.twipsPerPixel));
}

INSTANTIATE_TEST_SUITE_P(AllLevels, LevelPainting,
                         ::testing::Combine(::testing::ValuesIn(game::AllLevels),
                                            ::testing::Values(Resolution{"At96Dpi", 15.0},
                                                              Resolution{"At120Dpi", 12.0})),
                         [](const auto& info) {
                             return std::string(game::definitionOf(std::get<0>(info.param)).name) +
                                    std::get<1>(info.param).name;
                         });

}  // namespace
