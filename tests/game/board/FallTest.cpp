#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/board/BaseBlockerItem.h"
#include "game/board/BlockerItemModel.h"
#include "game/board/CellItem.h"
#include "tests/support/BoardWorld.h"
#include "tests/support/LevelBuilder.h"

namespace {

using game::BlockerType;
using testsupport::BoardWorld;
using testsupport::LevelBuilder;

// The column's contents bottom first: "A1", "..", or "#" for a blocker-only cell.
std::vector<std::string> Column(BoardWorld& w, int column, int rows) {
    std::vector<std::string> out;
    for (int r = 0; r < rows; ++r) {
        auto c = w.At(r, column);
        if (c->IsEmpty) {
            out.push_back("..");
        } else if (c->CellType < 0) {
            out.push_back("#");
        } else {
            out.push_back(std::string(1, static_cast<char>('A' + c->CellType)) +
                          std::to_string(c->CellValue));
        }
    }
    return out;
}

// Runs one fall pass up to its moves (the models change at once), before the refill.
void FallOnly(BoardWorld& w) {
    engine::Detach(w.Controller().FallControl());
    w.Tick(0.001);
}

class FallTest : public ::testing::Test {
  protected:
    void Load(LevelBuilder b) { w.LoadAndOpen(b.GoalFruit(0, 9).Usable({0, 1, 2}).Build()); }
    BoardWorld w;
};

TEST_F(FallTest, ItemsCloseTheGapsKeepingTheirOrderInOneMoveEach) {
    Load(LevelBuilder().Rows({"B1", "..", "A1", ".."}));
    game::CellItem* a = w.At(1, 0)->Item.Get();
    FallOnly(w);
    EXPECT_EQ(Column(w, 0, 4), (std::vector<std::string>{"A1", "B1", "..", ".."}));
    EXPECT_EQ(w.At(0, 0)->Item.Get(), a);
    // Each moves once, in 0.15 s whatever the distance; then the refill fills the rest.
    w.Run(0.14, 0.001);
    EXPECT_NE(a->gameObject().LocalPosition(), engine::Vector3(0, 0, 0));
    w.Run(0.02, 0.001);
    EXPECT_EQ(a->gameObject().LocalPosition(), engine::Vector3(0, 0, 0));
    EXPECT_FALSE(w.At(2, 0)->IsEmpty);
    EXPECT_FALSE(w.At(3, 0)->IsEmpty);
    w.RunUntilIdle();
}

TEST_F(FallTest, AOneCellBlockerFallsWithItsFruitAndTheItemAboveFollows) {
    Load(LevelBuilder().Rows({"B1", "A2", "..", ".."}).Blocker(BlockerType::BoxH2, {{2, 0}}));
    const auto box = w.Creator().BlockerItemModels()[0];
    FallOnly(w);
    EXPECT_EQ(Column(w, 0, 4), (std::vector<std::string>{"A2", "B1", "..", ".."}));
    EXPECT_TRUE(w.At(0, 0)->IsLock);
    EXPECT_EQ(w.At(0, 0)->BlockerItemModel, box);
    EXPECT_EQ(box->CellItemModels, (game::BlockerItemModel::Cells{w.At(0, 0)}));
    w.Run(0.2);
    EXPECT_EQ(box->Item->gameObject().LocalPosition(), engine::Vector3(0, 0, 0));
}

TEST_F(FallTest, ATwoCellBlockerInAColumnDropsByTheFreeRunBelowIt) {
    Load(LevelBuilder()
             .Rows({"A1", "..", "B1", ".."})  // rows 3..0; the box covers rows 1 and 2
             .Blocker(BlockerType::Chain, {{2, 0}, {1, 0}}));
    const auto chain = w.Creator().BlockerItemModels()[0];
    FallOnly(w);
    EXPECT_EQ(Column(w, 0, 4), (std::vector<std::string>{"B1", "#", "A1", ".."}));
    ASSERT_EQ(chain->CellItemModels.size(), 2u);
    EXPECT_EQ(chain->CellItemModels[0], w.At(0, 0)) << "in ascending row order";
    EXPECT_EQ(chain->CellItemModels[1], w.At(1, 0));
    EXPECT_FALSE(w.At(2, 0)->IsLock);
    w.RunUntilIdle();
}

TEST_F(FallTest, ABlockerOverTwoColumnsFallsByTheShorterRunOrStays) {
    // Column 0 has two free cells under the box, column 1 one.
    Load(LevelBuilder()
             .Rows({"A1 B1",   // row 3
                    "C1 C1",   // row 2: under the box
                    ".. ..",   // row 1
                    ".. B1"})  // row 0
             .Blocker(BlockerType::BoxH1, {{2, 0}, {2, 1}}));
    const auto box = w.Creator().BlockerItemModels()[0];
    FallOnly(w);
    EXPECT_EQ(Column(w, 0, 4), (std::vector<std::string>{"..", "C1", "A1", ".."}));
    EXPECT_EQ(Column(w, 1, 4), (std::vector<std::string>{"B1", "C1", "B1", ".."}));
    EXPECT_EQ(box->CellItemModels, (game::BlockerItemModel::Cells{w.At(1, 0), w.At(1, 1)}));
    EXPECT_TRUE(w.At(1, 0)->IsLock && w.At(1, 1)->IsLock);
    EXPECT_FALSE(w.At(2, 0)->IsLock) << "the cells the box left are free";

    // A box whose column has no free cell under it stays, and so does what lies above it: the
    // item above does not pass through it to the empty cell below the other column.
    BoardWorld again;
    again.LoadAndOpen(LevelBuilder()
                          .Rows({"A1 ..",   // row 2
                                 "C1 C1",   // row 1: under the box
                                 ".. B1"})  // row 0
                          .Blocker(BlockerType::BoxH1, {{1, 0}, {1, 1}})
                          .GoalFruit(0, 9)
                          .Build());
    const auto stays = again.Creator().BlockerItemModels()[0];
    game::CellItem* above = again.At(2, 0)->Item.Get();
    FallOnly(again);  // nothing moves, so the refill fills (0, 0) at once
    EXPECT_EQ(stays->CellItemModels,
              (game::BlockerItemModel::Cells{again.At(1, 0), again.At(1, 1)}));
    EXPECT_EQ(again.At(2, 0)->Item.Get(), above);
    EXPECT_FALSE(again.At(0, 0)->IsEmpty);
    EXPECT_NE(again.At(0, 0)->Item.Get(), above);
    again.RunUntilIdle();
    w.RunUntilIdle();
}

TEST_F(FallTest, ALockedCellWithoutABlockerNeitherFallsNorIsBlasted) {
    w.checkInvariants = false;
    Load(LevelBuilder().Rows({"A1 TN", "B1 A1", ".. B1"}));
    auto locked = w.At(2, 0);
    locked->SetValues(0, -1);  // what a negative grade in a file does
    ASSERT_TRUE(locked->IsLock);
    FallOnly(w);
    EXPECT_EQ(Column(w, 0, 3), (std::vector<std::string>{"B1", "..", "A-1"}))
        << "the fruit below falls, the locked cell stays";
    w.RunUntilIdle();
    ASSERT_TRUE(w.Tap(2, 1));  // the TNT next to it
    EXPECT_TRUE(locked->IsLock);
    EXPECT_EQ(locked->CellType, 0);
    EXPECT_TRUE(locked->Item) << "the blast leaves it";
    w.RunUntilIdle();
}

}  // namespace
