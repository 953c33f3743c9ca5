#pragma once

#include "engine/render/Material.h"
#include "engine/render/Painter.h"
#include "engine/scene/Component.h"

namespace engine {

// A component drawn in the world pass, through the main camera: sprites, world texts and
// particles. The pass draws lower sorting orders first, then, among equal orders, the farther
// (larger depth) first, then in scene order. Everything it draws is tinted by its material's
// colour.
class Renderer : public Component {
  public:
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    Material& GetMaterial() { return material_; }
    const Material& GetMaterial() const { return material_; }

    // The object's world z unless a kind of renderer knows better.
    virtual float Depth() const;
    // Draws with the painter placed in the space of this object.
    virtual void Draw(Painter& painter) const = 0;

  private:
    int sortingOrder_ = 0;
    Material material_;
};

}  // namespace engine
