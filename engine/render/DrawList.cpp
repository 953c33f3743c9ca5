/*
 * Walks the scene depth first and sorts what it finds into a world pass and a screen pass. Visit
 * carries the current group, the hidden flag and the drawable to be raised above from parent to
 * child, and files each piece in world_, in its group's list or in raised_. Sorting waits until
 * the walk is over and is stable, so ties keep scene order. The list holds pointers into the scene
 * and must not be used after those objects are gone.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/render/DrawAbove.h"
#include "engine/render/DrawGroup.h"
#include "engine/render/Drawable.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

void SortWorld(std::vector<DrawList::WorldItem>& items) {
    std::stable_sort(items.begin(), items.end(),
                     [](const DrawList::WorldItem& a, const DrawList::WorldItem& b) {
                         if (a.order != b.order) {
                             return a.order < b.order;
                         }
                         // The farther item is painted first: with equal orders, depth 8 comes
                         // before depth 2, and the nearer one covers it.
                         return a.depth > b.depth;
                     });
}

}  // namespace

DrawList::DrawList(const Scene& scene) {
    for (const auto& root : scene.Roots()) {
        Visit(*root, nullptr, false, nullptr);
    }
    SortWorld(world_);
    std::stable_sort(screen_.begin(), screen_.end(), [](const GroupDraw* a, const GroupDraw* b) {
        return a->group->SortingOrder() < b->group->SortingOrder();
    });
    for (auto& [above, raised] : raised_) {
        SortWorld(raised.world);
        std::stable_sort(raised.screen.begin(), raised.screen.end(),
                         [this](const Drawable* a, const Drawable* b) {
                             // The lookup finds both keys, because Visit records an order for each
                             // drawable it puts in a raised screen list.
                             return raisedOrder_.at(a) < raisedOrder_.at(b);
                         });
    }
}

const DrawList::Raised* DrawList::RaisedAbove(const Drawable* drawable) const {
    const auto it = raised_.find(drawable);
    return it != raised_.end() ? &it->second : nullptr;
}

std::vector<const Drawable*> DrawList::ScreenDrawables() const {
    std::vector<const Drawable*> out;
    for (const GroupDraw* group : screen_) {
        for (const Drawable* d : group->drawables) {
            out.push_back(d);
            if (const Raised* raised = RaisedAbove(d)) {
                out.insert(out.end(), raised->screen.begin(), raised->screen.end());
            }
        }
    }
    return out;
}

// `group` is the group the object's drawables go to (nullptr outside any group), `hidden` says
// it lies under a disabled one, and `raise` is the drawable the object is raised above
// (nullptr when it is not raised).
void DrawList::Visit(const GameObject& obj, GroupDraw* group, bool hidden, const Drawable* raise) {
    // Returning here skips the whole subtree, so nothing below an inactive or destroyed object is
    // gathered.
    if (!obj.ActiveSelf() || obj.IsDestroyed()) {
        return;
    }
    for (const auto& c : obj.Components()) {
        const auto* g = dynamic_cast<const DrawGroup*>(c.get());
        if (g == nullptr || c->IsDestroyed()) {
            continue;
        }
        if (!g->Enabled()) {
            // This stays set for the rest of the subtree, so a group further down that overrides
            // sorting is not opened either.
            hidden = true;
        } else if (!hidden && (group == nullptr || g->OverrideSorting())) {
            // A nested group takes its pass from the one around it; its own InWorld is not asked.
            const bool world = group != nullptr ? group->world : g->InWorld();
            // A deque's push_back leaves pointers to its elements valid. world_, screen_ and the
            // calls further up the recursion hold such pointers, which a growing vector would
            // break.
            groups_.push_back({g, world, {}});
            group = &groups_.back();
            if (world) {
                world_.push_back(
                    {nullptr, group, nullptr, &obj, g->SortingOrder(), obj.Position().z});
            } else {
                screen_.push_back(group);
            }
        }
        break;  // the first group of an object is the one that counts
    }
    for (const auto& c : obj.Components()) {
        const auto* a = dynamic_cast<const DrawAbove*>(c.get());
        // The first component that names a drawable replaces the one inherited from the parent;
        // when none does, the inherited one stays.
        if (const Drawable* above = a != nullptr ? a->Above() : nullptr) {
            raise = above;
            break;
        }
    }
    for (const auto& c : obj.Components()) {
        if (c->IsDestroyed() || !c->Enabled()) {
            continue;
        }
        // Renderers need no group, so a hidden group above them does not leave them out.
        if (const auto* r = dynamic_cast<const Renderer*>(c.get())) {
            const WorldItem item{r, nullptr, nullptr, &obj, r->SortingOrder(), r->Depth()};
            (raise != nullptr ? raised_[raise].world : world_).push_back(item);
        } else if (const auto* d = dynamic_cast<const Drawable*>(c.get())) {
            if (group == nullptr || hidden) {
                continue;
            }
            // The named drawable may itself lie under the raised object. It stays in its group,
            // because filed above itself it would never be reached.
            if (raise == nullptr || d == raise) {
                group->drawables.push_back(d);
            } else if (group->world) {
                raised_[raise].world.push_back(
                    {nullptr, nullptr, d, &obj, group->group->SortingOrder(), obj.Position().z});
            } else {
                raised_[raise].screen.push_back(d);
                raisedOrder_[d] = group->group->SortingOrder();
            }
        }
    }
    for (const auto& child : obj.Children()) {
        // The callee gets copies of group, hidden and raise, so what one child changes does not
        // reach its siblings.
        Visit(*child, group, hidden, raise);
    }
}

}  // namespace engine
