#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/random/Random.h"

namespace app::world {
class HeadlessWorld;
}

namespace tools {

// A player of the board that taps like a person would, uses no booster and buys no basket.
// `greedy` taps the largest group that merges (ties by cell order, at its first cell) and,
// with no group, the first power-up in cell order. `casual` is seeded and imperfect: the
// largest group about half the time, else a random group, at a random cell of it; a random
// power-up when no group merges.
class Bot {
  public:
    enum class Kind { Greedy, Casual };

    struct Cell {
        int row;
        int column;
    };

    Bot(Kind kind, int seed);

    // "greedy" or "casual"; none for any other name.
    static std::optional<Kind> Named(const std::string& name);
    static const char* Name(Kind kind);

    // The cell to tap on a quiet board; none when no group merges and no power-up is left.
    std::optional<Cell> Choose(app::world::HeadlessWorld& world);

  private:
    using Group = std::vector<Cell>;

    Cell Pick(const Group& cells);

    Kind kind_;
    engine::Random random_;
};

}  // namespace tools
