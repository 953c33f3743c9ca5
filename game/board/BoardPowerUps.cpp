/*
 * Fires a cell's power-up and spreads its hits over the cells around it. UsePowerUp picks the
 * effect from the cell type, the effect gathers its targets, and Blast decides what a hit does to
 * each. A power-up that is hit goes back through UsePowerUp as a detached task, so the first
 * effect does not wait for the chain it sets off. IsRunnig on the models ties these tasks
 * together: a cell so marked takes no hit.
 */
#include "game/board/BoardPowerUps.h"

#include <algorithm>

#include "engine/async/Scheduler.h"
#include "engine/async/WhenAll.h"
#include "game/board/BlockerItemModel.h"
#include "game/board/BoardController.h"
#include "game/board/BoardCreator.h"
#include "game/board/CellItemModel.h"
#include "game/board/ParticleContainer.h"
#include "game/state/GameEnums.h"

namespace game {

namespace {

// Used twice, for the blender animation and for the wait after each ring, so changing it alters
// both.
constexpr float kBlenderRing = 0.1f;
constexpr int kBlender = static_cast<int>(PowerUpType::Blender);
constexpr int kTnt = static_cast<int>(PowerUpType::TNT);

}  // namespace

BoardPowerUps::BoardPowerUps(BoardController& board, BoardCreator& boardCreator,
                             ParticleContainer& particles, engine::Scheduler& scheduler,
                             engine::IPublisher<FeelingEvent>& feelings)
    : _board(board),
      _boardCreator(boardCreator),
      _particleContainer(particles),
      _scheduler(scheduler),
      _feelingEventPublisher(feelings) {}

engine::Task<void> BoardPowerUps::UsePowerUp(std::shared_ptr<CellItemModel> model) {
    if (model->CellType == kTnt) {
        co_await TNT(model);
    } else if (model->CellType == kBlender) {
        co_await Blender(model);
    }
}

// The lock is tested first, so on a locked cell the hit goes to the blocker whatever the cell type
// is. Fruit at maxLevel matches no branch and stays.
void BoardPowerUps::Blast(const std::shared_ptr<CellItemModel>& target) {
    if (target->IsLock && !target->IsRunnig) {
        // A locked cell without a blocker (only a bad file makes one) is left alone.
        if (target->BlockerItemModel) {
            engine::Detach(target->BlockerItemModel->TakeDamage(1));
        }
    } else if (target->CellType > 100 && !target->IsRunnig) {
        engine::Detach(UsePowerUp(target));
    } else if (!target->IsLock && !target->IsRunnig && target->CellValue < _board.maxLevel) {
        target->ClearModel();
    }
}

BoardPowerUps::Cells BoardPowerUps::GetTNTNeighbours(const CellItemModel& model) {
    const float r = model.GridAddress.x;
    const float c = model.GridAddress.y;
    Cells out;
    for (const engine::Vector2 at :
         {engine::Vector2{r + 1, c}, engine::Vector2{r, c + 1}, engine::Vector2{r - 1, c},
          engine::Vector2{r, c - 1}, engine::Vector2{r + 1, c + 1}, engine::Vector2{r + 1, c - 1},
          engine::Vector2{r - 1, c + 1}, engine::Vector2{r - 1, c - 1}}) {
        // Addresses without a cell are dropped: on a board starting at (0, 0), the corner keeps
        // only (1, 0), (0, 1) and (1, 1).
        if (auto cell = _boardCreator.CellAt(at.x, at.y)) {
            out.push_back(std::move(cell));
        }
    }
    return out;
}

engine::Task<void> BoardPowerUps::TNT(std::shared_ptr<CellItemModel> model) {
    _feelingEventPublisher.Publish(FeelingEvent{PlaySound::TNT, HapticPreset::Warning});
    // Set before the loop, so a neighbouring TNT fired from it finds this cell busy; without the
    // mark the two could keep firing each other.
    model->IsRunnig = true;
    for (const auto& n : GetTNTNeighbours(*model)) {
        Blast(n);
    }
    _particleContainer.PlayParticle(model->GetPosition(), _particleContainer.BombParticle);
    model->ClearModel();
    co_return;
}

engine::Task<void> BoardPowerUps::Blender(std::shared_ptr<CellItemModel> model) {
    model->IsRunnig = true;
    _particleContainer.PlayBlenderAnimation(model->GetPosition(), kBlenderRing);
    model->ClearModel();
    // ClearModel has just reset the flag, so it is set again to keep the emptied cell busy until
    // the last ring is done.
    model->IsRunnig = true;

    const int maxLevel = _board.maxLevel;
    auto isUsable = [maxLevel](const CellItemModel& c) {
        if (c.IsLock) {
            return !c.IsRunnig;
        }
        return !c.IsEmpty && c.CellValue > 0 && c.CellValue < maxLevel && c.Item && !c.IsRunnig;
    };
    std::vector<std::pair<int, Cells>> rings;
    for (const auto& cell : _board._cellItemModels()) {
        const bool inLine = cell->GridAddress.x == model->GridAddress.x ||
                            cell->GridAddress.y == model->GridAddress.y;
        if (cell == model || !inLine || !isUsable(*cell)) {
            continue;
        }
        // Cells in line differ in one coordinate only, so the distance is a whole step count: from
        // (2, 3) to (2, 6) it is ring 3.
        const int ring =
            static_cast<int>(engine::Vector2::Distance(cell->GridAddress, model->GridAddress));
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
    // The targets were chosen before the first wait; Blast checks them again, since a chain may
    // have changed them by then.
    for (const auto& [distance, cells] : rings) {
        std::vector<engine::Task<void>> tasks;
        for (const auto& cell : cells) {
            tasks.push_back(BlenderTask(cell, kBlenderRing));
            _feelingEventPublisher.Publish(
                FeelingEvent{PlaySound::Blender, HapticPreset::MediumImpact});
        }
        // The ring's tasks wait side by side, so four cells take about 0.1 s together, not 0.4 s.
        co_await engine::WhenAll(std::move(tasks));
    }
    model->IsRunnig = false;
}

engine::Task<void> BoardPowerUps::BlenderTask(std::shared_ptr<CellItemModel> val, float waitTime) {
    Blast(val);
    co_await _scheduler.Delay(waitTime);
}

}  // namespace game
