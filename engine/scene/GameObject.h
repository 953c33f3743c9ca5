#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

class Scene;

// A scene object: a name, an active flag, a place in the hierarchy, a transform (position, scale
// and a rotation about the view axis, local to the parent) and components. Objects are made and
// destroyed through the Scene; destruction takes effect at the end of the frame.
class GameObject : public std::enable_shared_from_this<GameObject> {
  public:
    GameObject(Scene& scene, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    Scene& scene() const { return *scene_; }

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // The object's own flag.
    bool ActiveSelf() const { return activeSelf_; }
    // Its own flag and those of all its parents are on.
    bool ActiveInHierarchy() const;
    // Runs the enable or disable hooks of every component whose state changes, before returning.
    void SetActive(bool active);

    GameObject* Parent() const { return parent_; }
    // Moves the object under `parent` (nullptr: the top of the scene). With worldPositionStays
    // it keeps its world position, rotation and scale; otherwise it keeps its local placement.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    const std::vector<std::shared_ptr<GameObject>>& Children() const { return children_; }
    std::size_t ChildCount() const { return children_.size(); }
    GameObject* Child(std::size_t index) const { return children_.at(index).get(); }
    // The first child (searched depth first) with that name, or nullptr.
    GameObject* FindChild(const std::string& name) const;
    bool IsDescendantOf(const GameObject& other) const;

    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) { localPosition_ = p; }
    Vector3 Position() const;
    void SetPosition(Vector3 world);

    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { localScale_ = s; }
    Vector3 LossyScale() const;

    // Degrees about the view axis.
    float LocalRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    float Rotation() const;
    void SetRotation(float degrees);

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        T& ref = *c;
        Attach(std::move(c));
        return ref;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (!c->destroyed_) {
                if (T* t = dynamic_cast<T*>(c.get())) {
                    return t;
                }
            }
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (!c->destroyed_) {
                if (T* t = dynamic_cast<T*>(c.get())) {
                    out.push_back(t);
                }
            }
        }
        return out;
    }

    // This object's component of type T, else the first found among its descendants.
    template <class T>
    T* GetComponentInChildren() const {
        if (T* t = GetComponent<T>()) {
            return t;
        }
        for (const auto& child : children_) {
            if (T* t = child->GetComponentInChildren<T>()) {
                return t;
            }
        }
        return nullptr;
    }

    // Components of type T on this object and all its descendants, depth first.
    template <class T>
    void CollectComponents(std::vector<T*>& out) const {
        for (T* t : GetComponents<T>()) {
            out.push_back(t);
        }
        for (const auto& child : children_) {
            child->CollectComponents(out);
        }
    }

    const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }

    // It or a parent was passed to Scene::Destroy; it still exists until the end of the frame.
    bool IsMarkedForDestroy() const;
    // Removed from the scene at the end of a frame.
    bool IsDestroyed() const { return destroyed_; }

  private:
    friend class Scene;
    friend class Component;

    void Attach(std::shared_ptr<Component> c);

    Scene* scene_;
    std::string name_;
    bool activeSelf_ = true;
    bool markedForDestroy_ = false;
    bool destroyed_ = false;
    GameObject* parent_ = nullptr;
    std::vector<std::shared_ptr<GameObject>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    Vector3 localPosition_;
    Vector3 localScale_ = Vector3::One();
    float localRotation_ = 0.0f;
};

}  // namespace engine
