/*
 * Binds the shared spawn pool to BoxH3BlockerItem views and their BlockerItemModel; the
 * constructors are inherited and no behaviour is added here.
 */
#pragma once

#include "engine/scene/GameObject.h"
#include "framework/pool/BaseSpawnPool.h"
#include "game/board/BlockerItemModel.h"
#include "game/board/BoxH3BlockerItem.h"

namespace game {

class BoxH3BlockerPooling
    : public qv::drux::framework::spawner::BaseSpawnPool<engine::GameObject, BlockerItemModel,
                                                         BoxH3BlockerItem> {
  public:
    using BaseSpawnPool::BaseSpawnPool;
};

}  // namespace game
