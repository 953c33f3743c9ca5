/*
 * Enter notes the alpha of each graphic and renderer material, Sample scales those noted alphas,
 * and Exit writes them back and forgets them. Parts are held through handles that are checked at
 * each use, so one that is gone is skipped.
 */
#include "engine/ui/FadeClip.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

FadeClip::FadeClip(float duration) : duration_(duration) {
    // Written as a negation so that NaN is refused too; Sample divides by the duration.
    if (!(duration > 0.0f)) {
        throw std::invalid_argument("FadeClip: the duration must be positive, got " +
                                    std::to_string(duration));
    }
}

void FadeClip::Enter(GameObject& target) {
    graphics_.clear();
    renderers_.clear();
    std::vector<Graphic*> graphics;
    target.CollectComponents(graphics);
    for (Graphic* g : graphics) {
        graphics_.push_back({Handle<Graphic>(g), g->GetColor().a});
    }
    std::vector<Renderer*> renderers;
    target.CollectComponents(renderers);
    for (Renderer* r : renderers) {
        renderers_.push_back({Handle<Renderer>(r), r->GetMaterial().GetColor().a});
    }
}

void FadeClip::Sample(GameObject&, float time) {
    const float left = 1.0f - std::clamp(time / duration_, 0.0f, 1.0f);
    // Scales the alpha noted at Enter, not the current one, so repeated samples do not compound.
    // Halfway through, a noted 0.8 gives 0.4. The colour's other channels stay as they are now.
    for (const auto& [part, alpha] : graphics_) {
        if (Graphic* g = part.Get()) {
            g->SetColor(g->GetColor().WithAlpha(alpha * left));
        }
    }
    for (const auto& [part, alpha] : renderers_) {
        if (Renderer* r = part.Get()) {
            r->GetMaterial().SetColor(r->GetMaterial().GetColor().WithAlpha(alpha * left));
        }
    }
}

void FadeClip::Exit(GameObject&) {
    for (const auto& [part, alpha] : graphics_) {
        if (Graphic* g = part.Get()) {
            g->SetColor(g->GetColor().WithAlpha(alpha));
        }
    }
    for (const auto& [part, alpha] : renderers_) {
        if (Renderer* r = part.Get()) {
            r->GetMaterial().SetColor(r->GetMaterial().GetColor().WithAlpha(alpha));
        }
    }
    graphics_.clear();
    renderers_.clear();
}

}  // namespace engine::ui
