#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TutorialHighlight.h"

namespace engine {

namespace {

void SortWorld(std::vector<DrawList::WorldItem>& items) {
    std::stable_sort(items.begin(), items.end(),
                     [](const DrawList::WorldItem& a, const DrawList::WorldItem& b) {
                         if (a.order != b.order) {
                             return a.order < b.order;
                         }
                         return a.depth > b.depth;
                     });
}

}  // namespace

DrawList::DrawList(const Scene& scene) {
    for (const auto& root : scene.Roots()) {
        Visit(*root, nullptr, false, nullptr);
    }
    SortWorld(world_);
    std::stable_sort(screen_.begin(), screen_.end(), [](const CanvasDraw* a, const CanvasDraw* b) {
        return a->canvas->SortingOrder() < b->canvas->SortingOrder();
    });
    for (auto& [fade, raised] : raised_) {
        SortWorld(raised.world);
        std::stable_sort(raised.screen.begin(), raised.screen.end(),
                         [this](const ui::Graphic* a, const ui::Graphic* b) {
                             return raisedOrder_.at(a) < raisedOrder_.at(b);
                         });
    }
}

const DrawList::Raised* DrawList::RaisedAbove(const ui::Graphic* fadeImage) const {
    const auto it = raised_.find(fadeImage);
    return it != raised_.end() ? &it->second : nullptr;
}

std::vector<const ui::Graphic*> DrawList::ScreenGraphics() const {
    std::vector<const ui::Graphic*> out;
    for (const CanvasDraw* canvas : screen_) {
        for (const ui::Graphic* g : canvas->graphics) {
            out.push_back(g);
            if (const Raised* raised = RaisedAbove(g)) {
                out.insert(out.end(), raised->screen.begin(), raised->screen.end());
            }
        }
    }
    return out;
}

// `canvas` is the canvas the object's graphics go to (nullptr outside any canvas), `hidden`
// says it lies under a disabled one, and `raise` is the fade image of the highlight the object
// is under (nullptr when it is not raised).
void DrawList::Visit(const GameObject& obj, CanvasDraw* canvas, bool hidden,
                     const ui::Graphic* raise) {
    if (!obj.ActiveSelf() || obj.IsDestroyed()) {
        return;
    }
    for (const auto& c : obj.Components()) {
        const auto* cv = dynamic_cast<const ui::Canvas*>(c.get());
        if (cv == nullptr || c->IsDestroyed()) {
            continue;
        }
        if (!cv->Enabled()) {
            hidden = true;
        } else if (!hidden && (canvas == nullptr || cv->OverrideSorting())) {
            const bool world = canvas != nullptr
                                   ? canvas->world
                                   : cv->GetRenderMode() == ui::RenderMode::WorldSpace;
            canvases_.push_back({cv, world, {}});
            canvas = &canvases_.back();
            if (world) {
                world_.push_back(
                    {nullptr, canvas, nullptr, &obj, cv->SortingOrder(), obj.Position().z});
            } else {
                screen_.push_back(canvas);
            }
        }
        break;  // the first canvas of an object is the one that counts
    }
    for (const auto& c : obj.Components()) {
        const auto* h = dynamic_cast<const ui::TutorialHighlight*>(c.get());
        if (h != nullptr && h->IsHighlighting()) {
            raise = h->FadeImage();
            break;
        }
    }
    for (const auto& c : obj.Components()) {
        if (c->IsDestroyed() || !c->Enabled()) {
            continue;
        }
        if (const auto* r = dynamic_cast<const Renderer*>(c.get())) {
            const WorldItem item{r, nullptr, nullptr, &obj, r->SortingOrder(), r->Depth()};
            (raise != nullptr ? raised_[raise].world : world_).push_back(item);
        } else if (const auto* g = dynamic_cast<const ui::Graphic*>(c.get())) {
            if (canvas == nullptr || hidden) {
                continue;
            }
            if (raise == nullptr || g == raise) {
                canvas->graphics.push_back(g);
            } else if (canvas->world) {
                raised_[raise].world.push_back(
                    {nullptr, nullptr, g, &obj, canvas->canvas->SortingOrder(), obj.Position().z});
            } else {
                raised_[raise].screen.push_back(g);
                raisedOrder_[g] = canvas->canvas->SortingOrder();
            }
        }
    }
    for (const auto& child : obj.Children()) {
        Visit(*child, canvas, hidden, raise);
    }
}

}  // namespace engine
