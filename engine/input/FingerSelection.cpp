/*
 * Turns a screen point into a list of objects, front first. Select maps the point into the world,
 * Collect walks down from each scene root and records the objects that pass, and Frontmost gives
 * each hit the order and depth it is sorted by. The result is kept in selected_, so the returned
 * reference shows other objects after the next Select or Clear.
 */
#include "engine/input/FingerSelection.h"

#include <algorithm>

#include "engine/input/BoxCollider.h"
#include "engine/input/Selectable.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

struct Hit {
    GameObject* object;
    int order;
    float depth;
};

// Where the object is drawn: its frontmost renderer's sorting order and depth.
void Frontmost(const GameObject& obj, Hit& hit, bool& found) {
    if (!obj.ActiveSelf()) {
        return;
    }
    for (const Renderer* r : obj.GetComponents<Renderer>()) {
        if (!r->Enabled()) {
            continue;
        }
        const float depth = r->Depth();
        // Until found is set, hit holds fallback values, so the first enabled renderer replaces
        // them even with a lower order, such as -5 against 0.
        if (!found || r->SortingOrder() > hit.order ||
            (r->SortingOrder() == hit.order && depth < hit.depth)) {
            hit.order = r->SortingOrder();
            hit.depth = depth;
            found = true;
        }
    }
    for (const auto& child : obj.Children()) {
        Frontmost(*child, hit, found);
    }
}

void Collect(GameObject& obj, Vector3 world, std::vector<Hit>& hits) {
    // Returning here also skips the children, so nothing below an inactive or destroyed object can
    // be hit.
    if (!obj.ActiveSelf() || obj.IsDestroyed()) {
        return;
    }
    const Selectable* s = obj.GetComponent<Selectable>();
    const BoxCollider* box = obj.GetComponent<BoxCollider>();
    if (s != nullptr && s->Enabled() && box != nullptr && box->Enabled() &&
        box->ContainsWorldPoint(world)) {
        Hit hit{&obj, 0, obj.Position().z};
        bool found = false;
        Frontmost(obj, hit, found);
        hits.push_back(hit);
    }
    for (const auto& child : obj.Children()) {
        Collect(*child, world, hits);
    }
}

}  // namespace

const std::vector<GameObject*>& FingerSelection::Select(Vector2 screenPoint) {
    Clear();
    const Camera* camera = Camera::Main(scene());
    if (camera == nullptr) {
        return selected_;
    }
    const Vector3 world = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f});
    std::vector<Hit> hits;
    for (const auto& root : scene().Roots()) {
        Collect(*root, world, hits);
    }
    // The sort must be stable: hits equal in order and depth keep the order of the walk, parents
    // before children.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.order != b.order) {
            return a.order > b.order;
        }
        return a.depth < b.depth;
    });
    for (const Hit& h : hits) {
        selected_.push_back(h.object);
    }
    return selected_;
}

}  // namespace engine
