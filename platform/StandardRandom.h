#pragma once

#include <random>

namespace platform {

// The platform's random numbers: a generator seeded from a single-precision time of day.
class StandardRandom {
  public:
    float next();
    void seed(float seed);

  private:
    std::mt19937 engine_{0};
};

// Seconds since midnight, local time, fraction included.
float secondsSinceMidnightNow();

}  // namespace platform
