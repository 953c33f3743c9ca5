/*
 * Pools ChainBlockerItem views for the BlockerItemModel that all blocker kinds here share;
 * behaviour and constructors come from BaseSpawnPool unchanged.
 */
#pragma once

#include "engine/scene/GameObject.h"
#include "framework/pool/BaseSpawnPool.h"
#include "game/board/BlockerItemModel.h"
#include "game/board/ChainBlockerItem.h"

namespace game {

class ChainBlockerPooling
    : public qv::drux::framework::spawner::BaseSpawnPool<engine::GameObject, BlockerItemModel,
                                                         ChainBlockerItem> {
  public:
    using BaseSpawnPool::BaseSpawnPool;
};

}  // namespace game
