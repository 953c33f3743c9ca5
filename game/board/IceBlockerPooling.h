/*
 * Pools IceBlockerItem views for the shared BlockerItemModel; spawning and reuse are left to
 * BaseSpawnPool, and only the view type is chosen here.
 */
#pragma once

#include "engine/scene/GameObject.h"
#include "framework/pool/BaseSpawnPool.h"
#include "game/board/BlockerItemModel.h"
#include "game/board/IceBlockerItem.h"

namespace game {

class IceBlockerPooling
    : public qv::drux::framework::spawner::BaseSpawnPool<engine::GameObject, BlockerItemModel,
                                                         IceBlockerItem> {
  public:
    using BaseSpawnPool::BaseSpawnPool;
};

}  // namespace game
