/*
 * Names the pool that pairs basket models with basket views, taking the base pool's constructors
 * and behaviour unchanged.
 */
#pragma once

#include "engine/scene/GameObject.h"
#include "framework/pool/BaseSpawnPool.h"
#include "game/board/BasketItem.h"
#include "game/board/BasketItemModel.h"

namespace game {

class BasketItemPooling
    : public qv::drux::framework::spawner::BaseSpawnPool<engine::GameObject, BasketItemModel,
                                                         BasketItem> {
  public:
    using BaseSpawnPool::BaseSpawnPool;
};

}  // namespace game
