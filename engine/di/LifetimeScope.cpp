/*
 * Ties a container to the component's life: built on waking, disposed on destruction, with Dispose
 * doing nothing before Awake.
 */
#include "engine/di/LifetimeScope.h"

#include "engine/scene/GameObject.h"

namespace engine {

void LifetimeScope::Awake() {
    ContainerBuilder builder;
    engine_.RegisterAll(builder);
    Configure(builder);
    container_ = builder.Build(&scene());
}

void LifetimeScope::OnDestroy() {
    Dispose();
}

void LifetimeScope::Dispose() {
    if (container_) {
        container_->Dispose();
    }
}

}  // namespace engine
