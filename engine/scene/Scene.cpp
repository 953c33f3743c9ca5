/*
 * Owns the object tree and drives component lifecycles. Creation, activation and re-parenting lead
 * to OnHierarchyChanged, which wakes and enables components or disables them; enabling also queues
 * a component for RunStarts, and RunUpdates reaches only those that have started. Destroy merely
 * marks and queues, and ProcessDestroyed later does the removal. Hooks may change the scene while
 * it is being walked, so the loops that call them work on copies or swapped-out queues, and the
 * queues hold weak pointers that may have expired.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {

// A copy, so a hook can add or remove components without invalidating the caller's loop; the
// shared pointers also keep each one alive meanwhile.
std::vector<std::shared_ptr<Component>> Snapshot(const GameObject& obj) {
    return obj.Components();
}

void CollectSubtree(GameObject& obj, std::vector<GameObject*>& out) {
    out.push_back(&obj);
    for (const auto& child : obj.Children()) {
        CollectSubtree(*child, out);
    }
}

}  // namespace

Scene::Scene(const Clock& clock, IRandom& cosmetic, Logger& logger)
    : clock_(clock), cosmetic_(cosmetic), logger_(logger) {}

Scene::~Scene() {
    // Tear down without hooks: the services the components talk to may already be gone.
    std::vector<GameObject*> all;
    for (const auto& root : roots_) {
        CollectSubtree(*root, all);
    }
    // Flags are set before the tree is released, so a Handle to something that is still owned
    // elsewhere reports it as gone.
    for (GameObject* o : all) {
        o->destroyed_ = true;
        for (const auto& c : o->components_) {
            c->destroyed_ = true;
        }
    }
    roots_.clear();
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    auto obj = std::make_shared<GameObject>(*this, std::move(name));
    GameObject& ref = *obj;
    ref.parent_ = parent;
    SiblingsOf(parent).push_back(std::move(obj));
    return ref;
}

GameObject& Scene::Instantiate(const Template& tpl, GameObject* parent,
                               const std::function<void(GameObject&)>& prepare) {
    if (!tpl.build) {
        throw std::logic_error("Instantiate: template '" + tpl.name + "' has no builder");
    }
    // A counter rather than a flag, because a builder may instantiate further templates. The inner
    // call then ends with building_ still above zero and runs no hooks; the outermost call wakes
    // the whole subtree once, after prepare.
    ++building_;
    GameObject* obj = nullptr;
    try {
        obj = &CreateObject(tpl.name, parent);
        tpl.build(*obj);
        if (prepare) {
            prepare(*obj);
        }
    } catch (...) {
        // Restores the counter and drops the half-built object, without hooks since none have run
        // for it, before passing the error on.
        --building_;
        if (obj != nullptr) {
            Detach(*obj);
        }
        throw;
    }
    --building_;
    if (obj->ActiveInHierarchy()) {
        OnHierarchyChanged(*obj, false, true);
    }
    return *obj;
}

void Scene::Destroy(GameObject& obj) {
    // This is also true when a parent is marked, as the parent's destruction takes this object
    // with it.
    if (obj.IsMarkedForDestroy()) {
        return;
    }
    obj.markedForDestroy_ = true;
    destroyQueue_.push_back(obj.weak_from_this());
}

void Scene::Destroy(Component& c) {
    if (c.markedForDestroy_ || c.destroyed_) {
        return;
    }
    c.markedForDestroy_ = true;
    componentDestroyQueue_.push_back(c.weak_from_this());
}

void Scene::DestroyAfter(GameObject& obj, double seconds) {
    // The deadline is in unscaled time: 2 seconds asked for at time 10 falls due in the first
    // ProcessDestroyed at or after 12. The timer does not keep the object alive.
    timers_.push_back({obj.weak_from_this(), clock_.UnscaledTime() + seconds});
}

GameObject* Scene::Find(const std::string& name) const {
    for (const auto& root : roots_) {
        if (root->Name() == name) {
            return root.get();
        }
        if (GameObject* found = root->FindChild(name)) {
            return found;
        }
    }
    return nullptr;
}

std::size_t Scene::ObjectCount() const {
    std::vector<GameObject*> all;
    for (const auto& root : roots_) {
        CollectSubtree(*root, all);
    }
    return all.size();
}

std::vector<std::shared_ptr<GameObject>>& Scene::SiblingsOf(GameObject* parent) {
    return parent != nullptr ? parent->children_ : roots_;
}

// Removes the object from its parent's list, or from the roots, and returns ownership, so the
// caller decides whether it survives. parent_ is left as it was.
std::shared_ptr<GameObject> Scene::Detach(GameObject& obj) {
    auto& siblings = SiblingsOf(obj.parent_);
    auto it =
        std::find_if(siblings.begin(), siblings.end(),
                     [&obj](const std::shared_ptr<GameObject>& p) { return p.get() == &obj; });
    if (it == siblings.end()) {
        return obj.shared_from_this();
    }
    std::shared_ptr<GameObject> self = *it;
    siblings.erase(it);
    return self;
}

void Scene::OnHierarchyChanged(GameObject& root, bool before, bool after) {
    if (building_ > 0 || before == after) {
        return;
    }
    std::vector<std::shared_ptr<GameObject>> stack{root.shared_from_this()};
    while (!stack.empty()) {
        std::shared_ptr<GameObject> obj = std::move(stack.back());
        stack.pop_back();
        // The root is exempt from the activeSelf_ test because on deactivation its own flag is
        // already off, yet its components still need OnDisable.
        if (obj->destroyed_ || (obj.get() != &root && !obj->activeSelf_)) {
            continue;  // an inactive child keeps its subtree inactive either way
        }
        for (const auto& c : Snapshot(*obj)) {
            if (c->destroyed_) {
                continue;
            }
            if (after) {
                Wake(*c);
                EnableHook(*c);
            } else {
                DisableHook(*c);
            }
        }
        const auto& children = obj->children_;
        // Pushed in reverse so the first child is popped first and its subtree is finished before
        // the next sibling. The list is read after the hooks, so children they added are visited
        // too.
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            stack.push_back(*it);
        }
    }
}

void Scene::Wake(Component& c) {
    if (!c.awoken_ && !c.destroyed_) {
        // Set before the call so that a hook which toggles the object cannot run Awake twice. The
        // enabled flag is not consulted: a disabled component on an active object still wakes.
        c.awoken_ = true;
        c.Awake();
    }
}

void Scene::EnableHook(Component& c) {
    // State is checked again here because Awake may have disabled the component or its object.
    // enableHookRan_ pairs the hooks, so OnEnable cannot repeat without an OnDisable between.
    if (c.enableHookRan_ || !c.enabled_ || c.destroyed_ || !c.gameObject_->ActiveInHierarchy()) {
        return;
    }
    c.enableHookRan_ = true;
    if (!c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        pendingStart_.push_back(c.weak_from_this());
    }
    c.OnEnable();
}

void Scene::DisableHook(Component& c) {
    if (!c.enableHookRan_) {
        return;
    }
    c.enableHookRan_ = false;
    c.OnDisable();
}

void Scene::RunStarts() {
    std::vector<std::weak_ptr<Component>> pending;
    // Components queued by a Start hook land in the emptied list and wait for the next call.
    pending.swap(pendingStart_);
    for (const auto& weak : pending) {
        std::shared_ptr<Component> c = weak.lock();
        if (!c || c->destroyed_) {
            continue;
        }
        // Cleared even if the component is inactive now, so that its next OnEnable can queue it
        // again.
        c->startQueued_ = false;
        if (!c->started_ && c->IsActiveAndEnabled()) {
            c->started_ = true;
            c->Start();
        }
    }
}

void Scene::RunStartCalls() {
    std::vector<std::function<void()>> calls;
    calls.swap(startCalls_);
    for (auto& call : calls) {
        call();
    }
}

void Scene::RunUpdates(float dt) {
    // Update may call RequestUpdates and grow the list; newcomers are first visited on the next
    // call.
    const std::vector<std::weak_ptr<Component>> snapshot = updatables_;
    for (const auto& weak : snapshot) {
        std::shared_ptr<Component> c = weak.lock();
        if (c && c->started_ && c->IsActiveAndEnabled()) {
            c->Update(dt);
        }
    }
    std::erase_if(updatables_, [](const std::weak_ptr<Component>& w) {
        auto c = w.lock();
        return !c || c->destroyed_;
    });
}

void Scene::ProcessDestroyed() {
    // Timers come first, so objects that are due are queued and removed within this same call.
    if (!timers_.empty()) {
        const double now = clock_.UnscaledTime();
        std::vector<Timer> due;
        std::erase_if(timers_, [&](const Timer& t) {
            if (t.obj.expired()) {
                return true;
            }
            if (now >= t.deadline) {
                due.push_back(t);
                return true;
            }
            return false;
        });
        for (const Timer& t : due) {
            if (auto obj = t.obj.lock()) {
                Destroy(*obj);
            }
        }
    }

    // Repeats until empty because OnDestroy may queue more components.
    while (!componentDestroyQueue_.empty()) {
        std::vector<std::weak_ptr<Component>> queue;
        queue.swap(componentDestroyQueue_);
        for (const auto& weak : queue) {
            std::shared_ptr<Component> c = weak.lock();
            if (!c || c->destroyed_) {
                continue;
            }
            DisableHook(*c);
            c->OnDestroy();
            c->destroyed_ = true;
            // The local pointer keeps the component alive after its object lets go of it.
            std::erase(c->gameObject_->components_, c);
        }
    }

    while (!destroyQueue_.empty()) {
        std::shared_ptr<GameObject> obj = destroyQueue_.front().lock();
        destroyQueue_.pop_front();
        if (obj && !obj->destroyed_) {
            DestroyNow(*obj);
        }
    }
}

void Scene::DestroyNow(GameObject& obj) {
    // Holds the object past Detach, which may give up the last other owner.
    std::shared_ptr<GameObject> keep = obj.shared_from_this();
    std::vector<GameObject*> subtree;
    CollectSubtree(obj, subtree);
    // Separate passes, so every component in the collected subtree gets its OnDisable before the
    // first OnDestroy runs.
    for (GameObject* o : subtree) {
        for (const auto& c : Snapshot(*o)) {
            if (!c->destroyed_) {
                DisableHook(*c);
            }
        }
    }
    for (GameObject* o : subtree) {
        for (const auto& c : Snapshot(*o)) {
            if (!c->destroyed_) {
                c->OnDestroy();
            }
        }
    }
    // Hooks may have re-parented objects; destroy what is under the object now.
    subtree.clear();
    CollectSubtree(obj, subtree);
    for (GameObject* o : subtree) {
        o->destroyed_ = true;
        for (const auto& c : o->components_) {
            c->destroyed_ = true;
        }
    }
    Detach(obj);
    // Objects still held from outside must not keep pointers to parents that may be freed.
    for (GameObject* o : subtree) {
        o->parent_ = nullptr;
    }
}

}  // namespace engine
