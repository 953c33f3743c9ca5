/*
 * Binds the shared spawn pool to BoxH2BlockerItem views and their BlockerItemModel; the
 * constructors are inherited and no behaviour is added here.
 */
#pragma once

#include "engine/scene/GameObject.h"
#include "framework/pool/BaseSpawnPool.h"
#include "game/board/BlockerItemModel.h"
#include "game/board/BoxH2BlockerItem.h"

namespace game {

class BoxH2BlockerPooling
    : public qv::drux::framework::spawner::BaseSpawnPool<engine::GameObject, BlockerItemModel,
                                                         BoxH2BlockerItem> {
  public:
    using BaseSpawnPool::BaseSpawnPool;
};

}  // namespace game
