#include "game/board/BoardController.h"

#include <algorithm>
#include <cmath>

#include "engine/async/Scheduler.h"
#include "engine/async/WhenAll.h"
#include "engine/core/Logger.h"
#include "engine/di/Resolver.h"
#include "engine/random/IRandom.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "game/board/BaseBlockerItem.h"
#include "game/board/BlockerItemModel.h"
#include "game/board/CellItem.h"
#include "game/board/IGoalCompletion.h"
#include "game/board/ParticleContainer.h"
#include "game/state/GameEnums.h"
#include "game/state/GameModel.h"

namespace game {

namespace {

constexpr float kLevelOpenDelay = 0.1f;
constexpr float kResultDelay = 0.25f;
constexpr float kMoverTime = 0.35f;
constexpr float kBlenderRing = 0.1f;
constexpr int kBlender = static_cast<int>(PowerUpType::Blender);
constexpr int kTnt = static_cast<int>(PowerUpType::TNT);

// Tutorial steps that wait for a merge tap, and the step each one moves on to.
constexpr int kTapSteps[][2] = {{103, 104}, {105, 106}, {107, 108}};

float Distance(const CellItemModel& a, const CellItemModel& b) {
    return engine::Vector2::Distance(a.GridAddress, b.GridAddress);
}

bool Contains(const BoardController::Cells& list, const std::shared_ptr<CellItemModel>& cell) {
    return std::find(list.begin(), list.end(), cell) != list.end();
}

}  // namespace

BoardController::BoardController() = default;

void BoardController::Inject(engine::Resolver& r) {
    BaseSubscribable::Inject(r);
    _boardCreator = &r.Resolve<BoardCreator>();
    _closeFailRestartEventPublisher = &r.Resolve<engine::IPublisher<CloseFailRestartEvent>>();
    _feelingEventPublisher = &r.Resolve<engine::IPublisher<FeelingEvent>>();
    _maxLevelMergeEventPublisher = &r.Resolve<engine::IPublisher<MaxLevelListEvent>>();
    _sortUsedEventPublisher = &r.Resolve<engine::IPublisher<SortUsedEvent>>();
    _hammerUsedEventPublisher = &r.Resolve<engine::IPublisher<HammerUsedEvent>>();
    _swapFruitUsedEventPublisher = &r.Resolve<engine::IPublisher<SwapFruitUsedEvent>>();
    _basketReadyEventSubscriber = &r.Resolve<engine::ISubscriber<BasketReadyEvent>>();
    _buyMoveCountButtonClickEventSubscriber =
        &r.Resolve<engine::ISubscriber<BuyMoveCountButtonClickEvent>>();
    _gameModel = &r.Resolve<GameModel>();
    _particleContainer = &r.Resolve<ParticleContainer>();
    _goalCompletion = &r.Resolve<IGoalCompletion>();
    _scheduler = &r.Resolve<engine::Scheduler>();
    _tweens = &r.Resolve<engine::TweenManager>();
    _random = &r.Resolve<engine::IRandom>();
    _camera = &r.Resolve<engine::Camera>();
}

void BoardController::Init() {
    _gameModel->AddPropertyChanged(qv::drux::framework::PropertyChangedEventHandler::Of(
        this, &BoardController::OnPropertyChanged));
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

void BoardController::OnBasketReady(const BasketReadyEvent&) {
    GetMaxLevelGroups();
    engine::Detach(FallControl());
}

void BoardController::OnBuyMoveCountButtonClick(const BuyMoveCountButtonClickEvent&) {
    _gameModel->SetMoveCount(5);
}

// --- lists -------------------------------------------------------------------------------

BoardController::Cells& BoardController::_cellItemModels() {
    return _boardCreator != nullptr ? _boardCreator->CellItemModels() : noCells_;
}

std::vector<GoalFruitData>& BoardController::_currentFruitMergeCounts() {
    return _boardCreator != nullptr ? _boardCreator->CurrentFruitMergeCounts() : noTallies_;
}

std::vector<GoalFruitData>& BoardController::_goalFruitCounts() {
    if (_boardCreator == nullptr || _boardCreator->GoalFruitCounts() == nullptr) {
        noGoals_.clear();
        return noGoals_;
    }
    return *_boardCreator->GoalFruitCounts();
}

const std::vector<int>& BoardController::DummyValues() const {
    return _levelData && _levelData->DummyValueList ? *_levelData->DummyValueList : noInts_;
}

const std::vector<int>& BoardController::UseableTypes() const {
    return _levelData && _levelData->UseableTypes ? *_levelData->UseableTypes : noInts_;
}

std::shared_ptr<CellItemModel> BoardController::CellAt(float row, float column) {
    const engine::Vector2 at{row, column};
    for (const auto& cell : _cellItemModels()) {
        if (cell->GridAddress == at) {
            return cell;
        }
    }
    return nullptr;
}

// --- level -------------------------------------------------------------------------------

engine::Task<void> BoardController::LoadLevel(std::shared_ptr<WrapperLevelData> getLevelData) {
    _rowCount = getLevelData->RowCount;
    _columnCount = getLevelData->ColumnCount;
    _levelData = getLevelData;  // the refill reads the record's own lists
    _neighbourValuePossibility = getLevelData->NeighbourValuePossibility;
    _neighbourTypePossibility = getLevelData->NeighbourTypePossibility;
    _dummyTypePossibility = getLevelData->DummyTypePossibility;
    co_await _scheduler->Delay(kLevelOpenDelay);
    SetIsLevelRunning(true);
}

void BoardController::DestroyLevel() {}

engine::Task<void> BoardController::FingerTap(std::shared_ptr<CellItemModel> ItemModel) {
    if (IsLevelRunning()) {
        engine::Detach(Select(ItemModel));
        const int step = _gameModel->Tutorial();
        for (const auto& [waiting, next] : kTapSteps) {
            if (step == waiting) {
                _gameModel->SetTutorial(next);
                co_return;
            }
        }
    }
    LevelEndControl();
}

void BoardController::Feel(PlaySound sound, HapticPreset haptic) {
    _feelingEventPublisher->Publish(FeelingEvent{sound, haptic});
}

void BoardController::PlayParticle(engine::Vector3 pos, const engine::Template* particle) {
    if (particle != nullptr && _particleContainer != nullptr) {
        _particleContainer->PlayParticle(pos, *particle);
    }
}

// --- grouping and merge --------------------------------------------------------------------

BoardController::Cells BoardController::GetNeighbours(const CellItemModel& model) {
    const float r = model.GridAddress.x;
    const float c = model.GridAddress.y;
    Cells out;
    for (const engine::Vector2 at : {engine::Vector2{r + 1, c}, engine::Vector2{r, c + 1},
                                     engine::Vector2{r - 1, c}, engine::Vector2{r, c - 1}}) {
        if (auto cell = CellAt(at.x, at.y)) {
            out.push_back(cell);
        }
    }
    return out;
}

bool BoardController::IsUsableModel(const CellItemModel& model) const {
    return !model.IsEmpty && model.CellValue > 0 && model.CellValue < maxLevel &&
           model.CellType <= 100 && !model.IsLock && model.Item && !model.IsRunnig;
}

bool BoardController::IsSameValue(const CellItemModel& obj1, const CellItemModel& obj2) const {
    return obj1.CellType == obj2.CellType && obj1.CellValue == obj2.CellValue;
}

BoardController::Cells BoardController::GetGroup(const std::shared_ptr<CellItemModel>& model) {
    Cells list;
    GetGroup(model, list);
    return list;
}

void BoardController::GetGroup(const std::shared_ptr<CellItemModel>& model, Cells& list) {
    if (!Contains(list, model)) {
        list.push_back(model);
    }
    Cells batch;
    for (const auto& n : GetNeighbours(*model)) {
        if (IsUsableModel(*n) && IsSameValue(*n, *model) && !Contains(list, n) && !n->IsLock) {
            list.push_back(n);
            batch.push_back(n);
        }
    }
    for (const auto& n : batch) {
        GetGroup(n, list);
    }
}

engine::Task<void> BoardController::Select(std::shared_ptr<CellItemModel> model) {
    if (IsUsableModel(*model)) {
        if (_gameModel->MoveCount() < 1) {
            OnNoMoveCount.Invoke();
            co_return;
        }
        model->IsRunnig = true;
        Cells group = GetGroup(model);
        if (static_cast<int>(group.size()) < mergeValue) {
            model->IsRunnig = false;
            CantMerge();
            co_return;
        }
        if (_gameModel->Tutorial() == -1 && _gameModel->MoveCount() >= 1) {
            _gameModel->SetMoveCount(_gameModel->MoveCount() - 1);
        }
        UnlockNeighbours(group, model);
        for (const auto& cell : group) {
            const auto kind = static_cast<std::size_t>(cell->CellType);
            if (cell->CellType >= 0 && kind < _particleContainer->MergeParticleList.size()) {
                PlayParticle(cell->GetPosition(), &_particleContainer->MergeParticleList[kind]);
            }
            if (CellItem* view = cell->Item.Get()) {
                view->CloseTutorial();
            }
        }
        Cells members(group.begin() + 1, group.end());
        engine::Detach(GetSelectMoveTasks(model, members));

        std::vector<int> values{model->CellValue};
        for (const auto& m : members) {
            values.push_back(m->CellValue);
        }
        UnifiedCellValues(values);
        std::sort(values.begin(), values.end());
        std::reverse(values.begin(), values.end());
        const auto top = std::count_if(values.begin(), values.end(), [](int v) { return v > 2; });

        std::vector<engine::Task<void>> results;
        if (top >= 5) {
            results.push_back(model->Upgrade(kBlender, 1));
        } else if (top >= 3) {
            results.push_back(model->Upgrade(kTnt, 1));
        } else {
            results.push_back(model->Upgrade(model->CellType, values.front()));
            values.erase(values.begin());
        }

        co_await _scheduler->Delay(kResultDelay);

        const Cells chosen = DistanceSort(*model, static_cast<int>(values.size()), members);
        for (std::size_t i = 0; i < chosen.size(); ++i) {
            const auto& m = chosen[i];
            std::erase(members, m);
            results.push_back(m->UpgradeChild(model->GetPosition(), m->CellType, values[i]));
            m->IsRunnig = false;
        }
        co_await engine::WhenAll(std::move(results));
        for (const auto& m : members) {
            m->ClearModel();
        }
        model->IsRunnig = false;
        GetMaxLevelGroups();
        engine::Detach(FallControl());
    } else if (model->CellType > 100) {
        if (CellItem* view = model->Item.Get()) {
            view->scene().logger().Log("Use Power Up");
        }
        co_await UsePowerUp(model);
        engine::Detach(FallControl());
    }
}

void BoardController::GetLockNeighbours(const CellItemModel& model, Cells& list) {
    for (const auto& n : GetNeighbours(model)) {
        if (n->IsLock && !Contains(list, n)) {
            list.push_back(n);
        }
    }
}

void BoardController::UnlockNeighbours(const Cells& mergeList,
                                       const std::shared_ptr<CellItemModel>& mainModel) {
    Cells locked;
    GetLockNeighbours(*mainModel, locked);
    for (const auto& cell : mergeList) {
        GetLockNeighbours(*cell, locked);
    }
    std::vector<std::shared_ptr<BlockerItemModel>> blockers;
    for (const auto& cell : locked) {
        // A locked cell without a blocker (only a bad file makes one) takes no hit.
        if (cell->BlockerItemModel &&
            std::find(blockers.begin(), blockers.end(), cell->BlockerItemModel) == blockers.end()) {
            blockers.push_back(cell->BlockerItemModel);
        }
    }
    for (const auto& blocker : blockers) {
        Feel(PlaySound::Blocker, HapticPreset::MediumImpact);
        engine::Detach(blocker->TakeDamage(1));
    }
}

engine::Task<void> BoardController::GetSelectMoveTasks(std::shared_ptr<CellItemModel> model,
                                                       Cells list) {
    CellItem* target = model->Item.Get();
    const engine::Vector3 to =
        target != nullptr ? target->gameObject().Position() : model->GetPosition();
    std::vector<engine::Task<void>> movers;
    for (const auto& m : list) {
        m->IsRunnig = true;
        movers.push_back(SelectMover(m->Item, to));
    }
    co_await engine::WhenAll(std::move(movers));
    Feel(PlaySound::Merge, HapticPreset::SoftImpact);
}

engine::Task<void> BoardController::SelectMover(engine::Handle<CellItem> cellItem,
                                                engine::Vector3 position) {
    CellItem* view = cellItem.Get();
    if (view == nullptr) {
        co_return;
    }
    co_await _tweens->Move(view->gameObject(), position, kMoverTime)->SetEase(engine::Ease::InBack);
}

BoardController::Cells BoardController::DistanceSort(const CellItemModel& mainModel, int count,
                                                     const Cells& list) const {
    std::vector<std::pair<int, std::shared_ptr<CellItemModel>>> keyed;
    for (const auto& m : list) {
        keyed.emplace_back(static_cast<int>(Distance(*m, mainModel)), m);
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    Cells out;
    for (int i = 0; i < count && i < static_cast<int>(keyed.size()); ++i) {
        out.push_back(keyed[static_cast<std::size_t>(i)].second);
    }
    return out;
}

void BoardController::CantMerge() {
    engine::GameObject& cam = _camera->gameObject();
    auto shake = _tweens->ShakePosition(cam, 0.1f, 0.2f, 10, 90.0f, false, true);
    shake->OnComplete +=
        engine::Delegate<>::Keyed(this, [this] { _gameModel->SetCameraPosition(); });
    Feel(PlaySound::CantMerge, HapticPreset::MediumImpact);
}

void BoardController::UnifiedCellValues(std::vector<int>& values) const {
    std::size_t i = 0;
    while (i < values.size()) {
        const int v = values[i];
        std::vector<std::size_t> same;
        for (std::size_t j = 0; j < values.size(); ++j) {
            if (values[j] == v) {
                same.push_back(j);
            }
        }
        if (same.size() >= 2 && v < maxLevel) {
            values[same[0]] += 1;
            values.erase(values.begin() + static_cast<std::ptrdiff_t>(same[1]));
            i = 0;
        } else {
            ++i;
        }
    }
}

// --- fall and refill -----------------------------------------------------------------------

bool BoardController::NoCellBusy() {
    const Cells& cells = _cellItemModels();
    return std::none_of(cells.begin(), cells.end(), [](const auto& c) { return c->IsRunnig; });
}

engine::Task<void> BoardController::FallControl() {
    co_await _scheduler->WaitUntil([this] { return NoCellBusy(); });
    const Cells cells = _cellItemModels();
    std::vector<engine::Task<void>> tasks;
    tasks.reserve(cells.size());
    for (const auto& cell : cells) {
        tasks.push_back(FallObject(cell));
    }
    co_await engine::WhenAll(std::move(tasks));
    GridFeed();
}

int BoardController::FreeRunBelow(const CellItemModel& cell) {
    int run = 0;
    for (;;) {
        auto below = CellAt(cell.GridAddress.x - static_cast<float>(run + 1), cell.GridAddress.y);
        if (!below || !below->IsEmpty || below->IsLock) {
            return run;
        }
        ++run;
    }
}

engine::Task<void> BoardController::FallObject(std::shared_ptr<CellItemModel> model) {
    if (model->IsEmpty) {
        co_return;
    }
    if (!model->IsLock) {
        const int drop = FreeRunBelow(*model);
        if (drop == 0) {
            co_return;
        }
        auto target = CellAt(model->GridAddress.x - static_cast<float>(drop), model->GridAddress.y);
        CellItemTransfer(target, model);
        co_await target->SetItemPosition(engine::Ease::OutBounce, false);
        co_return;
    }
    // A locked cell falls only with its blocker, and the blocker only as a whole: by the
    // shortest free run under it over its columns.
    std::shared_ptr<BlockerItemModel> blocker = model->BlockerItemModel;
    if (!blocker || blocker->CellItemModels.empty()) {
        co_return;
    }
    int drop = -1;
    for (const auto& cell : blocker->CellItemModels) {
        auto below = CellAt(cell->GridAddress.x - 1.0f, cell->GridAddress.y);
        if (below && below->BlockerItemModel == blocker) {
            continue;  // not the lowest of its column
        }
        const int run = FreeRunBelow(*cell);
        drop = drop < 0 ? run : std::min(drop, run);
    }
    if (drop <= 0) {
        co_return;
    }
    BlockerItemModel::Cells& covered = blocker->CellItemModels;
    std::stable_sort(covered.begin(), covered.end(), [](const auto& a, const auto& b) {
        return a->GridAddress.x < b->GridAddress.x;
    });
    for (auto& cell : covered) {
        auto target = CellAt(cell->GridAddress.x - static_cast<float>(drop), cell->GridAddress.y);
        auto from = cell;
        CellItemTransfer(target, from);
        engine::Detach(target->SetItemPosition(engine::Ease::OutBounce, false));
        cell = target;
    }
    co_await blocker->SetItemPosition(engine::Ease::OutBounce);
}

void BoardController::CellItemTransfer(const std::shared_ptr<CellItemModel>& newModel,
                                       const std::shared_ptr<CellItemModel>& oldModel) {
    newModel->SetItem(oldModel->Item.Get());
    newModel->SetValues(oldModel->CellType, oldModel->CellValue);
    newModel->IsEmpty = oldModel->IsEmpty;
    oldModel->Item.Reset();
    newModel->IsLock = oldModel->IsLock;
    newModel->BlockerItemModel = oldModel->BlockerItemModel;
    oldModel->ClearModel();
}

void BoardController::GridFeed() {
    Cells empty;
    for (const auto& cell : _cellItemModels()) {
        if (cell->IsEmpty && !cell->Item && !cell->IsLock && !cell->BlockerItemModel) {
            empty.push_back(cell);
        }
    }
    for (const auto& cell : empty) {
        CellFeed(cell);
    }
    LevelEndControl();
}

bool BoardController::IsSelectableNeighbour(const CellItemModel& model) const {
    return !model.IsEmpty && model.Item && model.CellValue >= 1 && model.CellType >= 0 &&
           model.CellType <= 100 && !model.IsLock;
}

void BoardController::CellFeed(const std::shared_ptr<CellItemModel>& cellItemModel) {
    Feed feed;
    for (const auto& n : GetNeighbours(*cellItemModel)) {
        if (!IsSelectableNeighbour(*n)) {
            continue;
        }
        const bool known =
            std::any_of(feed.neighbourGroupList.begin(), feed.neighbourGroupList.end(),
                        [&n](const Cells& g) { return Contains(g, n); });
        if (known) {
            continue;
        }
        Cells group;
        GetGroup(n, group);
        feed.neighbourGroupList.push_back(std::move(group));
        feed.neighbourTypeList.push_back(n->CellType);
    }
    const int kind = GetType(feed);
    const int grade = GetValue(feed, kind);
    ItemSpawn(cellItemModel, kind, grade);
}

int BoardController::GetType(const Feed& feed) {
    const int r1 = _random->Int(0, 100);
    const std::vector<int>& usable = UseableTypes();
    std::vector<int> candidates;
    if (feed.neighbourTypeList.empty()) {
        candidates = usable;
    } else if (r1 <= _neighbourTypePossibility) {
        candidates = feed.neighbourTypeList;
    } else {
        candidates = usable;
        for (int t : feed.neighbourTypeList) {
            auto it = std::find(candidates.begin(), candidates.end(), t);
            if (it != candidates.end()) {
                candidates.erase(it);
            }
        }
        if (candidates.empty()) {
            candidates = usable;
        }
    }
    const int index = GetPossibilityListIndex(GetTypePossibilityList(candidates));
    // Only a level without usable kinds leaves nothing to pick; its refills are kind 0.
    return candidates.empty() ? 0 : candidates[static_cast<std::size_t>(index)];
}

std::vector<float> BoardController::GetTypePossibilityList(const std::vector<int>& list) {
    std::vector<float> weights;
    weights.reserve(list.size());
    for (int type : list) {
        weights.push_back(GetTypePossibility(type));
    }
    return weights;
}

float BoardController::GetTypePossibility(int type) {
    const GoalFruitData* tally = nullptr;
    for (const auto& t : _currentFruitMergeCounts()) {
        if (t.FruitType == type) {
            tally = &t;
            break;
        }
    }
    const GoalFruitData* goal = nullptr;
    for (const auto& g : _goalFruitCounts()) {
        if (g.FruitType == type) {
            goal = &g;
            break;
        }
    }
    if (tally != nullptr && goal != nullptr && goal->FruitCount != 0 && tally->FruitCount != 0 &&
        tally->FruitCount < goal->FruitCount) {
        return 1.0f - static_cast<float>(tally->FruitCount) / static_cast<float>(goal->FruitCount);
    }
    return _dummyTypePossibility;
}

int BoardController::GetValue(const Feed& feed, int type) {
    const std::vector<int>& grades = DummyValues();
    auto listed = [&grades](int v) {
        return std::find(grades.begin(), grades.end(), v) != grades.end();
    };
    std::vector<Cells> sameKind;
    std::vector<Cells> otherKind;
    for (const Cells& g : feed.neighbourGroupList) {
        const CellItemModel& first = *g.front();
        if (!listed(first.CellValue)) {
            continue;
        }
        (first.CellType == type ? sameKind : otherKind).push_back(g);
    }
    const int r3 = _random->Int(0, 100);
    const std::vector<Cells>& chosen = r3 <= _neighbourValuePossibility ? sameKind : otherKind;
    if (chosen.empty()) {
        return GetRandomValue();
    }
    const int index = GetPossibilityListIndex(GetValuePossibilityList(chosen));
    return chosen[static_cast<std::size_t>(index)].front()->CellValue;
}

std::vector<float> BoardController::GetValuePossibilityList(const std::vector<Cells>& list) const {
    float total = 0.0f;
    for (const Cells& g : list) {
        total += static_cast<float>(g.size());
    }
    std::vector<float> weights;
    for (const Cells& g : list) {
        weights.push_back(static_cast<float>(g.size()) / total);
    }
    return weights;
}

int BoardController::GetPossibilityListIndex(const std::vector<float>& possibilityList) {
    float sum = 0.0f;
    for (float w : possibilityList) {
        sum += w;
    }
    float r = _random->Float(0.0f, sum);
    for (std::size_t i = 0; i < possibilityList.size(); ++i) {
        if (r <= possibilityList[i]) {
            return static_cast<int>(i);
        }
        r -= possibilityList[i];
    }
    return possibilityList.empty() ? 0 : static_cast<int>(possibilityList.size()) - 1;
}

int BoardController::GetRandomValue() {
    const std::vector<int>& grades = DummyValues();
    const int i = _random->Int(0, static_cast<int>(grades.size()));
    // Only a level without grades to draw leaves nothing: its refills are grade 1.
    return grades.empty() ? 1 : grades[static_cast<std::size_t>(i)];
}

void BoardController::ItemSpawn(const std::shared_ptr<CellItemModel>& model, int type, int value) {
    if (model->Item) {
        return;
    }
    _boardCreator->ItemSpawn(model, type, value >= 2 ? value : 1);
    engine::Detach(model->SetItemPosition(engine::Ease::Linear, true));
}

// --- power-ups -----------------------------------------------------------------------------

engine::Task<void> BoardController::UsePowerUp(std::shared_ptr<CellItemModel> model) {
    if (model->CellType == kTnt) {
        co_await TNT(model);
    } else if (model->CellType == kBlender) {
        co_await Blender(model);
    }
}

void BoardController::Blast(const std::shared_ptr<CellItemModel>& target) {
    if (target->IsLock && !target->IsRunnig) {
        // A locked cell without a blocker (only a bad file makes one) is left alone.
        if (target->BlockerItemModel) {
            engine::Detach(target->BlockerItemModel->TakeDamage(1));
        }
    } else if (target->CellType > 100 && !target->IsRunnig) {
        engine::Detach(UsePowerUp(target));
    } else if (!target->IsLock && !target->IsRunnig && target->CellValue < maxLevel) {
        target->ClearModel();
    }
}

BoardController::Cells BoardController::GetTNTNeighbours(const CellItemModel& model) {
    const float r = model.GridAddress.x;
    const float c = model.GridAddress.y;
    Cells out;
    for (const engine::Vector2 at :
         {engine::Vector2{r + 1, c}, engine::Vector2{r, c + 1}, engine::Vector2{r - 1, c},
          engine::Vector2{r, c - 1}, engine::Vector2{r + 1, c + 1}, engine::Vector2{r + 1, c - 1},
          engine::Vector2{r - 1, c + 1}, engine::Vector2{r - 1, c - 1}}) {
        if (auto cell = CellAt(at.x, at.y)) {
            out.push_back(cell);
        }
    }
    return out;
}

engine::Task<void> BoardController::TNT(std::shared_ptr<CellItemModel> model) {
    Feel(PlaySound::TNT, HapticPreset::Warning);
    model->IsRunnig = true;
    for (const auto& n : GetTNTNeighbours(*model)) {
        Blast(n);
    }
    PlayParticle(model->GetPosition(), &_particleContainer->BombParticle);
    model->ClearModel();
    co_return;
}

engine::Task<void> BoardController::Blender(std::shared_ptr<CellItemModel> model) {
    model->IsRunnig = true;
    _particleContainer->PlayBlenderAnimation(model->GetPosition(), kBlenderRing);
    model->ClearModel();
    model->IsRunnig = true;

    auto isUsable = [this](const CellItemModel& c) {
        if (c.IsLock) {
            return !c.IsRunnig;
        }
        return !c.IsEmpty && c.CellValue > 0 && c.CellValue < maxLevel && c.Item && !c.IsRunnig;
    };
    std::vector<std::pair<int, Cells>> rings;
    for (const auto& cell : _cellItemModels()) {
        const bool inLine = cell->GridAddress.x == model->GridAddress.x ||
                            cell->GridAddress.y == model->GridAddress.y;
        if (cell == model || !inLine || !isUsable(*cell)) {
            continue;
        }
        const int ring = static_cast<int>(Distance(*cell, *model));
        auto it = std::find_if(rings.begin(), rings.end(),
                               [ring](const auto& r) { return r.first == ring; });
        if (it == rings.end()) {
            rings.push_back({ring, {cell}});
        } else {
            it->second.push_back(cell);
        }
    }
    std::stable_sort(rings.begin(), rings.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [distance, cells] : rings) {
        std::vector<engine::Task<void>> tasks;
        for (const auto& cell : cells) {
            tasks.push_back(BlenderTask(cell, kBlenderRing));
            Feel(PlaySound::Blender, HapticPreset::MediumImpact);
        }
        co_await engine::WhenAll(std::move(tasks));
    }
    model->IsRunnig = false;
}

engine::Task<void> BoardController::BlenderTask(std::shared_ptr<CellItemModel> val,
                                                float waitTime) {
    Blast(val);
    co_await _scheduler->Delay(waitTime);
}

// --- boosters ------------------------------------------------------------------------------

engine::Task<void> BoardController::SortBoard() {
    Feel(PlaySound::Sort, HapticPreset::MediumImpact);
    co_await _scheduler->WaitUntil([this] { return IsLevelRunning(); });

    Cells& cells = _cellItemModels();
    std::vector<std::pair<int, Cells>> groups;
    for (const auto& cell : cells) {
        if (cell->IsLock || cell->IsEmpty) {
            continue;
        }
        auto it = std::find_if(groups.begin(), groups.end(),
                               [&cell](const auto& g) { return g.first == cell->CellType; });
        if (it == groups.end()) {
            groups.push_back({cell->CellType, {cell}});
        } else {
            it->second.push_back(cell);
        }
    }
    Cells sortedModelList;
    for (auto& [kind, group] : groups) {
        std::stable_sort(group.begin(), group.end(),
                         [](const auto& a, const auto& b) { return a->CellValue < b->CellValue; });
        for (const auto& cell : group) {
            cell->GridAddress = {-1.0f, -1.0f};
            sortedModelList.push_back(cell);
        }
    }

    std::vector<engine::Task<void>> tasks;
    int t = 0;
    auto deneme = [&](int i, int j) {
        const engine::Vector2 at{static_cast<float>(i), static_cast<float>(j)};
        const bool held = std::any_of(cells.begin(), cells.end(),
                                      [&at](const auto& c) { return c->GridAddress == at; });
        if (held || t >= static_cast<int>(sortedModelList.size())) {
            return;
        }
        const auto& cell = sortedModelList[static_cast<std::size_t>(t)];
        cell->GridAddress = at;
        tasks.push_back(cell->SetItemSortPosition(static_cast<float>(t) * 0.015f));
        ++t;
    };
    for (int i = 0; i < _rowCount; ++i) {
        if (i % 2 == 0) {
            for (int j = 0; j < _columnCount; ++j) {
                deneme(i, j);
            }
        } else {
            for (int j = _columnCount - 1; j >= 0; --j) {
                deneme(i, j);
            }
        }
    }
    // Every column stays bottom row first, as the fall needs.
    std::stable_sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) {
        return a->GridAddress.Magnitude() < b->GridAddress.Magnitude();
    });
    co_await engine::WhenAll(std::move(tasks));
    _sortUsedEventPublisher->Publish(SortUsedEvent{});
}

engine::Task<void> BoardController::HammerTap(std::shared_ptr<CellItemModel> model) {
    Feel(PlaySound::Hammer, HapticPreset::MediumImpact);
    if (!model->IsLock) {
        model->ClearModel();
    } else if (model->BlockerItemModel) {
        // A locked cell without a blocker (only a bad file makes one) is left as it is.
        co_await model->BlockerItemModel->TakeDamage(1);
    }
    engine::Detach(FallControl());
    _hammerUsedEventPublisher->Publish(HammerUsedEvent{});
}

engine::Task<void> BoardController::HammerTap(engine::Handle<BaseBlockerItem> model) {
    Feel(PlaySound::Hammer, HapticPreset::MediumImpact);
    if (BaseBlockerItem* view = model.Get()) {
        auto keep = view->shared_from_this();
        co_await view->TakeDamage(1);
    }
    engine::Detach(FallControl());
    _hammerUsedEventPublisher->Publish(HammerUsedEvent{});
    if (_gameModel->Tutorial() == 504) {
        _gameModel->SetTutorial(505);
    }
}

int BoardController::SwapTarget(int tappedKind) {
    std::vector<GoalFruitData> open = _goalFruitCounts();
    for (const auto& tally : _currentFruitMergeCounts()) {
        auto it = std::find_if(open.begin(), open.end(), [&tally](const GoalFruitData& g) {
            return g.FruitType == tally.FruitType;
        });
        if (it != open.end() && tally.FruitCount >= it->FruitCount) {
            open.erase(it);
        }
    }
    if (_goalFruitCounts().empty() || open.empty()) {
        std::vector<int> kinds = UseableTypes();
        auto it = std::find(kinds.begin(), kinds.end(), tappedKind);
        if (it != kinds.end()) {
            kinds.erase(it);
        }
        if (kinds.empty()) {
            return tappedKind;  // nothing else to draw: the kind stays
        }
        return kinds[static_cast<std::size_t>(_random->Int(0, static_cast<int>(kinds.size())))];
    }
    // What a goal still wants; a goal whose kind has no tally wants its whole count.
    auto deneme = [this](int kind) {
        int wanted = 0;
        for (const auto& g : _goalFruitCounts()) {
            if (g.FruitType == kind) {
                wanted = g.FruitCount;
                break;
            }
        }
        for (const auto& t : _currentFruitMergeCounts()) {
            if (t.FruitType == kind) {
                return wanted - t.FruitCount;
            }
        }
        return wanted;
    };
    std::stable_sort(open.begin(), open.end(),
                     [&deneme](const GoalFruitData& a, const GoalFruitData& b) {
                         return deneme(a.FruitType) < deneme(b.FruitType);
                     });
    std::reverse(open.begin(), open.end());
    if (open.size() >= 2 && open.front().FruitType == tappedKind) {
        return open[1].FruitType;
    }
    return open.front().FruitType;
}

engine::Task<void> BoardController::SwapFruitTap(std::shared_ptr<CellItemModel> cellItemModel) {
    Feel(PlaySound::Swap, HapticPreset::MediumImpact);
    if (_gameModel->Tutorial() == 804) {
        _gameModel->SetTutorial(805);
    }
    const int tapped = cellItemModel->CellType;
    const int target = SwapTarget(tapped);
    std::vector<engine::Task<void>> tasks;
    int k = 0;
    for (const auto& cell : Cells(_cellItemModels())) {
        if (cell->CellType == tapped) {
            tasks.push_back(cell->SetItemTypeSwap(target, static_cast<float>(k) * 0.015f));
            ++k;
        }
    }
    co_await engine::WhenAll(std::move(tasks));
    _swapFruitUsedEventPublisher->Publish(SwapFruitUsedEvent{});
}

// --- level end -----------------------------------------------------------------------------

void BoardController::LevelEndControl() {
    if (IsLevelRunning() && _goalCompletion->IsGoalCompleted()) {
        _closeFailRestartEventPublisher->Publish(CloseFailRestartEvent{});
        OnLevelCompleted.Invoke();
        return;
    }
    if (_gameModel->MoveCount() <= 0) {
        OnNoMoveCount.Invoke();
        return;
    }
    const Cells cells = _cellItemModels();
    for (const auto& cell : cells) {
        if (cell->IsEmpty && !cell->Item) {
            return;  // the board waits for a fall or a refill
        }
    }
    for (const auto& cell : cells) {
        if (!cell->IsLock && cell->CellValue < maxLevel && IsMatchableCell(cell)) {
            _closeFailRestartEventPublisher->Publish(CloseFailRestartEvent{});
            return;
        }
    }
    OnNoMerge.Invoke();
}

bool BoardController::IsMatchableCell(const std::shared_ptr<CellItemModel>& model) {
    Cells list;
    GetLevelEndGroup(model, list);
    return static_cast<int>(list.size()) >= mergeValue;
}

void BoardController::GetLevelEndGroup(const std::shared_ptr<CellItemModel>& model, Cells& list) {
    if (!Contains(list, model)) {
        list.push_back(model);
    }
    Cells batch;
    for (const auto& n : GetNeighbours(*model)) {
        if (n->Item && !n->IsLock && IsSameValue(*n, *model) && !Contains(list, n)) {
            list.push_back(n);
            batch.push_back(n);
        }
    }
    for (const auto& n : batch) {
        GetGroup(n, list);
    }
}

void BoardController::GetMaxLevelGroups() {
    std::vector<MaxLevelListEvent::Group> groups;
    for (const auto& cell : _cellItemModels()) {
        if (cell->CellValue != maxLevel || cell->BlockerItemModel) {
            continue;
        }
        auto it = std::find_if(groups.begin(), groups.end(),
                               [&cell](const auto& g) { return g.second == cell->CellType; });
        if (it == groups.end()) {
            groups.push_back({{cell}, cell->CellType});
        } else {
            it->first.push_back(cell);
        }
    }
    _maxLevelMergeEventPublisher->Publish(MaxLevelListEvent(std::move(groups)));
}

}  // namespace game
