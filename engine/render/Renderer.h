#pragma once

#include "engine/render/Painter.h"
#include "engine/scene/Component.h"

namespace engine {

// A component drawn in the world pass, through the main camera: sprites, world texts and
// particles. The pass draws lower sorting orders first, then, among equal orders, the farther
// (larger depth) first, then in scene order.
class Renderer : public Component {
  public:
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // The object's world z unless a kind of renderer knows better.
    virtual float Depth() const;
    // Draws with the painter placed in the space of this object.
    virtual void Draw(Painter& painter) const = 0;

  private:
    int sortingOrder_ = 0;
};

}  // namespace engine
