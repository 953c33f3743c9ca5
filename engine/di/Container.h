#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/di/Registration.h"
#include "engine/di/Resolver.h"

namespace engine {

class Scene;

// The built scope. Building runs, in order: the injection of the scene components registered
// before any initialisable service (registration order); the building of every service
// registered as initialisable (registration order; building one first builds what it holds);
// Initialize on each of them (registration order); the injection of the remaining components;
// and queues the asynchronous starts for the next tick. Disposing (or destroying) the container
// disposes what it built, newest first.
class Container : public Resolver {
  public:
    Container(std::vector<std::unique_ptr<detail::Registration>> registrations, Scene* scene);
    ~Container() override;
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    GameObject& Instantiate(const Template& tpl, GameObject* parent) override;
    void InjectGameObject(GameObject& obj) override;

    void Dispose();
    bool Disposed() const { return disposed_; }

  private:
    friend class ContainerBuilder;

    void Start();
    void* ResolveService(std::type_index type, const std::string& name, bool required) override;
    std::vector<void*> ResolveAllServices(std::type_index type) override;
    void* Instance(detail::Registration& r);
    void* Cast(detail::Registration& r, void* impl, std::type_index type);

    std::vector<std::unique_ptr<detail::Registration>> registrations_;
    std::unordered_map<std::type_index, std::vector<detail::Registration*>> byService_;
    std::vector<detail::Registration*> building_;
    std::vector<std::shared_ptr<void>> created_;
    std::vector<IDisposable*> disposables_;
    Scene* scene_;
    bool disposed_ = false;
};

}  // namespace engine
