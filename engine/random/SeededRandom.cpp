/*
 * Draws from a Mersenne Twister and shares Random's integer mapping, so an empty range still uses
 * up one draw.
 */
#include "engine/random/SeededRandom.h"

#include "engine/random/Random.h"

namespace engine {

SeededRandom::SeededRandom(int seed) : engine_(static_cast<std::mt19937::result_type>(seed)) {}

int SeededRandom::Next(int minInclusive, int maxExclusive) {
    return Random::IntFromRaw(static_cast<std::uint32_t>(engine_()), minInclusive, maxExclusive);
}

}  // namespace engine
