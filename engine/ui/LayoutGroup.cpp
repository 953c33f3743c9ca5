/*
 * Lines up the children along one axis, centred on the object, in two passes: the first adds up
 * the extents, the second sets positions, which need the total.
 */
#include "engine/ui/LayoutGroup.h"

#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

void LayoutGroup::Layout() {
    const bool row = axis_ == Axis::Row;
    std::vector<std::pair<GameObject*, float>> line;
    float total = 0.0f;
    for (const auto& child : gameObject().Children()) {
        if (!child->ActiveSelf() || child->IsMarkedForDestroy()) {
            continue;
        }
        const Graphic* g = child->GetComponent<Graphic>();
        const float extent = g == nullptr ? childExtent_ : row ? g->Size().x : g->Size().y;
        // Spacing goes before each child but the first, so the ends have no gap.
        total += (line.empty() ? 0.0f : spacing_) + extent;
        line.emplace_back(child.get(), extent);
    }
    // Along a row x grows; down a column y falls.
    const float step = row ? 1.0f : -1.0f;
    // A column with heights 40 and 20 and spacing 10 starts at 35, putting the centres at 15 and
    // -25.
    float at = -step * total * 0.5f;
    for (const auto& [child, extent] : line) {
        Vector3 p = child->LocalPosition();
        (row ? p.x : p.y) = at + step * extent * 0.5f;
        child->SetLocalPosition(p);
        at += step * (extent + spacing_);
    }
}

}  // namespace engine::ui
