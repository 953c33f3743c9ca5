/*
 * Turns a tile's grid address into a local position and passes it to the view, if one is still
 * alive.
 */
#include "game/board/GridBGItemModel.h"

#include "game/board/GridBGItem.h"

namespace game {

namespace {
constexpr float kTileDepth = 0.2f;
}

void GridBGItemModel::SetCreatePosition() {
    if (GridBGItem* view = Item.Get()) {
        // Row and column swap places: address (2, 5) gives x 5, y 2.
        view->SetCreatePosition({GridAddress.y, GridAddress.x, kTileDepth});
    }
}

}  // namespace game
