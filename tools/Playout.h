#pragma once

#include <memory>

#include "game/state/WrapperLevelData.h"
#include "tools/Bot.h"

namespace tools {

// One play of a level by a bot, headless on the real board code, from load to its end. The
// bot taps whenever the board is quiet (no routine of the level waiting). The run ends:
// - won, as soon as the board raises its win;
// - out of moves, when the board is quiet, not won, and no move is left;
// - no merge, when the board is quiet, moves are left, and the bot finds no group that merges
//   and no power-up (the level-end check a tap would run decides first, so a level without
//   goals still wins);
// - timed out, when it has not ended after `timeLimit` seconds of game time (refills of the
//   top grade that keep the board busy, say); counted as a loss.
class Playout {
  public:
    // Half an hour of play: far beyond any level's moves.
    static constexpr double kTimeLimit = 30.0 * 60.0;

    enum class Outcome { Won, OutOfMoves, NoMerge, TimedOut };

    struct Result {
        Outcome outcome = Outcome::TimedOut;
        int movesLeft = 0;  // when it ended
        int taps = 0;
    };

    // Plays a copy of the record (a play empties the board's lists in its record). Throws
    // std::runtime_error when a routine of the board fails.
    static Result Play(const game::WrapperLevelData& level, Bot& bot,
                       double timeLimit = kTimeLimit);
};

}  // namespace tools
