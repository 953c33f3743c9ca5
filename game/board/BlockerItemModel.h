#pragma once

#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Multicast.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Ease.h"
#include "framework/pool/ISpawnItemModel.h"

namespace game {

class BaseBlockerItem;
class CellItemModel;
class ParticleContainer;

// One blocker: its view, its hit points, its kind and the cells it covers. Hits running at once
// are counted; only the last to end frees the busy flags of the cells it lists then.
class BlockerItemModel : public qv::drux::framework::spawner::ISpawnItemModel,
                         public std::enable_shared_from_this<BlockerItemModel> {
  public:
    using Cells = std::vector<std::shared_ptr<CellItemModel>>;

    engine::Handle<BaseBlockerItem> Item;
    int Health = 0;
    int BlockerType = 0;
    Cells CellItemModels;
    // Raised once the blocker is destroyed, with the model and its live cell list.
    engine::Multicast<BlockerItemModel&, Cells&> OnBlockerDestroyed;
    game::ParticleContainer* ParticleContainer = nullptr;

    // Binds the view, takes its hit points, places it over the cells and locks them.
    void RegisterItem(BaseBlockerItem& baseBlockerItem);
    // One hit; completes at once when no hit point is left.
    engine::Task<void> TakeDamage(int damage);
    // Moves the view over the cells it covers now (0.15 s).
    engine::Task<void> SetItemPosition(engine::Ease ease);
    void SetItemStartPosition();
    // The mean (row, column) of the covered cells.
    engine::Vector2 GetPos() const;
    void SetIsRuning(bool IsRunnig);
    void BlockerDestroyed(BaseBlockerItem& obj);

    // A hit's animation starts or ends: every covered cell is busy while any runs.
    void BeginHit();
    void EndHit();
    int RunningHits() const { return runningHits_; }

  private:
    engine::Vector3 ViewPosition() const;

    int runningHits_ = 0;
};

}  // namespace game
