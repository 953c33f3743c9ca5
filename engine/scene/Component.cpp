/*
 * Turns changes of a component's enabled flag into hook calls on its scene, and enrols the
 * component for updates at most once.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

Scene& Component::scene() const {
    return gameObject_->scene();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    if (destroyed_ || gameObject_ == nullptr || !gameObject_->ActiveInHierarchy()) {
        return;
    }
    Scene& s = gameObject_->scene();
    // No hooks run while a template is being built; Instantiate walks the finished object
    // afterwards and acts on the flag as it then stands.
    if (s.building_ > 0) {
        return;
    }
    if (enabled) {
        s.Wake(*this);
        s.EnableHook(*this);
    } else {
        s.DisableHook(*this);
    }
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject_ != nullptr && gameObject_->ActiveInHierarchy();
}

void Component::RequestUpdates() {
    if (!updates_) {
        updates_ = true;
        scene().updatables_.push_back(weak_from_this());
    }
}

}  // namespace engine
