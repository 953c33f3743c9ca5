/*
 * Ties a pooled background tile to its model; the model works out the position and calls back into
 * the view to apply it.
 */
#include "game/board/GridBGItem.h"

#include "engine/scene/GameObject.h"
#include "game/board/GridBGItemModel.h"

namespace game {

void GridBGItem::SetActive(bool isActive) {
    gameObject().SetActive(isActive);
}

void GridBGItem::ReInitialize(std::shared_ptr<GridBGItemModel> itemModel) {
    _itemModel = itemModel;
    if (itemModel) {
        // The handle must be set first: the model places the tile through it and does nothing
        // while it is empty.
        itemModel->Item = engine::Handle<GridBGItem>(this);
        itemModel->SetCreatePosition();
    }
}

void GridBGItem::SetCreatePosition(engine::Vector3 position) {
    gameObject().SetLocalPosition(position);
}

}  // namespace game
