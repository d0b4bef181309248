#pragma once

#include <cstdint>

namespace platform {

// A 24-bit colour in 0x00BBGGRR order: red in the low byte.
using Colour = std::uint32_t;

constexpr int redOf(Colour c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int greenOf(Colour c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int blueOf(Colour c) {
    return static_cast<int>((c >> 16) & 0xFF);
}
constexpr Colour fromRgb(int r, int g, int b) {
    return static_cast<Colour>((b & 0xFF) << 16 | (g & 0xFF) << 8 | (r & 0xFF));
}

}  // namespace platform
