#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

// Lays out the active children of its object in a column, top to bottom in hierarchy order,
// `Spacing` apart, the column centred on the object. A child is as tall as the graphic on it
// (its size, not its scale), or `ChildHeight` without one. Only the children's local y changes.
// It lays out in every update, and at once on Layout().
class VerticalLayoutGroup : public LayoutGroup {
  public:
    VerticalLayoutGroup() : LayoutGroup(Axis::Column) {}

    float ChildHeight() const { return childExtent_; }
    void SetChildHeight(float height) { childExtent_ = height; }
};

}  // namespace engine::ui
