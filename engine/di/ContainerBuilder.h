#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/di/Registration.h"
#include "engine/di/Resolver.h"

namespace engine {

class Container;
class Scene;

// Collects registrations in order; Build makes the container. The order of registration is the
// order of building, initialising and starting, and so the order of broker subscribers.
class ContainerBuilder {
  public:
    ContainerBuilder() = default;
    ContainerBuilder(const ContainerBuilder&) = delete;
    ContainerBuilder& operator=(const ContainerBuilder&) = delete;

    // A class the container constructs (default constructor, or one taking the Resolver) and
    // then injects.
    template <class T>
    RegistrationBuilder<T> Register(Lifetime lifetime) {
        detail::Registration& r = Add(detail::Registration::Kind::Type, lifetime);
        detail::FillInterfaces<T>(r);
        r.name = TypeName<T>();
        r.make = [](Resolver& resolver) -> std::shared_ptr<void> {
            std::shared_ptr<T> obj;
            if constexpr (std::is_constructible_v<T, Resolver&>) {
                obj = std::make_shared<T>(resolver);
            } else {
                obj = std::make_shared<T>();
            }
            if constexpr (std::is_base_of_v<IInjectable, T>) {
                static_cast<IInjectable&>(*obj).Inject(resolver);
            }
            return obj;
        };
        return RegistrationBuilder<T>(r);
    }

    // An entry point: resolved as the container interfaces it implements; chain AsSelf() to
    // resolve it as itself too.
    template <class T>
    RegistrationBuilder<T> RegisterEntryPoint(Lifetime lifetime = Lifetime::Singleton) {
        RegistrationBuilder<T> b = Register<T>(lifetime);
        b.AsEntryPoint();
        return b;
    }

    // An object that exists already (an engine service); not owned, not injected.
    template <class T>
    RegistrationBuilder<T> RegisterInstance(T& obj) {
        detail::Registration& r = Add(detail::Registration::Kind::Instance, Lifetime::Singleton);
        detail::FillInterfaces<T>(r);
        r.name = TypeName<T>();
        r.existing = &obj;
        return RegistrationBuilder<T>(r);
    }

    // A scene component that exists already: injected when the container is built, before the
    // services when registered before any initialisable service, after their initialisation
    // otherwise.
    template <class T>
    RegistrationBuilder<T> RegisterComponent(T& component) {
        detail::Registration& r = Add(detail::Registration::Kind::Component, Lifetime::Singleton);
        detail::FillInterfaces<T>(r);
        r.name = TypeName<T>();
        r.existing = &component;
        r.lateComponent = AnyInitializable();
        return RegistrationBuilder<T>(r);
    }

    // A value made by a function of the resolver the first time it is needed (once per scope,
    // or every time when transient). The spawn functions and menu factories are made this way.
    template <class F>
    void RegisterFactory(std::function<F(Resolver&)> make, Lifetime lifetime) {
        detail::Registration& r = Add(detail::Registration::Kind::Factory, lifetime);
        r.impl = typeid(F);
        r.name = TypeName<F>();
        r.self = &detail::CastTo<F, F>;
        r.make = [make = std::move(make)](Resolver& resolver) -> std::shared_ptr<void> {
            return std::make_shared<F>(make(resolver));
        };
        r.AddService(typeid(F), &detail::CastTo<F, F>);
    }

    // Builds every registration (see Container) and returns the container. `scene` serves
    // template copies and runs the starts on its next tick (without one they run at once).
    std::unique_ptr<Container> Build(Scene* scene = nullptr);

    std::size_t Count() const { return registrations_.size(); }

  private:
    detail::Registration& Add(detail::Registration::Kind kind, Lifetime lifetime);
    bool AnyInitializable() const;

    std::vector<std::unique_ptr<detail::Registration>> registrations_;
};

}  // namespace engine
