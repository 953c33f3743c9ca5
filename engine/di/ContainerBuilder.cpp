/*
 * Collects registrations and hands them to a new container, which Build starts before returning
 * it. Build takes the list away, leaving the builder empty.
 */
#include "engine/di/ContainerBuilder.h"

#include "engine/di/Container.h"

namespace engine {

detail::Registration& ContainerBuilder::Add(detail::Registration::Kind kind, Lifetime lifetime) {
    auto r = std::make_unique<detail::Registration>();
    r->kind = kind;
    r->lifetime = lifetime;
    registrations_.push_back(std::move(r));
    // Refers to the heap object, so it stays valid as the vector grows.
    return *registrations_.back();
}

bool ContainerBuilder::AnyInitializable() const {
    for (const auto& r : registrations_) {
        if (r->RegisteredAs(typeid(IInitializable))) {
            return true;
        }
    }
    return false;
}

std::unique_ptr<Container> ContainerBuilder::Build(Scene* scene) {
    auto container = std::make_unique<Container>(std::move(registrations_), scene);
    registrations_.clear();
    container->Start();
    return container;
}

}  // namespace engine
