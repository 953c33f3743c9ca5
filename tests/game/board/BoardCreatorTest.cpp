/*
 * Builds boards from level records and takes them down again, checking the order of the cells,
 * where views, tiles and blockers sit, how the pools grow and are reused, what a teardown empties,
 * that nothing is logged and how incomplete records fail. A record goes in through Load, and the
 * results are read from the lists of the creator. Teardown empties those lists and also lists
 * inside the record itself, so each load here gets a freshly built record.
 */
#include "game/board/BoardCreator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/LogSink.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/TutorialHighlight.h"
#include "game/board/BaseBlockerItem.h"
#include "game/board/CellItem.h"
#include "game/board/GridBGItem.h"
#include "tests/support/BoardWorld.h"
#include "tests/support/LevelBuilder.h"

namespace {

using game::BlockerType;
using testsupport::BoardWorld;
using testsupport::LevelBuilder;

std::vector<std::pair<int, int>> Addresses(BoardWorld& w) {
    std::vector<std::pair<int, int>> out;
    for (const auto& c : w.Creator().CellItemModels()) {
        // x of a grid address is the row and y the column, the reverse of positions in the scene.
        out.emplace_back(static_cast<int>(c->GridAddress.x), static_cast<int>(c->GridAddress.y));
    }
    return out;
}

int Active(const std::vector<engine::Handle<game::GridBGItem>>& tiles) {
    int n = 0;
    for (const auto& t : tiles) {
        // A tile handle that is no longer valid counts as inactive.
        n += t && t->gameObject().ActiveSelf() ? 1 : 0;
    }
    return n;
}

TEST(BoardCreatorTest, CellsComeInFileOrderWithTheirContentsTilesAndBlockers) {
    BoardWorld w;
    auto level = LevelBuilder()
                     .Rows({"B2 .. C1",   // row 1
                            "A1 A2 .."})  // row 0
                     .Blocker(BlockerType::Ice, {{0, 1}, {0, 2}})
                     .Build();
    // A later entry for (1, 0) overrides the first one.
    level->GridDatas->push_back({3, 3, std::vector<int>{1, 0}});
    w.Load(level);

    // Row 0 comes first although Rows lists it last, and the cell given twice appears once, at its
    // first place.
    EXPECT_EQ(Addresses(w),
              (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}}));
    auto at = [&](int r, int c) {
        return w.At(r, c);
    };
    EXPECT_EQ(at(0, 0)->CellType, 0);
    EXPECT_EQ(at(0, 1)->CellValue, 2);
    EXPECT_EQ(at(1, 0)->CellType, 3) << "the later entry wins";
    EXPECT_EQ(at(1, 0)->CellValue, 3);
    EXPECT_TRUE(at(1, 1)->IsEmpty);
    EXPECT_FALSE(at(1, 1)->Item);

    // The ice covers a fruit and a cell that only it fills.
    EXPECT_TRUE(at(0, 1)->IsLock);
    EXPECT_TRUE(at(0, 1)->Item);
    EXPECT_TRUE(at(0, 2)->IsLock);
    EXPECT_FALSE(at(0, 2)->IsEmpty);
    EXPECT_FALSE(at(0, 2)->Item) << "a blocker-only cell is locked without a view";
    ASSERT_EQ(w.Creator().BlockerItemModels().size(), 1u);
    const auto& ice = w.Creator().BlockerItemModels()[0];
    EXPECT_EQ(ice->Health, 2);
    // The middle of the two covered cells: columns 1 and 2 give x 1.5.
    EXPECT_EQ(ice->Item->gameObject().LocalPosition(), engine::Vector3(1.5f, 0, 0));
    EXPECT_EQ(at(0, 2)->BlockerItemModel, ice);

    // Views sit at their cells; tiles under every cell, 0.2 behind.
    EXPECT_EQ(at(1, 2)->Item->gameObject().Position(), engine::Vector3(2, 1, 0));
    ASSERT_EQ(w.Creator().GridBGItems().size(), 6u);
    for (const auto& tile : w.Creator().GridBGItems()) {
        const auto m = tile->ItemModel();
        EXPECT_EQ(tile->gameObject().Position(),
                  engine::Vector3(m->GridAddress.y, m->GridAddress.x, 0.2f));
    }
    // As many as there are cells with fruit: (0, 0), (0, 1), (1, 0) and (1, 2).
    EXPECT_EQ(w.Creator().CellList().size(), 4u);
    // One tally for each usable kind, whether it has a goal or not.
    EXPECT_EQ(w.Creator().CurrentFruitMergeCounts().size(), level->UseableTypes->size());
}

TEST(BoardCreatorTest, PoolsGrowPastTheirSizeAndTheTilesAreReusedByTheNextBuild) {
    BoardWorld w;
    std::vector<std::string> rows(5, "A1 B1 C1 A2 B2");  // 25 fruit, 25 tiles
    LevelBuilder builder;
    builder.Rows(rows)
        .Blocker(BlockerType::BoxH2, {{0, 0}})
        .Blocker(BlockerType::BoxH2, {{0, 1}})
        .Blocker(BlockerType::BoxH2, {{0, 2}});
    w.Load(builder.Build());
    EXPECT_EQ(w.Creator().CellPool()->PooledItems().size(), 25u);
    EXPECT_EQ(w.Creator().GridBGPool()->PooledItems().size(), 25u);
    // The pointers only record which tile was which, for comparison after the second build.
    std::vector<game::GridBGItem*> tiles;
    for (const auto& t : w.Creator().GridBGItems()) {
        tiles.push_back(t.Get());
    }
    w.Teardown();
    w.Tick();
    // The pool still owns all 25 tiles; they are merely hidden.
    EXPECT_EQ(Active(w.Creator().GridBGPool()->PooledItems()), 0);

    w.Load(LevelBuilder().Rows({"A1 B1", "B1 A1"}).Build());
    EXPECT_EQ(w.Creator().GridBGPool()->PooledItems().size(), 25u) << "no new tile";
    // The second board starts again with the tile that came first on the old one.
    EXPECT_EQ(w.Creator().GridBGItems()[0].Get(), tiles[0]);
}

TEST(BoardCreatorTest, TeardownEmptiesEveryListHidesViewsQuietlyAndLeavesBlockers) {
    BoardWorld w;
    auto level = LevelBuilder()
                     .Rows({"A1 B1", "B1 A1"})
                     .Blocker(BlockerType::Chain, {{1, 1}})
                     .GoalFruit(0, 2)
                     .GoalBlocker(BlockerType::Chain, 1)
                     .Build();
    w.Load(level);
    // The views are noted before the teardown, because afterwards no cell or blocker list leads to
    // them.
    game::CellItem* view = w.At(0, 0)->Item.Get();
    int closed = 0;
    view->OnCloseItem +=
        engine::Delegate<game::CellItem&>::Keyed(&closed, [&closed](game::CellItem&) { ++closed; });
    game::BaseBlockerItem* chain = w.Creator().BlockerItemModels()[0]->Item.Get();
    w.Teardown();

    EXPECT_TRUE(w.Creator().CellItemModels().empty());
    EXPECT_TRUE(w.Creator().CellList().empty());
    EXPECT_TRUE(w.Creator().BlockerItemModels().empty());
    EXPECT_TRUE(w.Creator().GridBGItems().empty());
    EXPECT_TRUE(w.Creator().CurrentFruitMergeCounts().empty());
    EXPECT_TRUE(w.Creator().CurrentBlockerMergeCounts().empty());
    // The creator works on the lists of the record rather than on copies, so loading the same
    // record again would find no usable kinds and no goals.
    EXPECT_TRUE(level->UseableTypes->empty()) << "the record's own lists are emptied";
    EXPECT_TRUE(level->GoalFruits->empty());
    EXPECT_TRUE(level->GoalBlockers->empty());
    EXPECT_FALSE(view->gameObject().ActiveSelf());
    // A listener on the closing of an item thus does not mistake the end of a level for a removal
    // in play.
    EXPECT_EQ(closed, 0) << "hiding all raises no close callback";
    EXPECT_TRUE(chain->gameObject().ActiveSelf()) << "blocker views stay as they were";
}

TEST(BoardCreatorTest, TheBoardLogsNothingWithTheLoggerOffAsInTheProgram) {
    engine::MemoryLogSink sink;  // outlives the world, whose teardown would log
    {
        BoardWorld w;
        // The sink is connected but the logger is never switched on, so a line in it would mean
        // that something wrote regardless.
        w.Loop().logger().SetSink(sink);
        w.LoadAndOpen(LevelBuilder()
                          .Rows({"B1 C1 A1", "TN A1 B1"})
                          .Blocker(BlockerType::Ice, {{1, 2}})
                          .Build());
        ASSERT_TRUE(w.Tap(0, 0));  // a power-up: "Use Power Up" when the logger is on
        EXPECT_TRUE(w.RunUntilIdle());
        w.Teardown();  // the pools: "in the destructor"
    }
    // Read after the inner block, so the destructor of the world is covered as well.
    EXPECT_EQ(sink.Lines(), std::vector<std::string>{});
}

TEST(BoardCreatorTest, ARecordMissingAListItWalksFails) {
    BoardWorld w;
    w.checkInvariants = false;
    for (const char* missing : {"UseableTypes", "GoalBlockers", "GridDatas", "BlockDatas"}) {
        auto level = LevelBuilder().Rows({"A1"}).Build();
        // missing is a plain character pointer; the conversion makes this compare the text and not
        // the address.
        if (std::string(missing) == "UseableTypes") {
            level->UseableTypes.reset();
        } else if (std::string(missing) == "GoalBlockers") {
            level->GoalBlockers.reset();
        } else if (std::string(missing) == "GridDatas") {
            level->GridDatas.reset();
        } else {
            level->BlockDatas.reset();
        }
        try {
            w.Load(level);
            // Reached only when the load did not throw.
            ADD_FAILURE() << "built without " << missing;
        } catch (const std::runtime_error& e) {
            // The message has to name the missing list, so that a broken level can be traced.
            EXPECT_NE(std::string(e.what()).find(missing), std::string::npos) << e.what();
        }
        // Clears what the failed load may have left, since the same world takes the next record.
        w.Teardown();
    }
    // Goals may be absent: the board then has none.
    auto noGoals = LevelBuilder().Rows({"A1"}).Build();
    noGoals->GoalFruits.reset();
    w.Load(noGoals);
    EXPECT_EQ(w.Creator().GoalFruitCounts(), nullptr);
}

}  // namespace
