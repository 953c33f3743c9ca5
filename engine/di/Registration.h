#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/IDisposable.h"
#include "engine/di/EntryPoints.h"
#include "engine/di/Lifetime.h"

namespace engine {

class Resolver;

namespace detail {

using Cast = void* (*)(void*);

template <class T, class I>
void* CastTo(void* p) {
    return static_cast<void*>(static_cast<I*>(static_cast<T*>(p)));
}

template <class T, class I>
constexpr Cast CastIf() {
    if constexpr (std::is_base_of_v<I, T>) {
        return &CastTo<T, I>;
    } else {
        return nullptr;
    }
}

// One registration: what to make (or the existing object), under which types it is resolved,
// and which of the container's interfaces the object has.
struct Registration {
    enum class Kind { Type, Instance, Component, Factory };

    Kind kind = Kind::Type;
    std::type_index impl = typeid(void);
    std::string name;
    Lifetime lifetime = Lifetime::Singleton;
    std::function<std::shared_ptr<void>(Resolver&)> make;
    void* existing = nullptr;
    bool explicitServices = false;
    // A component registered after an initialisable service is injected after initialisation.
    bool lateComponent = false;
    std::vector<std::pair<std::type_index, Cast>> services;
    Cast self = nullptr;
    Cast initializable = nullptr;
    Cast startable = nullptr;
    Cast disposable = nullptr;
    Cast injectable = nullptr;

    std::shared_ptr<void> instance;
    bool building = false;

    bool RegisteredAs(std::type_index t) const {
        for (const auto& s : services) {
            if (s.first == t) {
                return true;
            }
        }
        return false;
    }
    void AddService(std::type_index t, Cast c) {
        explicitServices = true;
        if (!RegisteredAs(t)) {
            services.emplace_back(t, c);
        }
    }
};

template <class T>
void FillInterfaces(Registration& r) {
    r.impl = typeid(T);
    r.self = &CastTo<T, T>;
    r.initializable = CastIf<T, IInitializable>();
    r.startable = CastIf<T, IAsyncStartable>();
    r.disposable = CastIf<T, IDisposable>();
    r.injectable = CastIf<T, IInjectable>();
}

}  // namespace detail

// Chooses the types a registration is resolved as. Without a choice it is resolved as itself.
template <class T>
class RegistrationBuilder {
  public:
    explicit RegistrationBuilder(detail::Registration& r) : r_(&r) {}

    RegistrationBuilder& AsSelf() {
        r_->AddService(typeid(T), &detail::CastTo<T, T>);
        return *this;
    }

    template <class I>
    RegistrationBuilder& As() {
        static_assert(std::is_base_of_v<I, T>, "a registration can only be resolved as a base");
        r_->AddService(typeid(I), &detail::CastTo<T, I>);
        return *this;
    }

    // Every container interface the class implements (initialise, start, dispose), and the
    // interfaces it lists in a nested `Interfaces` tuple type.
    RegistrationBuilder& AsImplementedInterfaces() {
        AsEntryPoint();
        if constexpr (requires { typename T::Interfaces; }) {
            AsAll(static_cast<typename T::Interfaces*>(nullptr));
        }
        return *this;
    }

    // The entry-point interfaces only (initialise, start, dispose).
    RegistrationBuilder& AsEntryPoint() {
        r_->explicitServices = true;
        if constexpr (std::is_base_of_v<IInitializable, T>) {
            As<IInitializable>();
        }
        if constexpr (std::is_base_of_v<IAsyncStartable, T>) {
            As<IAsyncStartable>();
        }
        if constexpr (std::is_base_of_v<IDisposable, T>) {
            As<IDisposable>();
        }
        return *this;
    }

  private:
    template <class... I>
    void AsAll(std::tuple<I...>*) {
        (As<I>(), ...);
    }

    detail::Registration* r_;
};

}  // namespace engine
