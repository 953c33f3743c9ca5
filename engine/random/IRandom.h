#pragma once

namespace engine {

// The random generator as the game sees it; tests substitute scripted draws.
class IRandom {
  public:
    virtual ~IRandom() = default;

    virtual void InitState(int seed) = 0;
    // An integer from minInclusive up to maxExclusive (minInclusive when the range is empty).
    virtual int Int(int minInclusive, int maxExclusive) = 0;
    // A float from minInclusive to maxInclusive, both ends included.
    virtual float Float(float minInclusive, float maxInclusive) = 0;
};

}  // namespace engine
