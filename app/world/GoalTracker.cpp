/*
 * Flattens a level's fruit and blocker goals into one list and updates its tallies from the change
 * events, so that completion is a single pass over the list.
 */
#include "app/world/GoalTracker.h"

#include <algorithm>

namespace app::world {

void GoalTracker::SetLevel(const game::WrapperLevelData& level) {
    items.clear();
    if (level.GoalFruits) {
        for (const auto& g : *level.GoalFruits) {
            items.push_back({true, g.FruitType, g.FruitCount, 0});
        }
    }
    if (level.GoalBlockers) {
        for (const auto& g : *level.GoalBlockers) {
            items.push_back({false, g.BlockerType, g.BlockerCount, 0});
        }
    }
}

void GoalTracker::Take(bool fruit, int kind, int count) {
    for (Item& item : items) {
        // The flag is compared too, because a fruit type and a blocker type may share a number.
        if (item.fruit == fruit && item.kind == kind) {
            // The count replaces the old tally, so events must carry totals: 7 of 10 leaves 3
            // wanted.
            item.done = count;
            return;
        }
    }
}

void GoalTracker::OnFruit(const game::GoalFruitChangedEvent& e) {
    Take(true, e.GoalFruit().FruitType, e.GoalFruit().FruitCount);
}

void GoalTracker::OnBlocker(const game::GoalBlockerChangedEvent& e) {
    Take(false, e.GoalBlocker().BlockerType, e.GoalBlocker().BlockerCount);
}

bool GoalTracker::IsGoalCompleted() {
    return std::all_of(items.begin(), items.end(), [](const Item& i) { return i.Complete(); });
}

}  // namespace app::world
