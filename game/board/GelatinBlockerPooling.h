/*
 * Pools GelatinBlockerItem views for the shared BlockerItemModel; the view type alone sets it
 * apart from the other blocker pools, and BaseSpawnPool does the work.
 */
#pragma once

#include "engine/scene/GameObject.h"
#include "framework/pool/BaseSpawnPool.h"
#include "game/board/BlockerItemModel.h"
#include "game/board/GelatinBlockerItem.h"

namespace game {

class GelatinBlockerPooling
    : public qv::drux::framework::spawner::BaseSpawnPool<engine::GameObject, BlockerItemModel,
                                                         GelatinBlockerItem> {
  public:
    using BaseSpawnPool::BaseSpawnPool;
};

}  // namespace game
