/*
 * Pools GridBGItem views for GridBGItemModel models; it adds no behaviour to BaseSpawnPool and
 * takes over its constructors as they are.
 */
#pragma once

#include "engine/scene/GameObject.h"
#include "framework/pool/BaseSpawnPool.h"
#include "game/board/GridBGItem.h"
#include "game/board/GridBGItemModel.h"

namespace game {

class GrideBGItemPooling
    : public qv::drux::framework::spawner::BaseSpawnPool<engine::GameObject, GridBGItemModel,
                                                         GridBGItem> {
  public:
    using BaseSpawnPool::BaseSpawnPool;
};

}  // namespace game
