/*
 * Checks that looking up a cell by address in CellGridIndex gives the very same cell as a plain
 * walk of the list. CellsAt turns bare addresses into a list, Rebuild feeds it to the index, and
 * ExpectSameAsScan puts a spread of addresses to both sides. The last test does the same with a
 * loaded board, comparing its own index and list after load, sort and teardown. The index reflects
 * the list as it stood at the last Rebuild, so a changed address shows only after another one.
 */
#include "game/board/CellGridIndex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "game/board/CellItemModel.h"
#include "tests/support/BoardWorld.h"
#include "tests/support/LevelBuilder.h"

namespace {

using game::BlockerType;
using game::CellGridIndex;
using game::CellItemModel;
using testsupport::BoardWorld;
using testsupport::LevelBuilder;

// What the index stands in for: the first cell of the list with exactly that address.
std::shared_ptr<CellItemModel> Scan(const CellGridIndex::Cells& cells, float row, float column) {
    // Walking from the front settles which of several cells with one address wins, and the index
    // has to agree on that.
    for (const auto& cell : cells) {
        if (cell->GridAddress == engine::Vector2(row, column)) {
            return cell;
        }
    }
    return nullptr;
}

// Only GridAddress is set; the rest of each model keeps its defaults, so lookups here depend on
// the address alone.
CellGridIndex::Cells CellsAt(const std::vector<engine::Vector2>& addresses) {
    CellGridIndex::Cells cells;
    for (const auto& a : addresses) {
        cells.push_back(std::make_shared<CellItemModel>());
        cells.back()->GridAddress = a;
    }
    return cells;
}

// Every whole address from -3 to 12 both ways, each listed address and its neighbours, and a
// few that no board has.
std::vector<engine::Vector2> Queries(const CellGridIndex::Cells& cells) {
    std::vector<engine::Vector2> out;
    for (int r = -3; r <= 12; ++r) {
        for (int c = -3; c <= 12; ++c) {
            out.emplace_back(static_cast<float>(r), static_cast<float>(c));
        }
    }
    for (const auto& cell : cells) {
        // Addresses such as (1000000, 3) lie outside the sweep above, so they are hit only from
        // here. At 1e30 adding 1 is lost to float rounding, and the neighbour one row away is the
        // cell's own address again.
        const engine::Vector2 a = cell->GridAddress;
        for (const engine::Vector2 d :
             {engine::Vector2(0, 0), engine::Vector2(1, 0), engine::Vector2(-1, 0),
              engine::Vector2(0, 1), engine::Vector2(0, -1)}) {
            out.push_back(a + d);
        }
    }
    out.emplace_back(0.5f, 0.0f);
    // Negative zero equals zero in a float comparison, so this has to find a cell at (0, 0)
    // although the bits differ.
    out.emplace_back(-0.0f, -0.0f);
    out.emplace_back(1e9f, 1e9f);
    // NaN equals nothing, not even itself, so the answer here is null for each list.
    out.emplace_back(std::numeric_limits<float>::quiet_NaN(), 0.0f);
    return out;
}

std::string Name(engine::Vector2 a) {
    return "(" + std::to_string(a.x) + ", " + std::to_string(a.y) + ")";
}

// Comparing shared_ptrs compares identity: with repeated addresses, another cell at the same
// address does not pass.
void ExpectSameAsScan(const CellGridIndex& index, const CellGridIndex::Cells& cells) {
    for (const auto& q : Queries(cells)) {
        EXPECT_EQ(index.At(q.x, q.y), Scan(cells, q.x, q.y)) << "at " << Name(q);
    }
}

struct IndexCase {
    const char* name;
    std::vector<engine::Vector2> addresses;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it the
// case would show as raw bytes.
void PrintTo(const IndexCase& c, std::ostream* os) {
    *os << c.name;
}

class CellGridIndexCase : public ::testing::TestWithParam<IndexCase> {};

TEST_P(CellGridIndexCase, AnswersAsTheScanDoes) {
    const auto cells = CellsAt(GetParam().addresses);
    CellGridIndex index;
    index.Rebuild(cells);
    ExpectSameAsScan(index, cells);
}

// In RepeatedAddresses, (0, 1) must give the element at position 1 and not the one at 4. In
// NotWholeNumbers, asking for (2, 0) must find the cell stored at (2, -0).
INSTANTIATE_TEST_SUITE_P(
    Lists, CellGridIndexCase,
    ::testing::Values(
        IndexCase{"Empty", {}},
        IndexCase{"BoardRowByRow", {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}}},
        // The sort's order: by distance from (0, 0), columns bottom row first.
        IndexCase{"SortedByDistance", {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 0}, {0, 2}, {2, 1}}},
        IndexCase{"RepeatedAddresses", {{0, 0}, {0, 1}, {0, 0}, {1, 1}, {0, 1}}},
        // Cells a sort could not place keep (-1, -1).
        IndexCase{"Unplaced", {{0, 0}, {-1, -1}, {0, 1}, {-1, -1}}},
        IndexCase{"FarOffTheBoard", {{0, 0}, {1000000, 3}, {0, 1}, {-70000, -2}}},
        IndexCase{"NotWholeNumbers", {{0, 0}, {0.5f, 1}, {0, 1}, {2, -0.0f}, {1e30f, 0}}}),
    [](const ::testing::TestParamInfo<IndexCase>& info) { return info.param.name; });

TEST(CellGridIndexTest, TheFirstOfTwoCellsWithOneAddressAnswersAndARebuildFollowsTheList) {
    auto cells = CellsAt({{0, 0}, {0, 1}, {0, 1}});
    CellGridIndex index;
    index.Rebuild(cells);
    EXPECT_EQ(index.At(0, 1), cells[1]);

    // The cell's own address now says (4, 4), yet At(0, 1) still returns it: a lookup does not
    // check the model again.
    cells[1]->GridAddress = {4, 4};
    EXPECT_EQ(index.At(0, 1), cells[1]) << "a picture of the list until it is rebuilt";
    index.Rebuild(cells);
    EXPECT_EQ(index.At(0, 1), cells[2]);
    EXPECT_EQ(index.At(4, 4), cells[1]);

    index.Rebuild({});
    EXPECT_EQ(index.At(0, 0), nullptr);
}

// The board's index against a scan of the board's list, on every address of the board and
// around it.
void ExpectBoardIndexAsScan(BoardWorld& w, int rows, int columns, const std::string& when) {
    const auto& cells = w.Creator().CellItemModels();
    // The margin is one cell on each side: a board of 3 by 4 is asked for rows -1 to 3 and columns
    // -1 to 4, 30 addresses in all.
    for (int r = -1; r <= rows; ++r) {
        for (int c = -1; c <= columns; ++c) {
            const float row = static_cast<float>(r);
            const float column = static_cast<float>(c);
            EXPECT_EQ(w.Creator().CellAt(row, column), Scan(cells, row, column))
                << when << ", at (" << r << ", " << c << ")";
        }
    }
}

TEST(CellGridIndexTest, TheBoardsIndexAnswersAsTheScanAfterLoadSortAndTeardown) {
    BoardWorld w;
    auto level = LevelBuilder()
                     .Rows({"B1 A1 .. C2",   // row 2
                            "A2 C1 B1 A1",   // row 1
                            "C1 A1 B2 .."})  // row 0
                     .Blocker(BlockerType::BoxH2, {{1, 1}, {1, 2}})
                     .Blocker(BlockerType::Ice, {{2, 3}})
                     .GoalFruit(0, 9)
                     .Build();
    // A broken record: the cell entry for (2, 1) names (0, 2) again, so the list holds two
    // cells at (0, 2) and none at (2, 1).
    (*level->GridDatas)[9].GridAddress = std::vector<int>{0, 2};
    w.LoadAndOpen(level);
    // Shows that the altered record reached the board, so the comparison below does cover a
    // doubled and a missing address.
    ASSERT_EQ(w.At(2, 1), nullptr);
    ExpectBoardIndexAsScan(w, 3, 4, "after the load");

    // Plain auto copies the list, so the order from before the sort is still there to compare
    // with.
    const auto before = w.Creator().CellItemModels();
    w.ClickSort();
    ASSERT_TRUE(w.RunUntilIdle());
    ASSERT_NE(w.Creator().CellItemModels(), before) << "the sort re-orders the list";
    ExpectBoardIndexAsScan(w, 3, 4, "after the sort");

    w.Teardown();
    ExpectBoardIndexAsScan(w, 3, 4, "after the teardown");
    // Agreement with the scan would also hold if list and index both kept the old cells, so this
    // asks for null outright.
    EXPECT_EQ(w.Creator().CellAt(0, 0), nullptr);
}

}  // namespace
