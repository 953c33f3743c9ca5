#pragma once

#include "engine/core/Vector3.h"
#include "engine/scene/Handle.h"
#include "framework/pool/ISpawnItemModel.h"

namespace game {

class GridBGItem;

// One background tile, under its cell and 0.2 behind the items.
class GridBGItemModel : public qv::drux::framework::spawner::ISpawnItemModel {
  public:
    engine::Vector2 GridAddress;  // (row, column)
    engine::Handle<GridBGItem> Item;

    // Places the view at (column, row, 0.2).
    void SetCreatePosition();
};

}  // namespace game
