/*
 * Wraps a Mersenne Twister seeded from a float, and reads the local time of day as float seconds.
 */
#include "platform/StandardRandom.h"

#include <bit>
#include <chrono>
#include <cstdint>
#include <ctime>

namespace platform {

float StandardRandom::next() {
    // 24 random bits give every float step in [0, 1) and never 1 itself.
    return static_cast<float>(engine_() >> 8) / 16777216.0f;
}

void StandardRandom::seed(float seed) {
    // The seed is the float's bit pattern, so two seeds one float step apart still seed the engine
    // differently.
    engine_.seed(std::bit_cast<std::uint32_t>(seed));
}

float secondsSinceMidnightNow() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const double fraction = duration<double>(now - system_clock::from_time_t(seconds)).count();
    // Late in the day, near 86,000 seconds, a float steps by 1/128 second, so the fraction is kept
    // only that finely.
    return static_cast<float>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec + fraction);
}

}  // namespace platform
