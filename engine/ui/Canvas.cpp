/*
 * Answers by walking up the parents on each call; no link to another canvas is stored that moving
 * an object could make stale.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/GameObject.h"

namespace engine::ui {

Canvas* Canvas::Of(const GameObject& obj) {
    for (const GameObject* o = &obj; o != nullptr; o = o->Parent()) {
        if (Canvas* c = o->GetComponent<Canvas>()) {
            return c;
        }
    }
    return nullptr;
}

Canvas* Canvas::ParentCanvas() const {
    const GameObject* parent = gameObject().Parent();
    // Starts at the parent because Of would find this very canvas first, and IsShown would then
    // recurse without end.
    return parent != nullptr ? Of(*parent) : nullptr;
}

bool Canvas::IsShown() const {
    if (!IsActiveAndEnabled()) {
        return false;
    }
    const Canvas* up = ParentCanvas();
    return up == nullptr || up->IsShown();
}

RenderMode Canvas::EffectiveRenderMode() const {
    const Canvas* top = this;
    while (Canvas* up = top->ParentCanvas()) {
        top = up;
    }
    return top->renderMode_;
}

}  // namespace engine::ui
