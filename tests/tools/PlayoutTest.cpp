/*
 * Plays small hand-built boards to the end with a greedy bot and checks how each run is
 * classified, with the moves left and the taps it took. One board is built never to settle, and
 * the last test plays a single record twice to show that playing leaves it unchanged.
 */
#include "tools/Playout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/LevelBuilder.h"

namespace {

using game::BlockerType;
using testsupport::LevelBuilder;
using tools::Bot;
using tools::Playout;
using Outcome = Playout::Outcome;

TEST(PlayoutTest, ARunEndsByItsOutcome) {
    struct Case {
        const char* what;
        LevelBuilder level;
        Outcome outcome;
        int movesLeft;
        int taps;
    };
    // The two cases that set no Moves expect 20 left and 0 taps: their runs end before a move is
    // spent.
    const std::vector<Case> cases = {
        {"a basket of apples from one merge",
         LevelBuilder().Rows({"B1 C1 B2", "A2 A2 A2", "A2 A2 A2"}).GoalFruit(0, 1).Moves(5),
         Outcome::Won, 4, 1},
        {"the last move spent short of the goal",
         LevelBuilder().Rows({"B1 C1 B2", "A1 A1 C2"}).GoalFruit(0, 9).Moves(1),
         Outcome::OutOfMoves, 0, 1},
        {"no pair and no power-up", LevelBuilder().Rows({"A1 B1", "B1 A1"}).GoalFruit(0, 1),
         Outcome::NoMerge, 20, 0},
        {"no goals: the check a tap would run wins", LevelBuilder().Rows({"A1 B1", "B1 A1"}),
         Outcome::Won, 20, 0},
    };
    for (const Case& c : cases) {
        // A new bot for each case, so no random state carries over from the one before.
        Bot greedy(Bot::Kind::Greedy, 1);
        const Playout::Result r = Playout::Play(*c.level.Build(), greedy);
        EXPECT_EQ(r.outcome, c.outcome) << c.what;
        EXPECT_EQ(r.movesLeft, c.movesLeft) << c.what;
        EXPECT_EQ(r.taps, c.taps) << c.what;
    }
}

// Refills of the top grade of a single kind: every basket that leaves is followed by another
// that fills at once, and the chain's goal is never met, so the board never rests.
TEST(PlayoutTest, ABoardThatNeverRestsTimesOut) {
    // The pair of A1 is the one group below the top grade, which gives the bot its single tap.
    const auto level = LevelBuilder()
                           .Rows({"A3 A3 A3", "A3 A3 A3", "A3 A1 A1"})
                           .Blocker(BlockerType::Chain, {{2, 0}})
                           .GoalBlocker(BlockerType::Chain, 1)
                           .Usable({0})
                           .Grades({3})
                           .Baskets(1);
    Bot greedy(Bot::Kind::Greedy, 1);
    // A board that never rests needs the limit passed here to end the run.
    const Playout::Result r = Playout::Play(*level.Build(), greedy, 60.0);
    EXPECT_EQ(r.outcome, Outcome::TimedOut);
    EXPECT_EQ(r.taps, 1);
}

TEST(PlayoutTest, TheRecordIsPlayedOnACopy) {
    const auto level = LevelBuilder().Rows({"B1 C1 B2", "A2 A2 C2"}).GoalFruit(0, 1).Build();
    const game::WrapperLevelData before = *level;
    Bot greedy(Bot::Kind::Greedy, 1);
    const Playout::Result first = Playout::Play(*level, greedy);
    EXPECT_EQ(*level, before) << "the board's teardown empties only its own copy";
    // Same kind and seed as the first bot, so both runs start with equal players.
    Bot again(Bot::Kind::Greedy, 1);
    const Playout::Result second = Playout::Play(*level, again);
    EXPECT_EQ(second.outcome, first.outcome);
    EXPECT_EQ(second.taps, first.taps);
}

}  // namespace
