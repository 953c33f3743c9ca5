/*
 * Pools CellItem views under GameObject for CellItemModel models; all behaviour comes from
 * BaseSpawnPool, whose constructors are inherited so the pool is built the same way.
 */
#pragma once

#include "engine/scene/GameObject.h"
#include "framework/pool/BaseSpawnPool.h"
#include "game/board/CellItem.h"
#include "game/board/CellItemModel.h"

namespace game {

class CellItemPooling
    : public qv::drux::framework::spawner::BaseSpawnPool<engine::GameObject, CellItemModel,
                                                         CellItem> {
  public:
    using BaseSpawnPool::BaseSpawnPool;
};

}  // namespace game
