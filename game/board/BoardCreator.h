#pragma once

#include <memory>
#include <vector>

#include "engine/broker/IPublisher.h"
#include "engine/core/Multicast.h"
#include "engine/di/EntryPoints.h"
#include "engine/scene/Handle.h"
#include "framework/pool/SpawnFunction.h"
#include "game/board/BlockerItemModel.h"
#include "game/board/BoxH1BlockerPooling.h"
#include "game/board/BoxH2BlockerPooling.h"
#include "game/board/BoxH3BlockerPooling.h"
#include "game/board/BoxH4BlockerPooling.h"
#include "game/board/CellGridIndex.h"
#include "game/board/CellItemModel.h"
#include "game/board/CellItemPooling.h"
#include "game/board/ChainBlockerPooling.h"
#include "game/board/GelatinBlockerPooling.h"
#include "game/board/GridBGItemModel.h"
#include "game/board/GrideBGItemPooling.h"
#include "game/board/IceBlockerPooling.h"
#include "game/state/GameEvents.h"
#include "game/state/GoalBlockerData.h"
#include "game/state/GoalFruitData.h"
#include "game/state/WrapperLevelData.h"

namespace engine {
class GameObject;
}

namespace game {

class GridContainer;
class ParticleContainer;

template <class TItem, class TModel>
using BoardSpawner = qv::drux::framework::spawner::SpawnFunction<engine::GameObject, TModel, TItem>;

// Builds a level's board from its record and tears it down: the cell models, background tiles,
// fruit views, blockers and the level's pools, and the lists the rest of the board reads in
// place. The goal lists and usable kinds are the record's own lists, so the teardown empties
// the record's too; the board keeps the record while it uses them.
class BoardCreator : public engine::IInjectable {
  public:
    using CellModels = std::vector<std::shared_ptr<CellItemModel>>;
    using BlockerModels = std::vector<std::shared_ptr<BlockerItemModel>>;

    BoardCreator();
    ~BoardCreator() override;
    BoardCreator(const BoardCreator&) = delete;
    BoardCreator& operator=(const BoardCreator&) = delete;

    void Inject(engine::Resolver& resolver) override;

    // Builds the level. Fails (throws std::runtime_error) on a record without the lists it
    // walks or whose addresses match no cell, leaving what was built so far.
    void CreateBoard(std::shared_ptr<WrapperLevelData> levelData);
    // Hides the fruit and background views (no close callbacks) and empties every list, the
    // record's own lists included. The fruit and blocker pools stay until the next build.
    void DestroyBoard();
    // A new fruit or power-up view for an empty cell, listed and bound; the caller places it.
    void ItemSpawn(std::shared_ptr<CellItemModel> model, int type, int value);
    void CloseItem(CellItem& obj);
    void BlockerDestroyed(BlockerItemModel& arg, BlockerItemModel::Cells& list);

    // Raised after a destroyed blocker's cells are freed.
    engine::Multicast<> OnLookLevelEnd;

    const std::vector<engine::Handle<CellItem>>& CellList() const { return _cellList; }
    CellModels& CellItemModels() { return _cellItemModels; }
    // The first cell of CellItemModels with exactly that address, or none; through an index
    // that the build and the teardown keep, and that ReindexCells renews after whoever
    // re-orders the list or moves a cell to another address.
    std::shared_ptr<CellItemModel> CellAt(float row, float column) const {
        return _cellGrid.At(row, column);
    }
    void ReindexCells() { _cellGrid.Rebuild(_cellItemModels); }
    const BlockerModels& BlockerItemModels() const { return _blockerItemModels; }
    // None when the record has no such list.
    std::vector<GoalFruitData>* GoalFruitCounts() const { return _goalFruitCounts; }
    std::vector<GoalFruitData>& CurrentFruitMergeCounts() { return _currentFruitMergeCounts; }
    std::vector<int>* UsableFruitTypes() const { return _usableFruitTypes; }
    std::vector<GoalBlockerData>* GoalBlockerCount() const { return _goalBlockerCount; }
    std::vector<GoalBlockerData>& CurrentBlockerMergeCounts() { return _currentBlockerMergeCounts; }
    const std::vector<engine::Handle<GridBGItem>>& GridBGItems() const { return _gridBGItems; }

    CellItemPooling* CellPool() const { return _cellItemPooling.get(); }
    GrideBGItemPooling* GridBGPool() const { return _gridBGItemPooling.get(); }

  private:
    std::shared_ptr<CellItemModel> FindCell(const std::vector<int>& address) const;
    void SpawnBlocker(const std::shared_ptr<BlockerItemModel>& model);
    // A blocker and its cells hold each other; the teardown lets go of both sides.
    void ReleaseBlockers();

    GridBGItem* gridBgItem = nullptr;
    BoardSpawner<CellItem, CellItemModel> _cellItemSpawner;
    BoardSpawner<GridBGItem, GridBGItemModel> _gridBGSpawner;
    engine::IPublisher<GoalBlockerChangedEvent>* _goalBlockerChangedEventPublisher = nullptr;
    GridContainer* _gridContainer = nullptr;
    ParticleContainer* _particleContainer = nullptr;

    std::vector<engine::Handle<CellItem>> _cellList;
    CellModels _cellItemModels;
    CellGridIndex _cellGrid;
    BlockerModels _blockerItemModels;
    std::vector<engine::Handle<GridBGItem>> _gridBGItems;
    std::vector<std::shared_ptr<GridBGItemModel>> _gridBGItemModels;
    std::vector<GoalFruitData>* _goalFruitCounts = nullptr;
    std::vector<GoalFruitData> _currentFruitMergeCounts;
    std::vector<int>* _usableFruitTypes = nullptr;
    std::vector<GoalBlockerData>* _goalBlockerCount = nullptr;
    std::vector<GoalBlockerData> _currentBlockerMergeCounts;
    std::shared_ptr<WrapperLevelData> _levelData;

    BoardSpawner<BoxH4BlockerItem, BlockerItemModel> _boxH4BlockerSpawner;
    BoardSpawner<BoxH3BlockerItem, BlockerItemModel> _boxH3BlockerSpawner;
    BoardSpawner<BoxH2BlockerItem, BlockerItemModel> _boxH2BlockerSpawner;
    BoardSpawner<BoxH1BlockerItem, BlockerItemModel> _boxH1BlockerSpawner;
    BoardSpawner<IceBlockerItem, BlockerItemModel> _iceBlockerSpawner;
    BoardSpawner<ChainBlockerItem, BlockerItemModel> _chainBlockerSpawner;
    BoardSpawner<GelatinBlockerItem, BlockerItemModel> _gelatinBlockerSpawner;

    std::unique_ptr<CellItemPooling> _cellItemPooling;
    std::unique_ptr<GrideBGItemPooling> _gridBGItemPooling;
    std::unique_ptr<BoxH4BlockerPooling> _boxH4BlockerPooling;
    std::unique_ptr<BoxH3BlockerPooling> _boxH3BlockerPooling;
    std::unique_ptr<BoxH2BlockerPooling> _boxH2BlockerPooling;
    std::unique_ptr<BoxH1BlockerPooling> _boxH1BlockerPooling;
    std::unique_ptr<IceBlockerPooling> _iceBlockerPooling;
    std::unique_ptr<ChainBlockerPooling> _chainBlockerPooling;
    std::unique_ptr<GelatinBlockerPooling> _gelatinBlockerPooling;
};

}  // namespace game
