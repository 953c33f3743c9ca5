/*
 * Carries out a tap on a cell. For a fruit, Select gathers the connected equals, spends a move,
 * hits adjacent blockers, sends the views to the tapped cell and combines the grades into fewer,
 * higher ones. The tapped cell takes the best result or a power-up, the nearest members take what
 * is left, and the rest are cleared. A power-up is used instead. Both paths end by starting the
 * controller's fall, which relies on the IsRunnig flags set here to know when cells are free.
 */
#include "game/board/BoardMerge.h"

#include <algorithm>

#include "engine/async/Scheduler.h"
#include "engine/async/WhenAll.h"
#include "engine/core/Logger.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "game/board/BlockerItemModel.h"
#include "game/board/BoardController.h"
#include "game/board/BoardCreator.h"
#include "game/board/CellItem.h"
#include "game/board/ParticleContainer.h"
#include "game/state/GameEnums.h"
#include "game/state/GameModel.h"

namespace game {

namespace {

constexpr float kResultDelay = 0.25f;
constexpr float kMoverTime = 0.35f;
constexpr int kBlender = static_cast<int>(PowerUpType::Blender);
constexpr int kTnt = static_cast<int>(PowerUpType::TNT);

bool Contains(const BoardMerge::Cells& list, const std::shared_ptr<CellItemModel>& cell) {
    return std::find(list.begin(), list.end(), cell) != list.end();
}

}  // namespace

BoardMerge::BoardMerge(BoardController& board, BoardCreator& boardCreator, GameModel& gameModel,
                       ParticleContainer& particles, engine::Scheduler& scheduler,
                       engine::TweenManager& tweens, engine::Camera& camera,
                       engine::IPublisher<FeelingEvent>& feelings)
    : _board(board),
      _boardCreator(boardCreator),
      _gameModel(gameModel),
      _particleContainer(particles),
      _scheduler(scheduler),
      _tweens(tweens),
      _camera(camera),
      _feelingEventPublisher(feelings) {}

// Looks at the four direct neighbours, without diagonals. Cells past the edge are left out, so a
// corner cell yields two. The fixed order also shapes the order of GetGroup's list.
BoardMerge::Cells BoardMerge::GetNeighbours(const CellItemModel& model) {
    const float r = model.GridAddress.x;
    const float c = model.GridAddress.y;
    Cells out;
    for (const engine::Vector2 at : {engine::Vector2{r + 1, c}, engine::Vector2{r, c + 1},
                                     engine::Vector2{r - 1, c}, engine::Vector2{r, c - 1}}) {
        if (auto cell = _boardCreator.CellAt(at.x, at.y)) {
            out.push_back(std::move(cell));
        }
    }
    return out;
}

// Rejects top-grade fruits, power-ups and cells already taking part in a merge, so one fruit can't
// join two merges.
bool BoardMerge::IsUsableModel(const CellItemModel& model) const {
    return !model.IsEmpty && model.CellValue > 0 && model.CellValue < _board.maxLevel &&
           model.CellType <= 100 && !model.IsLock && model.Item && !model.IsRunnig;
}

bool BoardMerge::IsSameValue(const CellItemModel& obj1, const CellItemModel& obj2) {
    return obj1.CellType == obj2.CellType && obj1.CellValue == obj2.CellValue;
}

// Flood fill over equal cells. The starting cell is added untested, so Select can flag it busy
// first and still count it, and it comes first in an empty list. Cells are listed before the
// recursion reaches them, which is what ends it.
void BoardMerge::GetGroup(const std::shared_ptr<CellItemModel>& model, Cells& list) {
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

engine::Task<void> BoardMerge::Select(std::shared_ptr<CellItemModel> model) {
    if (IsUsableModel(*model)) {
        if (_gameModel.MoveCount() < 1) {
            _board.OnNoMoveCount.Invoke();
            co_return;
        }
        // Set before the first wait, so a second tap on this cell is ignored and no fall moves it
        // during the merge.
        model->IsRunnig = true;
        Cells group;
        GetGroup(model, group);
        if (static_cast<int>(group.size()) < _board.mergeValue) {
            model->IsRunnig = false;
            CantMerge();
            co_return;
        }
        // Moves are spent only while Tutorial() is -1.
        if (_gameModel.Tutorial() == -1 && _gameModel.MoveCount() >= 1) {
            _gameModel.SetMoveCount(_gameModel.MoveCount() - 1);
        }
        UnlockNeighbours(group, model);
        for (const auto& cell : group) {
            const auto kind = static_cast<std::size_t>(cell->CellType);
            if (cell->CellType >= 0 && kind < _particleContainer.MergeParticleList.size()) {
                _particleContainer.PlayParticle(cell->GetPosition(),
                                                _particleContainer.MergeParticleList[kind]);
            }
            if (CellItem* view = cell->Item.Get()) {
                view->CloseTutorial();
            }
        }
        // The first entry is the tapped cell itself, as GetGroup started from an empty list.
        Cells members(group.begin() + 1, group.end());
        engine::Detach(GetSelectMoveTasks(model, members));

        std::vector<int> values{model->CellValue};
        for (const auto& m : members) {
            values.push_back(m->CellValue);
        }
        UnifiedCellValues(values);
        std::sort(values.begin(), values.end());
        std::reverse(values.begin(), values.end());
        // Below maxLevel equal grades have been combined, so repeats can remain only at maxLevel.
        // If that were 3, twelve grade 1 fruits would become three of grade 3 and earn a TNT.
        const auto top = std::count_if(values.begin(), values.end(), [](int v) { return v > 2; });

        std::vector<engine::Task<void>> results;
        // Five must be tested before three, since it satisfies both. A power-up uses up none of
        // the values, so they all go to the members.
        if (top >= 5) {
            results.push_back(model->Upgrade(kBlender, 1));
        } else if (top >= 3) {
            results.push_back(model->Upgrade(kTnt, 1));
        } else {
            // The highest grade stays on the tapped cell and leaves the list, so it isn't handed
            // out twice.
            results.push_back(model->Upgrade(model->CellType, values.front()));
            values.erase(values.begin());
        }

        co_await _scheduler.Delay(kResultDelay);

        // Values are in descending order and members come nearest first, so higher grades land
        // closer to the tapped cell. DistanceSort returns no more cells than there are values,
        // which keeps values[i] in range.
        const Cells chosen = DistanceSort(*model, static_cast<int>(values.size()), members);
        for (std::size_t i = 0; i < chosen.size(); ++i) {
            const auto& m = chosen[i];
            // What stays in members gets no result and is cleared below.
            std::erase(members, m);
            results.push_back(m->UpgradeChild(model->GetPosition(), m->CellType, values[i]));
            m->IsRunnig = false;
        }
        co_await engine::WhenAll(std::move(results));
        for (const auto& m : members) {
            m->ClearModel();
        }
        // Must be cleared for the fall to go ahead, as NoCellBusy waits on this flag.
        model->IsRunnig = false;
        _board.GetMaxLevelGroups();
        engine::Detach(_board.FallControl());
    } else if (model->CellType > 100) {
        if (CellItem* view = model->Item.Get()) {
            view->scene().logger().Log("Use Power Up");
        }
        // Awaited so that the fall starts from the board the power-up leaves behind.
        co_await _board.UsePowerUp(model);
        engine::Detach(_board.FallControl());
    }
}

void BoardMerge::GetLockNeighbours(const CellItemModel& model, Cells& list) {
    for (const auto& n : GetNeighbours(model)) {
        if (n->IsLock && !Contains(list, n)) {
            list.push_back(n);
        }
    }
}

void BoardMerge::UnlockNeighbours(const Cells& mergeList,
                                  const std::shared_ptr<CellItemModel>& mainModel) {
    Cells locked;
    GetLockNeighbours(*mainModel, locked);
    for (const auto& cell : mergeList) {
        GetLockNeighbours(*cell, locked);
    }
    // Each blocker takes one hit per merge, however many of its cells touch the group. They are
    // collected before any damage, because a destroyed blocker frees its cells.
    std::vector<std::shared_ptr<BlockerItemModel>> blockers;
    for (const auto& cell : locked) {
        // A locked cell without a blocker (only a bad file makes one) takes no hit.
        if (cell->BlockerItemModel &&
            std::find(blockers.begin(), blockers.end(), cell->BlockerItemModel) == blockers.end()) {
            blockers.push_back(cell->BlockerItemModel);
        }
    }
    for (const auto& blocker : blockers) {
        _feelingEventPublisher.Publish(
            FeelingEvent{PlaySound::Blocker, HapticPreset::MediumImpact});
        engine::Detach(blocker->TakeDamage(1));
    }
}

// Runs detached, so it takes its arguments by value: Select goes on to erase from its own member
// list in the meantime.
engine::Task<void> BoardMerge::GetSelectMoveTasks(std::shared_ptr<CellItemModel> model,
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
    _feelingEventPublisher.Publish(FeelingEvent{PlaySound::Merge, HapticPreset::SoftImpact});
}

engine::Task<void> BoardMerge::SelectMover(engine::Handle<CellItem> cellItem,
                                           engine::Vector3 position) {
    CellItem* view = cellItem.Get();
    // A cell without a view finishes at once and doesn't hold up the others.
    if (view == nullptr) {
        co_return;
    }
    co_await _tweens.Move(view->gameObject(), position, kMoverTime)->SetEase(engine::Ease::InBack);
}

// Distances are cut to whole numbers, so a diagonal cell at 1.41 ties with a direct neighbour at
// 1. The stable sort leaves ties in group order.
BoardMerge::Cells BoardMerge::DistanceSort(const CellItemModel& mainModel, int count,
                                           const Cells& list) {
    std::vector<std::pair<int, std::shared_ptr<CellItemModel>>> keyed;
    for (const auto& m : list) {
        keyed.emplace_back(
            static_cast<int>(engine::Vector2::Distance(m->GridAddress, mainModel.GridAddress)), m);
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    Cells out;
    for (int i = 0; i < count && i < static_cast<int>(keyed.size()); ++i) {
        out.push_back(keyed[static_cast<std::size_t>(i)].second);
    }
    return out;
}

void BoardMerge::CantMerge() {
    engine::GameObject& cam = _camera.gameObject();
    auto shake = _tweens.ShakePosition(cam, 0.1f, 0.2f, 10, 90.0f, false, true);
    // The callback uses this object, so it must outlive the shake.
    shake->OnComplete +=
        engine::Delegate<>::Keyed(this, [this] { _gameModel.SetCameraPosition(); });
    _feelingEventPublisher.Publish(FeelingEvent{PlaySound::CantMerge, HapticPreset::MediumImpact});
}

// Merges equal pairs into one of the next grade until none below maxLevel remain. Five 1s become
// 2,1,1,1, then 2,2,1, then 3,1.
void BoardMerge::UnifiedCellValues(std::vector<int>& values) const {
    std::size_t i = 0;
    while (i < values.size()) {
        const int v = values[i];
        std::vector<std::size_t> same;
        for (std::size_t j = 0; j < values.size(); ++j) {
            if (values[j] == v) {
                same.push_back(j);
            }
        }
        if (same.size() >= 2 && v < _board.maxLevel) {
            values[same[0]] += 1;
            values.erase(values.begin() + static_cast<std::ptrdiff_t>(same[1]));
            // Starts over because the raised value may now match an earlier one. Each merge
            // shortens the list, so this ends.
            i = 0;
        } else {
            ++i;
        }
    }
}

}  // namespace game
