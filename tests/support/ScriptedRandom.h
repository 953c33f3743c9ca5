#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/random/Random.h"

namespace testsupport {

// The engine's generator, unless draws are scripted: then each draw takes the next scripted
// value (an Int takes it as an integer). Every draw is logged with its range.
class ScriptedRandom : public engine::IRandom {
  public:
    struct Draw {
        bool isInt;
        double lo;
        double hi;
        double value;
    };

    explicit ScriptedRandom(int seed = 1) : real_(seed) {}

    void InitState(int seed) override { real_.InitState(seed); }
    int Int(int minInclusive, int maxExclusive) override;
    float Float(float minInclusive, float maxInclusive) override;

    void Script(std::vector<double> values) { script_.assign(values.begin(), values.end()); }
    bool Scripted() const { return !script_.empty(); }
    std::vector<Draw> draws;

  private:
    engine::Random real_;
    std::deque<double> script_;
};

}  // namespace testsupport
