#pragma once

#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "game/state/WrapperLevelData.h"

namespace engine {
class IRandom;
class Scheduler;
}  // namespace engine

namespace game {

class BoardController;
class BoardCreator;
class CellItemModel;

// The board controller's fall and refill: once no cell is busy, every item and blocker drops by
// the unbroken run of free cells below it, then every free empty cell gets a fruit drawn by the
// level's weights from the groups around it and the progress of the fruit goals, and the
// level-end check runs. The other topics are reached through the controller.
class BoardFall {
  public:
    using Cells = std::vector<std::shared_ptr<CellItemModel>>;

    BoardFall(BoardController& board, BoardCreator& boardCreator, engine::Scheduler& scheduler,
              engine::IRandom& random);

    // The refill reads the record's own lists of grades and kinds.
    void LoadLevel(std::shared_ptr<WrapperLevelData> levelData);
    // The kinds the refill draws from (none before a level is loaded).
    const std::vector<int>& UseableTypes() const;

    engine::Task<void> FallControl();
    engine::Task<void> FallObject(std::shared_ptr<CellItemModel> model);
    // Moves an item with its kind, grade, emptiness, lock and blocker to another cell.
    static void CellItemTransfer(const std::shared_ptr<CellItemModel>& newModel,
                                 const std::shared_ptr<CellItemModel>& oldModel);
    void GridFeed();
    void CellFeed(const std::shared_ptr<CellItemModel>& cellItemModel);
    void ItemSpawn(const std::shared_ptr<CellItemModel>& model, int type, int value);

  private:
    // A refill's working lists, for one cell.
    struct Feed {
        std::vector<Cells> neighbourGroupList;
        std::vector<int> neighbourTypeList;
    };

    bool NoCellBusy();
    int FreeRunBelow(const CellItemModel& cell) const;
    static bool IsSelectableNeighbour(const CellItemModel& model);
    int GetType(const Feed& feed);
    std::vector<float> GetTypePossibilityList(const std::vector<int>& list);
    float GetTypePossibility(int type);
    int GetValue(const Feed& feed, int type);
    static std::vector<float> GetValuePossibilityList(const std::vector<Cells>& list);
    int GetPossibilityListIndex(const std::vector<float>& possibilityList);
    int GetRandomValue();
    const std::vector<int>& DummyValues() const;

    BoardController& _board;
    BoardCreator& _boardCreator;
    engine::Scheduler& _scheduler;
    engine::IRandom& _random;
    std::shared_ptr<WrapperLevelData> _levelData;
    std::vector<int> noInts_;
};

}  // namespace game
