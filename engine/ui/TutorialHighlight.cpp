/*
 * Works out highlighting afresh on each call, with no cached result: Covering climbs from an
 * object through its parents, while AnyHighlighting descends from the scene's roots. Both rely on
 * IsHighlighting for the verdict.
 */
#include "engine/ui/TutorialHighlight.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine::ui {

namespace {

bool AnyIn(const GameObject& obj) {
    // An inactive or destroyed object rules out its whole subtree, so its children are not
    // visited.
    if (!obj.ActiveSelf() || obj.IsDestroyed()) {
        return false;
    }
    for (const TutorialHighlight* h : obj.GetComponents<TutorialHighlight>()) {
        if (h->IsHighlighting()) {
            return true;
        }
    }
    for (const auto& child : obj.Children()) {
        if (AnyIn(*child)) {
            return true;
        }
    }
    return false;
}

}  // namespace

void TutorialHighlight::SetFadeImage(Image* fadeImage) {
    fadeImage_ = Handle<Image>(fadeImage);
}

bool TutorialHighlight::IsHighlighting() const {
    const Image* fade = FadeImage();
    // The null test must precede IsDrawn, since the handle yields null once the image is
    // destroyed.
    return IsActiveAndEnabled() && fade != nullptr && fade->IsDrawn();
}

const Drawable* TutorialHighlight::Above() const {
    return IsHighlighting() ? FadeImage() : nullptr;
}

const TutorialHighlight* TutorialHighlight::Covering(const GameObject& obj) {
    // Starts at the object itself; a highlight that is not highlighting is passed over and the
    // climb continues.
    for (const GameObject* o = &obj; o != nullptr; o = o->Parent()) {
        for (const TutorialHighlight* h : o->GetComponents<TutorialHighlight>()) {
            if (h->IsHighlighting()) {
                return h;
            }
        }
    }
    return nullptr;
}

bool TutorialHighlight::AnyHighlighting(const Scene& scene) {
    for (const auto& root : scene.Roots()) {
        if (AnyIn(*root)) {
            return true;
        }
    }
    return false;
}

}  // namespace engine::ui
