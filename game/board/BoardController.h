#pragma once

#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/broker/ISubscriber.h"
#include "engine/core/Multicast.h"
#include "engine/core/Vector3.h"
#include "framework/model/INotifyPropertyChanged.h"
#include "framework/services/BaseSubscribable.h"
#include "game/board/BoardCreator.h"
#include "game/state/GameEvents.h"
#include "game/state/GoalFruitData.h"
#include "game/state/WrapperLevelData.h"

namespace engine {
class Scheduler;
}

namespace game {

class BaseBlockerItem;
class BoardBoosters;
class BoardFall;
class BoardLevelEnd;
class BoardMerge;
class BoardPowerUps;
class CellItem;
class GameModel;

// The board's moves: a tap merges a group or fires a power-up, items fall and the board is
// refilled, the level-end check decides won, out of moves or stuck, and the boosters act on
// the board. It reads the board creator's lists in place; the cells' busy flags and the running
// flag are its only guards. It is what the rest of the game talks to: it runs the level's
// start, the taps and the subscriptions itself and hands each topic to a class of its own
// (BoardMerge, BoardFall, BoardPowerUps, BoardLevelEnd, BoardBoosters), which reach one
// another through it.
class BoardController : public qv::drux::framework::BaseSubscribable {
  public:
    using Cells = std::vector<std::shared_ptr<CellItemModel>>;

    BoardController();
    ~BoardController() override;
    BoardController(const BoardController&) = delete;
    BoardController& operator=(const BoardController&) = delete;

    void Inject(engine::Resolver& resolver) override;
    void Init() override;
    void Subscriptions() override;

    int mergeValue = 2;  // the smallest group that merges
    int maxLevel = 3;    // the top grade

    engine::Multicast<> OnNoMerge;
    engine::Multicast<> OnNoMoveCount;
    engine::Multicast<> OnLevelCompleted;

    bool IsLevelRunning() const { return isLevelRunning_; }
    void SetIsLevelRunning(bool running) { isLevelRunning_ = running; }

    // Takes the level's refill settings at once, opens the board to taps 0.1 s later.
    engine::Task<void> LoadLevel(std::shared_ptr<WrapperLevelData> getLevelData);
    void DestroyLevel();
    // Starts the move for a tapped item, then advances a waiting tutorial step or checks the
    // level's end on the board as it is; the move itself goes on detached.
    engine::Task<void> FingerTap(std::shared_ptr<CellItemModel> ItemModel);
    void OnPropertyChanged(qv::drux::framework::INotifyPropertyChanged* sender,
                           const qv::drux::framework::PropertyChangedEventArgs& e);
    void OnBasketReady(const BasketReadyEvent& basketReadyEvent);
    void OnBuyMoveCountButtonClick(const BuyMoveCountButtonClickEvent& e);

    // Grouping and merge.
    engine::Task<void> Select(std::shared_ptr<CellItemModel> model);
    Cells GetGroup(const std::shared_ptr<CellItemModel>& model);
    void GetGroup(const std::shared_ptr<CellItemModel>& model, Cells& list);
    Cells GetNeighbours(const CellItemModel& model);
    bool IsUsableModel(const CellItemModel& model) const;
    bool IsSameValue(const CellItemModel& obj1, const CellItemModel& obj2) const;
    void GetLockNeighbours(const CellItemModel& model, Cells& list);
    void UnlockNeighbours(const Cells& mergeList, const std::shared_ptr<CellItemModel>& mainModel);
    engine::Task<void> GetSelectMoveTasks(std::shared_ptr<CellItemModel> model, Cells list);
    engine::Task<void> SelectMover(engine::Handle<CellItem> cellItem, engine::Vector3 position);
    Cells DistanceSort(const CellItemModel& mainModel, int count, const Cells& list) const;
    void CantMerge();
    // Combines, scanning from the front each time, the first value below the top grade that
    // occurs twice: its first occurrence rises a grade, its second goes.
    void UnifiedCellValues(std::vector<int>& values) const;

    // Fall and refill.
    engine::Task<void> FallControl();
    engine::Task<void> FallObject(std::shared_ptr<CellItemModel> model);
    void CellItemTransfer(const std::shared_ptr<CellItemModel>& newModel,
                          const std::shared_ptr<CellItemModel>& oldModel);
    void GridFeed();
    void CellFeed(const std::shared_ptr<CellItemModel>& cellItemModel);
    void ItemSpawn(const std::shared_ptr<CellItemModel>& model, int type, int value);

    // Power-ups.
    engine::Task<void> UsePowerUp(std::shared_ptr<CellItemModel> model);
    engine::Task<void> TNT(std::shared_ptr<CellItemModel> model);
    Cells GetTNTNeighbours(const CellItemModel& model);
    engine::Task<void> Blender(std::shared_ptr<CellItemModel> model);
    engine::Task<void> BlenderTask(std::shared_ptr<CellItemModel> val, float waitTime);

    // Level end and top-grade groups.
    void LevelEndControl();
    bool IsMatchableCell(const std::shared_ptr<CellItemModel>& model);
    void GetLevelEndGroup(const std::shared_ptr<CellItemModel>& model, Cells& list);
    void GetMaxLevelGroups();

    // Boosters. The sort re-arranges every free item by kind and grade along a snake from the
    // bottom-left corner once the board runs; the hammer removes a fruit or hits a blocker;
    // the swap turns every item of the tapped kind into the kind the goals need most. Each
    // gives its feedback, acts, and publishes its used message.
    engine::Task<void> SortBoard();
    engine::Task<void> HammerTap(std::shared_ptr<CellItemModel> model);
    engine::Task<void> HammerTap(engine::Handle<BaseBlockerItem> model);
    engine::Task<void> SwapFruitTap(std::shared_ptr<CellItemModel> cellItemModel);

    // The board creator's lists (empty ones when there is none).
    Cells& _cellItemModels();
    std::vector<GoalFruitData>& _currentFruitMergeCounts();
    std::vector<GoalFruitData>& _goalFruitCounts();

    int _neighbourValuePossibility = 50;
    int _neighbourTypePossibility = 50;
    float _dummyTypePossibility = 0.5f;
    int _rowCount = 0;
    int _columnCount = 0;

  private:
    // The work by topic; each holds the services it uses.
    std::unique_ptr<BoardMerge> _merge;
    std::unique_ptr<BoardFall> _fall;
    std::unique_ptr<BoardPowerUps> _powerUps;
    std::unique_ptr<BoardLevelEnd> _levelEnd;
    std::unique_ptr<BoardBoosters> _boosters;

    BoardCreator* _boardCreator = nullptr;
    engine::ISubscriber<BasketReadyEvent>* _basketReadyEventSubscriber = nullptr;
    engine::ISubscriber<BuyMoveCountButtonClickEvent>* _buyMoveCountButtonClickEventSubscriber =
        nullptr;
    GameModel* _gameModel = nullptr;
    engine::Scheduler* _scheduler = nullptr;

    bool isLevelRunning_ = false;
    Cells noCells_;
    std::vector<GoalFruitData> noGoals_;
    std::vector<GoalFruitData> noTallies_;
};

}  // namespace game
