#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

// Lays out the active children of its object in a row, left to right in hierarchy order,
// `Spacing` apart, the row centred on the object. A child is as wide as the graphic on it (its
// size, not its scale, so a pulsing child moves no other), or `ChildWidth` without one. Only the
// children's local x changes. It lays out in every update, and at once on Layout().
class HorizontalLayoutGroup : public LayoutGroup {
  public:
    HorizontalLayoutGroup() : LayoutGroup(Axis::Row) {}

    float ChildWidth() const { return childExtent_; }
    void SetChildWidth(float width) { childExtent_ = width; }
};

}  // namespace engine::ui
