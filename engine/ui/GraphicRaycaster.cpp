/*
 * Walks the screen's draw list backwards, so what is drawn last, and so lies on top, is tested
 * first.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

const Graphic* GraphicRaycaster::TopmostAt(const Scene& scene, Vector2 screenPoint) {
    const DrawList list(scene);
    const std::vector<const Drawable*> drawn = list.ScreenDrawables();
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
        const auto* g = dynamic_cast<const Graphic*>(*it);
        // The list may hold drawables that are not graphics. No camera is needed for screen-space
        // canvases.
        if (g != nullptr && g->TakesTaps() && g->ContainsScreenPoint(screenPoint, nullptr)) {
            return g;
        }
    }
    return nullptr;
}

}  // namespace engine::ui
