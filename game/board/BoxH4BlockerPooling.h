/*
 * Binds the shared spawn pool to BoxH4BlockerItem views and their BlockerItemModel; the
 * constructors are inherited and no behaviour is added here.
 */
#pragma once

#include "engine/scene/GameObject.h"
#include "framework/pool/BaseSpawnPool.h"
#include "game/board/BlockerItemModel.h"
#include "game/board/BoxH4BlockerItem.h"

namespace game {

class BoxH4BlockerPooling
    : public qv::drux::framework::spawner::BaseSpawnPool<engine::GameObject, BlockerItemModel,
                                                         BoxH4BlockerItem> {
  public:
    using BaseSpawnPool::BaseSpawnPool;
};

}  // namespace game
