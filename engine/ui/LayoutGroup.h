#pragma once

#include "engine/scene/Component.h"

namespace engine::ui {

// Lays out the active children of its object in a line along one axis, in hierarchy order,
// `Spacing` apart, the line centred on the object. A child takes the extent of the graphic on
// it along the axis (its size, not its scale, so a pulsing child moves no other), or the
// group's child extent without one. Only the children's local coordinate on that axis changes.
// It lays out in every update, and at once on Layout() and when it is enabled.
class LayoutGroup : public Component {
  public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }

    void Layout();

  protected:
    // A row runs left to right, a column top to bottom.
    enum class Axis { Row, Column };
    explicit LayoutGroup(Axis axis) : axis_(axis) {}

    void Awake() override { RequestUpdates(); }
    void OnEnable() override { Layout(); }
    void Update(float) override { Layout(); }

    float childExtent_ = 0.0f;

  private:
    Axis axis_;
    float spacing_ = 0.0f;
};

}  // namespace engine::ui
