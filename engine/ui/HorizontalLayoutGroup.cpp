/*
 * Measures the children that count, then places each one's centre along a row that starts half the
 * total width left of the object.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

void HorizontalLayoutGroup::Layout() {
    std::vector<std::pair<GameObject*, float>> row;
    float total = 0.0f;
    for (const auto& child : gameObject().Children()) {
        if (!child->ActiveSelf() || child->IsMarkedForDestroy()) {
            continue;
        }
        const Graphic* g = child->GetComponent<Graphic>();
        const float w = g != nullptr ? g->Size().x : childWidth_;
        total += (row.empty() ? 0.0f : spacing_) + w;
        row.emplace_back(child.get(), w);
    }
    // Widths 100 and 50 with spacing 10 total 160: the row starts at -80 and the centres land at
    // -30 and 55.
    float x = -total * 0.5f;
    for (const auto& [child, w] : row) {
        Vector3 p = child->LocalPosition();
        p.x = x + w * 0.5f;
        child->SetLocalPosition(p);
        x += w + spacing_;
    }
}

}  // namespace engine::ui
