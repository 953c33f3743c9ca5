#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Logger.h"
#include "engine/random/IRandom.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/time/Clock.h"

namespace engine {

// Owns every scene object and runs the component hooks. The frame loop calls RunStarts,
// RunUpdates and ProcessDestroyed in its start, update and destruction steps.
class Scene {
  public:
    // `cosmetic` is the generator for looks (particles); it never feeds the game's rules.
    Scene(const Clock& clock, IRandom& cosmetic, Logger& logger);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // A new, active, empty object under `parent` (nullptr: the top of the scene).
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);

    // A copy of the template under `parent`, keeping the template's local placement. `prepare`
    // runs on the finished copy before any of its hooks (the container injects there).
    GameObject& Instantiate(const Template& tpl, GameObject* parent = nullptr,
                            const std::function<void(GameObject&)>& prepare = {});

    template <class T>
    T* Instantiate(const Template& tpl, GameObject* parent,
                   const std::function<void(GameObject&)>& prepare = {}) {
        return Instantiate(tpl, parent, prepare).GetComponent<T>();
    }

    // Destroys the object and its descendants at the end of this frame; an object already
    // marked is left alone.
    void Destroy(GameObject& obj);
    void Destroy(Component& c);
    // Destroys the object once `seconds` of unscaled time have passed. An engine timer: nothing
    // cancels it (effect copies remove themselves this way).
    void DestroyAfter(GameObject& obj, double seconds);

    const std::vector<std::shared_ptr<GameObject>>& Roots() const { return roots_; }
    // The first object with that name, searched depth first from the top.
    GameObject* Find(const std::string& name) const;
    std::size_t ObjectCount() const;

    // Calls run once in the start step of the next tick, after the start hooks (the
    // container's asynchronous starts).
    void QueueStartCall(std::function<void()> call) { startCalls_.push_back(std::move(call)); }

    void RunStarts();
    void RunStartCalls();
    void RunUpdates(float dt);
    void ProcessDestroyed();

    const Clock& clock() const { return clock_; }
    IRandom& cosmetic() const { return cosmetic_; }
    Logger& logger() const { return logger_; }

  private:
    friend class GameObject;
    friend class Component;

    struct Timer {
        std::weak_ptr<GameObject> obj;
        double deadline;
    };

    std::vector<std::shared_ptr<GameObject>>& SiblingsOf(GameObject* parent);
    std::shared_ptr<GameObject> Detach(GameObject& obj);
    void OnHierarchyChanged(GameObject& root, bool before, bool after);
    void Wake(Component& c);
    void EnableHook(Component& c);
    void DisableHook(Component& c);
    void MarkForDestroy(GameObject& obj);
    void DestroyNow(GameObject& obj);

    const Clock& clock_;
    IRandom& cosmetic_;
    Logger& logger_;
    std::vector<std::shared_ptr<GameObject>> roots_;
    std::vector<std::weak_ptr<Component>> pendingStart_;
    std::vector<std::weak_ptr<Component>> updatables_;
    std::deque<std::weak_ptr<GameObject>> destroyQueue_;
    std::vector<std::weak_ptr<Component>> componentDestroyQueue_;
    std::vector<Timer> timers_;
    std::vector<std::function<void()>> startCalls_;
    int building_ = 0;
};

}  // namespace engine
