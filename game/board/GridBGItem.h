#pragma once

#include <memory>

#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "framework/pool/ISpawnItem.h"

namespace game {

class GridBGItemModel;

// The pooled view of a background tile.
class GridBGItem : public engine::Component,
                   public qv::drux::framework::spawner::ISpawnItem<GridBGItemModel> {
  public:
    std::shared_ptr<GridBGItemModel> ItemModel() const override { return _itemModel; }
    void SetItemModel(std::shared_ptr<GridBGItemModel> model) override { _itemModel = model; }
    void SetActive(bool isActive) override;
    // Binds view and model both ways and places the tile.
    void ReInitialize(std::shared_ptr<GridBGItemModel> itemModel) override;
    void Dispose() override {}
    void SetCreatePosition(engine::Vector3 position);

  private:
    std::shared_ptr<GridBGItemModel> _itemModel;
};

}  // namespace game
