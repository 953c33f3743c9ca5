/*
 * Binds the shared spawn pool to BoxH1BlockerItem views and their BlockerItemModel; the
 * constructors are inherited and no behaviour is added here.
 */
#pragma once

#include "engine/scene/GameObject.h"
#include "framework/pool/BaseSpawnPool.h"
#include "game/board/BlockerItemModel.h"
#include "game/board/BoxH1BlockerItem.h"

namespace game {

class BoxH1BlockerPooling
    : public qv::drux::framework::spawner::BaseSpawnPool<engine::GameObject, BlockerItemModel,
                                                         BoxH1BlockerItem> {
  public:
    using BaseSpawnPool::BaseSpawnPool;
};

}  // namespace game
