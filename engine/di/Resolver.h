#pragma once

#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/TypeName.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"

namespace engine {

// A registration is missing, or the registrations depend on each other in a cycle.
class ResolveError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// What injected classes see of the container: resolving registered types on demand, and
// copying templates with their components injected.
class Resolver {
  public:
    virtual ~Resolver() = default;

    // The instance registered as T (the last such registration); throws ResolveError.
    template <class T>
    T& Resolve() {
        return *static_cast<T*>(ResolveService(typeid(T), TypeName<T>(), true));
    }

    template <class T>
    T* TryResolve() {
        return static_cast<T*>(ResolveService(typeid(T), TypeName<T>(), false));
    }

    // Every instance registered as T, in registration order.
    template <class T>
    std::vector<T*> ResolveAll() {
        std::vector<T*> out;
        for (void* p : ResolveAllServices(typeid(T))) {
            out.push_back(static_cast<T*>(p));
        }
        return out;
    }

    // A copy of the template under `parent`, every injectable component of it injected before
    // its hooks run.
    virtual GameObject& Instantiate(const Template& tpl, GameObject* parent) = 0;

    template <class T>
    T* Instantiate(const Template& tpl, GameObject* parent) {
        return Instantiate(tpl, parent).GetComponent<T>();
    }

    // Injects every injectable component of the object and its descendants.
    virtual void InjectGameObject(GameObject& obj) = 0;

  protected:
    virtual void* ResolveService(std::type_index type, const std::string& name, bool required) = 0;
    virtual std::vector<void*> ResolveAllServices(std::type_index type) = 0;
};

}  // namespace engine
