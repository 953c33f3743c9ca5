#pragma once

#include "engine/render/DrawGroup.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

enum class RenderMode {
    // Drawn over the world; one canvas unit is one logical pixel and a graphic's world
    // position is its position on the screen (origin bottom left, y up).
    ScreenSpace,
    // Drawn in the world pass through the camera; the hierarchy's transforms take the
    // graphics into world units.
    WorldSpace,
};

// The root of a set of UI graphics: the graphics on its object and below it are drawn with it,
// in hierarchy order (later siblings on top). Screen-space canvases are drawn after the world,
// lower sorting orders first; a world-space canvas is sorted with the world's renderers by its
// sorting order and its object's depth. A canvas below another belongs to that one, unless it
// overrides sorting: then it is drawn as a canvas of its own, in the render mode of the top one.
// A disabled canvas hides every graphic it holds, those of canvases below it too.
class Canvas : public DrawGroup {
  public:
    RenderMode GetRenderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode) { renderMode_ = mode; }

    int SortingOrder() const override { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    bool OverrideSorting() const override { return overrideSorting_; }
    void SetOverrideSorting(bool on) { overrideSorting_ = on; }

    // Its own render mode is world space (the renderer asks only top canvases).
    bool InWorld() const override { return renderMode_ == RenderMode::WorldSpace; }

    // The canvas that graphics on `obj` belong to: the nearest canvas on it or above it;
    // nullptr without one.
    static Canvas* Of(const GameObject& obj);
    // The nearest canvas above this one, or nullptr for a top canvas.
    Canvas* ParentCanvas() const;
    // Enabled on an active object, and so is every canvas above it.
    bool IsShown() const;
    // Drawn on its own: a top canvas, or one that overrides sorting.
    bool DrawsOnItsOwn() const { return overrideSorting_ || ParentCanvas() == nullptr; }
    // The render mode of the top canvas above it (or its own, at the top).
    RenderMode EffectiveRenderMode() const;

  private:
    RenderMode renderMode_ = RenderMode::ScreenSpace;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
};

}  // namespace engine::ui
