#pragma once

#include <memory>

namespace engine {

class GameObject;
class Scene;

// A behaviour on a scene object. The scene calls its hooks: Awake once, when its object is first
// active in the hierarchy; OnEnable and OnDisable whenever it becomes or stops being enabled and
// active in the hierarchy (inside SetActive, before it returns); Start once, in the start step of
// the first tick after it was first enabled; Update every tick while enabled, after Start (only
// for components that asked for updates); OnDestroy when it is destroyed at the end of a frame.
class Component : public std::enable_shared_from_this<Component> {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& gameObject() const { return *gameObject_; }
    Scene& scene() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Destroyed at the end of a frame (or its object was).
    bool IsDestroyed() const { return destroyed_; }

  protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update(float dt) { (void)dt; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Asks the scene to call Update every tick.
    void RequestUpdates();

  private:
    friend class GameObject;
    friend class Scene;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableHookRan_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool markedForDestroy_ = false;
    bool destroyed_ = false;
    bool updates_ = false;
};

}  // namespace engine
