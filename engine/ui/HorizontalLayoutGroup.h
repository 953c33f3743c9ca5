#pragma once

#include "engine/scene/Component.h"

namespace engine::ui {

// Lays out the active children of its object in a row, left to right in hierarchy order,
// `Spacing` apart, the row centred on the object. A child is as wide as the graphic on it (its
// size, not its scale, so a pulsing child moves no other), or `ChildWidth` without one. Only the
// children's local x changes. It lays out in every update, and at once on Layout().
class HorizontalLayoutGroup : public Component {
  public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }
    float ChildWidth() const { return childWidth_; }
    void SetChildWidth(float width) { childWidth_ = width; }

    void Layout();

  protected:
    void Awake() override { RequestUpdates(); }
    void OnEnable() override { Layout(); }
    void Update(float) override { Layout(); }

  private:
    float spacing_ = 0.0f;
    float childWidth_ = 0.0f;
};

}  // namespace engine::ui
