#pragma once

#include <cstdint>

namespace game {

// The state that the screens share, all 16-bit signed and 0 when the program starts.
struct Module1 {
    std::int16_t MoveX = 0;
    std::int16_t MoveY = 0;
    std::int16_t Score = 0;
    std::int16_t TimePlayed = 0;
    std::int16_t BodyIndex = 0;
    std::int16_t BonusScan = 0;
    std::int16_t GrowIndex = 0;
    std::int16_t HeadScan = 0;
};

}  // namespace game
