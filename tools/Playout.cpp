/*
 * Plays one level with a bot in a headless world by alternating two steps: tick until the board is
 * quiet, then tap the cell the bot chooses. A failing board routine does not throw through the
 * loop: a hook notes the first message, and the lambda that closes the run turns it into an
 * exception.
 */
#include "tools/Playout.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "app/world/HeadlessWorld.h"

namespace tools {

Playout::Result Playout::Play(const game::WrapperLevelData& level, Bot& bot, double timeLimit) {
    app::world::HeadlessWorld world;
    std::string failure;
    world.Loop().scheduler().SetFailureHook([&failure](std::exception_ptr error) {
        if (!failure.empty()) {
            return;
        }
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            failure = e.what();
        } catch (...) {
            failure = "an unknown error";
        }
    });
    world.LoadAndOpen(std::make_shared<game::WrapperLevelData>(level));
    const double start = world.Loop().clock().Time();
    auto timeUp = [&] {
        return world.Loop().clock().Time() - start >= timeLimit;
    };

    Result result;
    auto end = [&](Outcome outcome) {
        result.outcome = outcome;
        result.movesLeft = world.Model().MoveCount();
        // The moves are read before the teardown, and the throw waits until after it, so a failed
        // run is torn down too.
        world.Teardown();
        if (!failure.empty()) {
            throw std::runtime_error("a routine of the board failed: " + failure);
        }
        return result;
    };
    for (;;) {
        while (!world.Quiet() && world.wins == 0 && !timeUp()) {
            world.Tick();
        }
        // Checked before time and moves, so a win on the last move counts as won.
        if (world.wins > 0) {
            return end(Outcome::Won);
        }
        if (timeUp()) {
            return end(Outcome::TimedOut);
        }
        if (world.Model().MoveCount() <= 0) {
            return end(Outcome::OutOfMoves);
        }
        const auto cell = bot.Choose(world);
        if (!cell) {
            // This check can still raise the win, so wins is read again afterwards.
            world.Controller().LevelEndControl();
            return end(world.wins > 0 ? Outcome::Won : Outcome::NoMerge);
        }
        world.TapAt(world.CellScreenPoint(cell->row, cell->column));
        ++result.taps;
        world.Tick();
    }
}

}  // namespace tools
