/*
 * Wires the board's five topic classes together and routes the rest of the game's calls to them.
 * Inject resolves the services and builds the five with a reference back to this object, so it has
 * to run before anything that goes through them; Init and Subscriptions then hook up the events. A
 * level starts in LoadLevel, which raises the running flag after a short delay, and FingerTap
 * starts a move only while that flag is up. The lists of cells, tallies and goals stay with the
 * board creator and are lent out by reference, so changing them changes the board itself.
 */
#include "game/board/BoardController.h"

#include "engine/async/Scheduler.h"
#include "engine/di/Resolver.h"
#include "engine/random/IRandom.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenManager.h"
#include "game/board/BoardBoosters.h"
#include "game/board/BoardFall.h"
#include "game/board/BoardLevelEnd.h"
#include "game/board/BoardMerge.h"
#include "game/board/BoardPowerUps.h"
#include "game/board/IGoalCompletion.h"
#include "game/board/ParticleContainer.h"
#include "game/state/GameModel.h"

namespace game {

namespace {

// In seconds.
constexpr float kLevelOpenDelay = 0.1f;

// Tutorial steps that wait for a merge tap, and the step each one moves on to.
constexpr int kTapSteps[][2] = {{103, 104}, {105, 106}, {107, 108}};

}  // namespace

BoardController::BoardController() = default;

// Defaulted here and not in the header, where the five topic classes are only declared: unique_ptr
// needs the full type to delete its object, and the includes above supply it.
BoardController::~BoardController() = default;

// The board creator, game model and scheduler pointers are filled before the topic classes are
// built, because those are handed the dereferenced pointers. Services kept as locals are ones this
// class never calls itself; it just passes them on.
void BoardController::Inject(engine::Resolver& r) {
    BaseSubscribable::Inject(r);
    _boardCreator = &r.Resolve<BoardCreator>();
    auto& closeFailRestart = r.Resolve<engine::IPublisher<CloseFailRestartEvent>>();
    auto& feelings = r.Resolve<engine::IPublisher<FeelingEvent>>();
    auto& maxLevelList = r.Resolve<engine::IPublisher<MaxLevelListEvent>>();
    auto& sortUsed = r.Resolve<engine::IPublisher<SortUsedEvent>>();
    auto& hammerUsed = r.Resolve<engine::IPublisher<HammerUsedEvent>>();
    auto& swapFruitUsed = r.Resolve<engine::IPublisher<SwapFruitUsedEvent>>();
    _basketReadyEventSubscriber = &r.Resolve<engine::ISubscriber<BasketReadyEvent>>();
    _buyMoveCountButtonClickEventSubscriber =
        &r.Resolve<engine::ISubscriber<BuyMoveCountButtonClickEvent>>();
    _gameModel = &r.Resolve<GameModel>();
    auto& particles = r.Resolve<ParticleContainer>();
    auto& goalCompletion = r.Resolve<IGoalCompletion>();
    _scheduler = &r.Resolve<engine::Scheduler>();
    auto& tweens = r.Resolve<engine::TweenManager>();
    auto& random = r.Resolve<engine::IRandom>();
    auto& camera = r.Resolve<engine::Camera>();

    _merge = std::make_unique<BoardMerge>(*this, *_boardCreator, *_gameModel, particles,
                                          *_scheduler, tweens, camera, feelings);
    _fall = std::make_unique<BoardFall>(*this, *_boardCreator, *_scheduler, random);
    _powerUps =
        std::make_unique<BoardPowerUps>(*this, *_boardCreator, particles, *_scheduler, feelings);
    _levelEnd = std::make_unique<BoardLevelEnd>(*this, *_gameModel, goalCompletion,
                                                closeFailRestart, maxLevelList);
    // Takes *_fall, so the fall has to exist by now. The boosters keep that reference, and
    // replacing _fall alone later would leave it dangling.
    _boosters =
        std::make_unique<BoardBoosters>(*this, *_boardCreator, *_fall, *_gameModel, *_scheduler,
                                        random, feelings, sortUsed, hammerUsed, swapFruitUsed);
}

void BoardController::Init() {
    _gameModel->AddPropertyChanged(qv::drux::framework::PropertyChangedEventHandler::Of(
        this, &BoardController::OnPropertyChanged));
    // The creator raises this once a destroyed blocker has freed its cells. The groups are
    // gathered again before the end check, so the check does not work from groups found while the
    // blocker still stood.
    _boardCreator->OnLookLevelEnd += engine::Delegate<>::Keyed(this, [this] {
        GetMaxLevelGroups();
        LevelEndControl();
    });
}

void BoardController::Subscriptions() {
    _buyMoveCountButtonClickEventSubscriber->Subscribe(
        [this](const BuyMoveCountButtonClickEvent& e) { OnBuyMoveCountButtonClick(e); });
    _basketReadyEventSubscriber->Subscribe([this](const BasketReadyEvent& e) { OnBasketReady(e); });
}

void BoardController::OnPropertyChanged(qv::drux::framework::INotifyPropertyChanged*,
                                        const qv::drux::framework::PropertyChangedEventArgs&) {}

// The groups are gathered on the board as the event finds it, before the fall starts. The fall is
// detached, so this handler returns without waiting for it to finish.
void BoardController::OnBasketReady(const BasketReadyEvent&) {
    GetMaxLevelGroups();
    engine::Detach(FallControl());
}

void BoardController::OnBuyMoveCountButtonClick(const BuyMoveCountButtonClickEvent&) {
    // Sets the count and does not add to it: 2 moves left become 5, not 7.
    _gameModel->SetMoveCount(5);
}

// --- lists -------------------------------------------------------------------------------

BoardController::Cells& BoardController::_cellItemModels() {
    // The creator pointer is null until Inject has run. Callers then get this object's own list,
    // so they need no null check.
    return _boardCreator != nullptr ? _boardCreator->CellItemModels() : noCells_;
}

std::vector<GoalFruitData>& BoardController::_currentFruitMergeCounts() {
    // Same fallback as for the cells. The real tallies are the creator's: it adds one per usable
    // fruit kind, starting at zero, when it builds a board.
    return _boardCreator != nullptr ? _boardCreator->CurrentFruitMergeCounts() : noTallies_;
}

std::vector<GoalFruitData>& BoardController::_goalFruitCounts() {
    // Two cases lead to the fallback: there is no creator yet, or the level record has no goal
    // fruits, for which the creator keeps a null pointer.
    if (_boardCreator == nullptr || _boardCreator->GoalFruitCounts() == nullptr) {
        // The reference handed out is writable, so anything an earlier caller put in the list is
        // dropped before it is lent again.
        noGoals_.clear();
        return noGoals_;
    }
    return *_boardCreator->GoalFruitCounts();
}

// --- level -------------------------------------------------------------------------------

engine::Task<void> BoardController::LoadLevel(std::shared_ptr<WrapperLevelData> getLevelData) {
    // The record must not be null: it is read straight away, before the first wait.
    _rowCount = getLevelData->RowCount;
    _columnCount = getLevelData->ColumnCount;
    _fall->LoadLevel(getLevelData);  // the refill reads the record's own lists
    _neighbourValuePossibility = getLevelData->NeighbourValuePossibility;
    _neighbourTypePossibility = getLevelData->NeighbourTypePossibility;
    _dummyTypePossibility = getLevelData->DummyTypePossibility;
    // The flag goes up last, so the sizes, the refill lists and the possibilities are in place
    // before this load lets FingerTap start a move.
    co_await _scheduler->Delay(kLevelOpenDelay);
    SetIsLevelRunning(true);
}

void BoardController::DestroyLevel() {}

// A tap while the level is not running starts no move and leaves the tutorial alone, but still
// reaches the end check at the bottom.
engine::Task<void> BoardController::FingerTap(std::shared_ptr<CellItemModel> ItemModel) {
    if (IsLevelRunning()) {
        engine::Detach(Select(ItemModel));
        const int step = _gameModel->Tutorial();
        // The step is read once and the first match returns, so one tap advances the tutorial by
        // one pair at most. Step 103 becomes 104 and the end check is skipped; a tap at step 104
        // matches no pair and falls through to the check.
        for (const auto& [waiting, next] : kTapSteps) {
            if (step == waiting) {
                _gameModel->SetTutorial(next);
                co_return;
            }
        }
    }
    LevelEndControl();
}

// --- grouping and merge --------------------------------------------------------------------

engine::Task<void> BoardController::Select(std::shared_ptr<CellItemModel> model) {
    // Not a coroutine itself: the merge's task goes straight to the caller, which decides whether
    // to await it or, like FingerTap, detach it. The other task-returning forwarders below work
    // the same way.
    return _merge->Select(std::move(model));
}

// Starts from an empty list, while the overload below hands over the caller's list with whatever
// it already holds.
BoardController::Cells BoardController::GetGroup(const std::shared_ptr<CellItemModel>& model) {
    Cells list;
    _merge->GetGroup(model, list);
    return list;
}

void BoardController::GetGroup(const std::shared_ptr<CellItemModel>& model, Cells& list) {
    _merge->GetGroup(model, list);
}

BoardController::Cells BoardController::GetNeighbours(const CellItemModel& model) {
    return _merge->GetNeighbours(model);
}

bool BoardController::IsUsableModel(const CellItemModel& model) const {
    return _merge->IsUsableModel(model);
}

bool BoardController::IsSameValue(const CellItemModel& obj1, const CellItemModel& obj2) const {
    // A static call: the comparison needs no merge object, so unlike IsUsableModel it does not
    // depend on Inject having run.
    return BoardMerge::IsSameValue(obj1, obj2);
}

void BoardController::GetLockNeighbours(const CellItemModel& model, Cells& list) {
    _merge->GetLockNeighbours(model, list);
}

void BoardController::UnlockNeighbours(const Cells& mergeList,
                                       const std::shared_ptr<CellItemModel>& mainModel) {
    _merge->UnlockNeighbours(mergeList, mainModel);
}

engine::Task<void> BoardController::GetSelectMoveTasks(std::shared_ptr<CellItemModel> model,
                                                       Cells list) {
    // The list arrives by value and is moved on, so handing it down makes no second copy of it.
    return _merge->GetSelectMoveTasks(std::move(model), std::move(list));
}

engine::Task<void> BoardController::SelectMover(engine::Handle<CellItem> cellItem,
                                                engine::Vector3 position) {
    return _merge->SelectMover(std::move(cellItem), position);
}

BoardController::Cells BoardController::DistanceSort(const CellItemModel& mainModel, int count,
                                                     const Cells& list) const {
    // Static as well. The list passed in stays as it is; the result is a separate list.
    return BoardMerge::DistanceSort(mainModel, count, list);
}

void BoardController::CantMerge() {
    _merge->CantMerge();
}

void BoardController::UnifiedCellValues(std::vector<int>& values) const {
    // The vector is worked on in place, so a caller that still needs the original values has to
    // copy them first.
    _merge->UnifiedCellValues(values);
}

// --- fall and refill -----------------------------------------------------------------------

engine::Task<void> BoardController::FallControl() {
    return _fall->FallControl();
}

engine::Task<void> BoardController::FallObject(std::shared_ptr<CellItemModel> model) {
    return _fall->FallObject(std::move(model));
}

void BoardController::CellItemTransfer(const std::shared_ptr<CellItemModel>& newModel,
                                       const std::shared_ptr<CellItemModel>& oldModel) {
    // Static in BoardFall: it gets just the two cells and has no fall object to read the level's
    // refill settings from.
    BoardFall::CellItemTransfer(newModel, oldModel);
}

void BoardController::GridFeed() {
    _fall->GridFeed();
}

void BoardController::CellFeed(const std::shared_ptr<CellItemModel>& cellItemModel) {
    _fall->CellFeed(cellItemModel);
}

void BoardController::ItemSpawn(const std::shared_ptr<CellItemModel>& model, int type, int value) {
    // Goes to the fall, not to the creator's method of the same name and parameters.
    _fall->ItemSpawn(model, type, value);
}

// --- power-ups -----------------------------------------------------------------------------

engine::Task<void> BoardController::UsePowerUp(std::shared_ptr<CellItemModel> model) {
    return _powerUps->UsePowerUp(std::move(model));
}

engine::Task<void> BoardController::TNT(std::shared_ptr<CellItemModel> model) {
    return _powerUps->TNT(std::move(model));
}

BoardController::Cells BoardController::GetTNTNeighbours(const CellItemModel& model) {
    return _powerUps->GetTNTNeighbours(model);
}

engine::Task<void> BoardController::Blender(std::shared_ptr<CellItemModel> model) {
    return _powerUps->Blender(std::move(model));
}

engine::Task<void> BoardController::BlenderTask(std::shared_ptr<CellItemModel> val,
                                                float waitTime) {
    return _powerUps->BlenderTask(std::move(val), waitTime);
}

// --- level end -----------------------------------------------------------------------------

void BoardController::LevelEndControl() {
    // Runs after most taps and, through the creator's event, after a blocker is destroyed. Since
    // FingerTap detaches its move, the check can run while that move is still under way.
    _levelEnd->LevelEndControl();
}

bool BoardController::IsMatchableCell(const std::shared_ptr<CellItemModel>& model) {
    return _levelEnd->IsMatchableCell(model);
}

void BoardController::GetLevelEndGroup(const std::shared_ptr<CellItemModel>& model, Cells& list) {
    _levelEnd->GetLevelEndGroup(model, list);
}

void BoardController::GetMaxLevelGroups() {
    // Called on the basket event and after a destroyed blocker, in both cases ahead of the step
    // that follows: the fall or the end check.
    _levelEnd->GetMaxLevelGroups();
}

// --- boosters ------------------------------------------------------------------------------

engine::Task<void> BoardController::SortBoard() {
    return _boosters->SortBoard();
}

// The argument's type picks the hammer's target: a cell's model comes here, a handle to a blocker
// goes to the overload below.
engine::Task<void> BoardController::HammerTap(std::shared_ptr<CellItemModel> model) {
    return _boosters->HammerTap(std::move(model));
}

engine::Task<void> BoardController::HammerTap(engine::Handle<BaseBlockerItem> model) {
    return _boosters->HammerTap(std::move(model));
}

engine::Task<void> BoardController::SwapFruitTap(std::shared_ptr<CellItemModel> cellItemModel) {
    return _boosters->SwapFruitTap(std::move(cellItemModel));
}

}  // namespace game
