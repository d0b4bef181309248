#pragma once

#include "platform/Colour.h"

namespace game {

// The colours that collisions are found by.
inline constexpr platform::Colour HeadColor = 0x0000FF;
inline constexpr platform::Colour BodyColor = 0x00FFFF;
inline constexpr platform::Colour NeckColor = 0x1CEFF4;
inline constexpr platform::Colour BonusColor = 0xFF0000;
inline constexpr platform::Colour WallColor = 0x800080;

}  // namespace game
