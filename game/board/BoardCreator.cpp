/*
 * Builds a level's board from its record, takes item and blocker views from pools, and clears the
 * board again. CreateBoard lays down empty cells, indexes them by address, fills them in, then
 * adds the item views and last the blockers; the order of these stages matters. The goal and
 * usable-type pointers aim into the level record itself, so the record is held for as long as they
 * are in use. During play ItemSpawn and CloseItem keep the list of open views current, while
 * BlockerDestroyed frees cells, counts goals and tells listeners to look at the level's end.
 */
#include "game/board/BoardCreator.h"

#include <stdexcept>
#include <string>

#include "engine/di/Resolver.h"
#include "game/board/BaseBlockerItem.h"
#include "game/board/CellItem.h"
#include "game/board/GridBGItem.h"
#include "game/board/GridContainer.h"
#include "game/board/ParticleContainer.h"
#include "game/state/GameEnums.h"

namespace game {

namespace {

constexpr int kGridPoolSize = 20;
constexpr int kCellPoolSize = 20;
// Each blocker kind has a pool of its own, so this size counts per kind and not for all blockers
// together.
constexpr int kBlockerPoolSize = 2;

// Returns a reference into the record, not a copy, so it is good only while the record lives. A
// missing list throws; a list that is present but empty passes.
template <class T>
std::vector<T>& Required(std::optional<std::vector<T>>& list, const char* name) {
    if (!list) {
        throw std::runtime_error(std::string("the level record has no ") + name + " list");
    }
    return *list;
}

// Formats an address for error messages: the values 3 and 4 give "[3, 4]", and an empty address
// gives "[]".
std::string AddressText(const std::vector<int>& a) {
    std::string text = "[";
    for (std::size_t i = 0; i < a.size(); ++i) {
        text += (i == 0 ? "" : ", ") + std::to_string(a[i]);
    }
    return text + "]";
}

// The first value becomes x and the second y; further values are ignored.
engine::Vector2 ToAddress(const std::optional<std::vector<int>>& address) {
    if (!address || address->size() < 2) {
        throw std::runtime_error("a grid address of the level record has fewer than two values");
    }
    return {static_cast<float>((*address)[0]), static_cast<float>((*address)[1])};
}

// Replaces a pool for a new level. The old one is disposed of before its pointer is overwritten;
// on the first level there is none and the pool is simply made.
template <class Pool, class Spawner>
void Rebuild(std::unique_ptr<Pool>& pool, const Spawner& spawn, int size, engine::GameObject* at) {
    if (pool) {
        pool->Dispose();
    }
    pool = std::make_unique<Pool>(spawn, size, at, true);
}

}  // namespace

BoardCreator::BoardCreator() = default;

BoardCreator::~BoardCreator() {
    // Blockers and cells hold each other through shared pointers, so without this they would keep
    // one another alive after the creator is gone.
    ReleaseBlockers();
}

void BoardCreator::ReleaseBlockers() {
    for (const auto& blocker : _blockerItemModels) {
        for (const auto& cell : blocker->CellItemModels) {
            // The link is cut only if it still names this blocker; a cell that by now points to
            // another one keeps that link until its own blocker's turn.
            if (cell->BlockerItemModel == blocker) {
                cell->BlockerItemModel.reset();
            }
        }
        blocker->CellItemModels.clear();
    }
}

// Spawners are just stored here. The pools made from them wait for CreateBoard, which has the grid
// object they are attached to.
void BoardCreator::Inject(engine::Resolver& r) {
    gridBgItem = r.TryResolve<GridBGItem>();
    _cellItemSpawner = r.Resolve<BoardSpawner<CellItem, CellItemModel>>();
    _gridBGSpawner = r.Resolve<BoardSpawner<GridBGItem, GridBGItemModel>>();
    _goalBlockerChangedEventPublisher = &r.Resolve<engine::IPublisher<GoalBlockerChangedEvent>>();
    _gridContainer = &r.Resolve<GridContainer>();
    _particleContainer = &r.Resolve<ParticleContainer>();
    _boxH4BlockerSpawner = r.Resolve<BoardSpawner<BoxH4BlockerItem, BlockerItemModel>>();
    _boxH3BlockerSpawner = r.Resolve<BoardSpawner<BoxH3BlockerItem, BlockerItemModel>>();
    _boxH2BlockerSpawner = r.Resolve<BoardSpawner<BoxH2BlockerItem, BlockerItemModel>>();
    _boxH1BlockerSpawner = r.Resolve<BoardSpawner<BoxH1BlockerItem, BlockerItemModel>>();
    _iceBlockerSpawner = r.Resolve<BoardSpawner<IceBlockerItem, BlockerItemModel>>();
    _chainBlockerSpawner = r.Resolve<BoardSpawner<ChainBlockerItem, BlockerItemModel>>();
    _gelatinBlockerSpawner = r.Resolve<BoardSpawner<GelatinBlockerItem, BlockerItemModel>>();
}

// Turns an address from the record into its cell, or throws. An address of fewer than two values
// skips the lookup and ends in the same error, with its text in the message. CreateBoard reindexes
// the cells before its first call.
std::shared_ptr<CellItemModel> BoardCreator::FindCell(const std::vector<int>& address) const {
    if (address.size() >= 2) {
        // Addresses are whole numbers, so equal positions are equal addresses.
        if (auto cell = CellAt(static_cast<float>(address[0]), static_cast<float>(address[1]))) {
            return cell;
        }
    }
    throw std::runtime_error("the address " + AddressText(address) +
                             " of the level record names no cell of the board");
}

// Tallies, cells, views and blockers are appended to the lists, so DestroyBoard has to run between
// two levels or the old entries stay in front of the new ones.
void BoardCreator::CreateBoard(std::shared_ptr<WrapperLevelData> levelData) {
    if (!levelData) {
        throw std::runtime_error("there is no level record to build");
    }
    WrapperLevelData& level = *levelData;
    // Holding the record keeps the three pointers set next valid, since they point at lists inside
    // it.
    _levelData = levelData;
    _usableFruitTypes = &Required(level.UseableTypes, "UseableTypes");
    // Goal fruits are the one list of the three that may be missing; users of this pointer must
    // check it for null.
    _goalFruitCounts = level.GoalFruits ? &*level.GoalFruits : nullptr;
    _goalBlockerCount = &Required(level.GoalBlockers, "GoalBlockers");

    // One tally per usable kind, starting at zero: kinds 1 and 4 give {1, 0} and {4, 0}.
    for (int kind : *_usableFruitTypes) {
        _currentFruitMergeCounts.push_back(GoalFruitData{kind, 0});
    }
    for (const GoalBlockerData& goal : *_goalBlockerCount) {
        _currentBlockerMergeCounts.push_back(GoalBlockerData{goal.BlockerType, 0});
    }

    engine::GameObject* grid = &_gridContainer->gameObject();
    // The background pool is made once and kept from level to level, unlike the item and blocker
    // pools below, which are rebuilt each time.
    if (!_gridBGItemPooling) {
        _gridBGItemPooling =
            std::make_unique<GrideBGItemPooling>(_gridBGSpawner, kGridPoolSize, grid, true);
    }
    Rebuild(_cellItemPooling, _cellItemSpawner, kCellPoolSize, grid);
    Rebuild(_boxH4BlockerPooling, _boxH4BlockerSpawner, kBlockerPoolSize, grid);
    Rebuild(_boxH3BlockerPooling, _boxH3BlockerSpawner, kBlockerPoolSize, grid);
    Rebuild(_boxH2BlockerPooling, _boxH2BlockerSpawner, kBlockerPoolSize, grid);
    Rebuild(_boxH1BlockerPooling, _boxH1BlockerSpawner, kBlockerPoolSize, grid);
    Rebuild(_iceBlockerPooling, _iceBlockerSpawner, kBlockerPoolSize, grid);
    Rebuild(_chainBlockerPooling, _chainBlockerSpawner, kBlockerPoolSize, grid);
    Rebuild(_gelatinBlockerPooling, _gelatinBlockerSpawner, kBlockerPoolSize, grid);

    std::vector<GridData>& cells = Required(level.GridDatas, "GridDatas");
    // Widened before multiplying so that two large ints cannot overflow. A board of 4 rows and 5
    // columns wants 20 entries, and a record with 18 is refused. With a zero or negative size the
    // check is skipped and the loops build nothing.
    const long long wanted = static_cast<long long>(level.RowCount) * level.ColumnCount;
    if (level.RowCount > 0 && level.ColumnCount > 0 &&
        static_cast<long long>(cells.size()) < wanted) {
        throw std::runtime_error("the level record lists " + std::to_string(cells.size()) +
                                 " cells for a board of " + std::to_string(wanted));
    }
    // A bad address can throw halfway through, when some cells are already in the list.
    try {
        for (int i = 0; i < level.RowCount; ++i) {
            for (int j = 0; j < level.ColumnCount; ++j) {
                // Entries are read row by row: with 5 columns, row 2 and column 3 read entry 13.
                // The cell's position comes from the entry's own address, not from i and j.
                const GridData& g = cells[static_cast<std::size_t>(i * level.ColumnCount + j)];
                auto model = std::make_shared<CellItemModel>();
                // -1 stands for no item. Cells start out empty and get their contents in the next
                // pass.
                model->CellType = -1;
                model->CellValue = -1;
                model->GridAddress = ToAddress(g.GridAddress);
                model->IsEmpty = true;
                model->Parent = grid;
                _cellItemModels.push_back(model);

                auto tile = std::make_shared<GridBGItemModel>();
                tile->GridAddress = model->GridAddress;
                _gridBGItemModels.push_back(tile);
                _gridBGItems.emplace_back(_gridBGItemPooling->GetItem(tile));
            }
        }
    } catch (...) {
        ReindexCells();  // the index follows whatever was built
        throw;
    }
    // FindCell is used from here on and needs the index to cover the new cells.
    ReindexCells();

    // Contents are matched by address, not by place in the list. This pass covers the whole list,
    // so a surplus entry whose address names no built cell throws in FindCell.
    for (const GridData& g : cells) {
        if (!g.GridAddress) {
            throw std::runtime_error("a cell of the level record has no address");
        }
        std::shared_ptr<CellItemModel> cell = FindCell(*g.GridAddress);
        cell->CellType = g.CellType;
        cell->CellValue = g.CellValue;
        if (g.CellType != -1) {
            cell->IsEmpty = false;
        }
    }

    // Has to come before the blockers. They mark their cells as not empty even when no item lies
    // there, and such cells would be given an item view if this pass ran later.
    for (const auto& cell : _cellItemModels) {
        if (cell->IsEmpty) {
            continue;
        }
        CellItem* view = _cellItemPooling->GetItem(cell);
        view->OnCloseItem += engine::Delegate<CellItem&>::Of(this, &BoardCreator::CloseItem);
        cell->Item = engine::Handle<CellItem>(view);
        cell->SetCreatePosition();
        // The cell already holds this type and value; they are set again now that the view is
        // attached.
        cell->SetValues(cell->CellType, cell->CellValue);
        _cellList.emplace_back(view);
    }

    for (const BlockData& b : Required(level.BlockDatas, "BlockDatas")) {
        auto model = std::make_shared<BlockerItemModel>();
        if (b.GridPositions) {
            for (const GridPositions& p : *b.GridPositions) {
                if (!p.Address) {
                    throw std::runtime_error(
                        "a blocker position of the level record has no address");
                }
                std::shared_ptr<CellItemModel> cell = FindCell(*p.Address);
                // A blocker takes up its cell even without an item in it. BlockerDestroyed undoes
                // this for cells whose type is still negative.
                cell->IsEmpty = false;
                model->CellItemModels.push_back(cell);
            }
        }
        model->BlockerType = b.BlockerType;
        model->ParticleContainer = _particleContainer;
        model->OnBlockerDestroyed +=
            engine::Delegate<BlockerItemModel&, BlockerItemModel::Cells&>::Of(
                this, &BoardCreator::BlockerDestroyed);
        // Spawned once the cells, type, particle container and handler are set, so the view is
        // given a complete model.
        SpawnBlocker(model);
        _blockerItemModels.push_back(model);
    }
}

// The view is reached through the model, so the pool's return value is not needed. A model with an
// unknown code still joins the blocker list, and its cells stay marked as taken.
void BoardCreator::SpawnBlocker(const std::shared_ptr<BlockerItemModel>& model) {
    switch (static_cast<BlockerType>(model->BlockerType)) {
        case BlockerType::BoxH4:
            _boxH4BlockerPooling->GetItem(model);
            break;
        case BlockerType::Ice:
            _iceBlockerPooling->GetItem(model);
            break;
        case BlockerType::Chain:
            _chainBlockerPooling->GetItem(model);
            break;
        case BlockerType::Gelatin:
            _gelatinBlockerPooling->GetItem(model);
            break;
        case BlockerType::BoxH3:
            _boxH3BlockerPooling->GetItem(model);
            break;
        case BlockerType::BoxH2:
            _boxH2BlockerPooling->GetItem(model);
            break;
        case BlockerType::BoxH1:
            _boxH1BlockerPooling->GetItem(model);
            break;
        default:
            break;  // no view for an unknown code
    }
}

// Empties the board for the next CreateBoard. The pools themselves stay; the item and background
// views are hidden for now.
void BoardCreator::DestroyBoard() {
    if (_cellItemPooling) {
        _cellItemPooling->HideAllObjects();
    }
    if (_gridBGItemPooling) {
        _gridBGItemPooling->HideAllObjects();
    }
    _cellList.clear();
    _cellItemModels.clear();
    // Run on the emptied list, so the index no longer leads to cells of the old board.
    ReindexCells();
    if (_goalFruitCounts != nullptr) {
        // This and the two clears through pointers below empty the record's own lists. Building
        // from the same record object again would find no goals and no usable types.
        _goalFruitCounts->clear();
    }
    _currentFruitMergeCounts.clear();
    if (_goalBlockerCount != nullptr) {
        _goalBlockerCount->clear();
    }
    _currentBlockerMergeCounts.clear();
    if (_usableFruitTypes != nullptr) {
        _usableFruitTypes->clear();
    }
    _gridBGItems.clear();
    _gridBGItemModels.clear();
    // Has to precede the clear below, because it walks that list to cut the links. The cells are
    // still reachable through the blockers, although the board's own list is already empty.
    ReleaseBlockers();
    _blockerItemModels.clear();
}

// Puts a new item into an existing cell during play. CreateBoard must have run, as the pool is
// made there.
void BoardCreator::ItemSpawn(std::shared_ptr<CellItemModel> model, int type, int value) {
    CellItem* view = _cellItemPooling->GetItem(model);
    view->OnCloseItem += engine::Delegate<CellItem&>::Of(this, &BoardCreator::CloseItem);
    _cellList.emplace_back(view);
    model->SetItem(view);
    model->SetValues(type, value);
}

void BoardCreator::CloseItem(CellItem& obj) {
    // Views come from a pool and are subscribed on each spawn, so a handler left on here would be
    // there twice after the next use.
    obj.OnCloseItem -= engine::Delegate<CellItem&>::Of(this, &BoardCreator::CloseItem);
    std::erase_if(_cellList, [&obj](const engine::Handle<CellItem>& h) { return h.Is(&obj); });
}

// Runs when a blocker breaks. Its model stays in the blocker list until DestroyBoard, so arg
// remains valid while the cells below let go of it.
void BoardCreator::BlockerDestroyed(BlockerItemModel& arg, BlockerItemModel::Cells& list) {
    arg.OnBlockerDestroyed -= engine::Delegate<BlockerItemModel&, BlockerItemModel::Cells&>::Of(
        this, &BoardCreator::BlockerDestroyed);
    // One blocker counts once, however many cells it covered. The tally is raised before
    // publishing, so the first one is announced as 1; a type that is no goal publishes nothing.
    for (GoalBlockerData& tally : _currentBlockerMergeCounts) {
        if (tally.BlockerType == arg.BlockerType) {
            ++tally.BlockerCount;
            _goalBlockerChangedEventPublisher->Publish(GoalBlockerChangedEvent(tally));
            break;
        }
    }
    for (const auto& cell : list) {
        cell->BlockerItemModel.reset();
        cell->IsLock = false;
        // A cell that still has an item under the blocker keeps it: type 3 stays occupied, while
        // type -1 becomes empty.
        if (cell->CellType < 0) {
            cell->IsEmpty = true;
        }
    }
    // Comes last, so listeners such as the board controller's end check see the cells already
    // unlocked and freed.
    OnLookLevelEnd.Invoke();
}

}  // namespace game
