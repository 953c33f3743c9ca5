#pragma once

#include <vector>

#include "game/board/IGoalCompletion.h"
#include "game/state/GameEvents.h"
#include "game/state/WrapperLevelData.h"

namespace app::world {

// The level's goals as the game screen keeps them: one item per fruit goal, then one per
// blocker goal; a tally reaches the first item of its kind, which is complete when what it
// still wants is 0 or less. A level without goals is complete.
class GoalTracker : public game::IGoalCompletion {
  public:
    struct Item {
        bool fruit;
        int kind;
        int wanted;
        int done;
        bool Complete() const { return wanted - done <= 0; }
    };

    void SetLevel(const game::WrapperLevelData& level);
    void OnFruit(const game::GoalFruitChangedEvent& e);
    void OnBlocker(const game::GoalBlockerChangedEvent& e);
    bool IsGoalCompleted() override;

    std::vector<Item> items;

  private:
    void Take(bool fruit, int kind, int count);
};

}  // namespace app::world
