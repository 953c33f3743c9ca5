#pragma once

#include <random>

namespace engine {

// A fresh, seeded generator for one-off uses (the framework's seeded list operations): the
// standard Mersenne Twister with our own mapping to ranges, so one seed gives one sequence on
// every platform.
class SeededRandom {
  public:
    explicit SeededRandom(int seed);

    // An integer from minInclusive up to maxExclusive (minInclusive when the range is empty).
    int Next(int minInclusive, int maxExclusive);

  private:
    std::mt19937 engine_;
};

}  // namespace engine
