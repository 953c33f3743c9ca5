/*
 * Keeps the scene hierarchy's links, active state and transforms consistent. World values are not
 * stored: they are computed on each call by walking up the parents, and the world setters convert
 * back into local values. Changes that switch an object on or off compare its state in the
 * hierarchy before and after, and hand a difference to the scene, which runs the component hooks.
 */
#include "engine/scene/GameObject.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/scene/Scene.h"

namespace engine {

namespace {

// A positive angle turns x towards y: (1, 0) by 90 degrees gives (0, 1), up to rounding. z is left
// alone.
Vector3 Rotate(Vector3 v, float degrees) {
    if (degrees == 0.0f) {
        return v;
    }
    const double rad = static_cast<double>(degrees) * std::numbers::pi / 180.0;
    const float c = static_cast<float>(std::cos(rad));
    const float s = static_cast<float>(std::sin(rad));
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// An axis scaled to zero cannot be inverted; it yields 0 rather than infinity or NaN.
float SafeDivide(float a, float b) {
    return b == 0.0f ? 0.0f : a / b;
}

}  // namespace

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

GameObject::~GameObject() = default;

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o != nullptr; o = o->parent_) {
        if (!o->activeSelf_) {
            return false;
        }
    }
    return !destroyed_;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    // Under an inactive parent both values are false, so flipping the flag runs no hooks.
    const bool before = ActiveInHierarchy();
    activeSelf_ = active;
    const bool after = ActiveInHierarchy();
    if (before != after) {
        scene_->OnHierarchyChanged(*this, before, after);
    }
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_) {
        return;
    }
    if (parent != nullptr && (parent == this || parent->IsDescendantOf(*this))) {
        throw std::logic_error("SetParent: '" + name_ + "' cannot be placed under itself");
    }
    if (parent != nullptr && &parent->scene() != scene_) {
        throw std::logic_error("SetParent: objects of different scenes");
    }
    // World values must be read while the old parent is still linked, since they are derived from
    // it.
    const bool before = ActiveInHierarchy();
    const Vector3 worldPosition = Position();
    const float worldRotation = Rotation();
    const Vector3 worldScale = LossyScale();

    // Detach looks in the list of the current parent_, so it must run before parent_ changes. The
    // returned pointer keeps the object alive between the two lists.
    std::shared_ptr<GameObject> self = scene_->Detach(*this);
    parent_ = parent;
    scene_->SiblingsOf(parent).push_back(std::move(self));

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        if (parent_ != nullptr) {
            const Vector3 p = parent_->LossyScale();
            // A world scale of 2 under a parent scaled by 4 becomes a local scale of 0.5.
            localScale_ = {SafeDivide(worldScale.x, p.x), SafeDivide(worldScale.y, p.y),
                           SafeDivide(worldScale.z, p.z)};
        } else {
            localScale_ = worldScale;
        }
    }
    const bool after = ActiveInHierarchy();
    if (before != after) {
        scene_->OnHierarchyChanged(*this, before, after);
    }
}

GameObject* GameObject::FindChild(const std::string& name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) {
            return child.get();
        }
        if (GameObject* found = child->FindChild(name)) {
            return found;
        }
    }
    return nullptr;
}

bool GameObject::IsDescendantOf(const GameObject& other) const {
    for (const GameObject* o = parent_; o != nullptr; o = o->parent_) {
        if (o == &other) {
            return true;
        }
    }
    return false;
}

// Scales, rotates, then moves, one level at a time towards the root. With scale 2, rotation 90 and
// position (5, 0), the local point (1, 0) goes to (2, 0), (0, 2) and finally (5, 2).
Vector3 GameObject::TransformPoint(Vector3 local) const {
    const Vector3 inParent =
        Rotate(Vector3::Scale(local, localScale_), localRotation_) + localPosition_;
    return parent_ != nullptr ? parent_->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint in reverse: the outermost parent first, and at each level the move, the
// rotation, then the scale.
Vector3 GameObject::InverseTransformPoint(Vector3 world) const {
    Vector3 p = parent_ != nullptr ? parent_->InverseTransformPoint(world) : world;
    p = Rotate(p - localPosition_, -localRotation_);
    return {SafeDivide(p.x, localScale_.x), SafeDivide(p.y, localScale_.y),
            SafeDivide(p.z, localScale_.z)};
}

Vector3 GameObject::Position() const {
    return parent_ != nullptr ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void GameObject::SetPosition(Vector3 world) {
    localPosition_ = parent_ != nullptr ? parent_->InverseTransformPoint(world) : world;
}

Vector3 GameObject::LossyScale() const {
    return parent_ != nullptr ? Vector3::Scale(parent_->LossyScale(), localScale_) : localScale_;
}

// Angles are summed without wrapping, so 270 under 180 reads as 450.
float GameObject::Rotation() const {
    return parent_ != nullptr ? parent_->Rotation() + localRotation_ : localRotation_;
}

void GameObject::SetRotation(float degrees) {
    localRotation_ = degrees - (parent_ != nullptr ? parent_->Rotation() : 0.0f);
}

void GameObject::Attach(std::shared_ptr<Component> c) {
    c->gameObject_ = this;
    Component& ref = *c;
    // The component is listed before its hooks run, so Awake can already find it with
    // GetComponent. During a template build the hooks are left to Instantiate.
    components_.push_back(std::move(c));
    if (scene_->building_ == 0 && ActiveInHierarchy()) {
        scene_->Wake(ref);
        scene_->EnableHook(ref);
    }
}

}  // namespace engine

namespace engine {

bool GameObject::IsMarkedForDestroy() const {
    for (const GameObject* o = this; o != nullptr; o = o->parent_) {
        if (o->markedForDestroy_ || o->destroyed_) {
            return true;
        }
    }
    return false;
}

}  // namespace engine
