/*
 * Hands the engine services the program has set to a container builder as existing instances. A
 * null pointer is skipped, so a service that was left out is simply not registered. The optional
 * callback runs last, on the same builder.
 */
#include "engine/di/EngineServices.h"

#include "engine/di/ContainerBuilder.h"
#include "engine/io/IStoredSettings.h"
#include "engine/random/IRandom.h"
#include "engine/sdk/Application.h"
#include "engine/sdk/IAnalytics.h"
#include "engine/sdk/IPublisherSdk.h"
#include "engine/time/FrameLoop.h"

namespace engine {

void EngineServices::RegisterAll(ContainerBuilder& builder) const {
    // Without a loop its scene, scheduler, tweens, clock and logger are missing too, since they
    // are reached through it.
    if (loop != nullptr) {
        builder.RegisterInstance(*loop);
        builder.RegisterInstance(loop->scene());
        builder.RegisterInstance(loop->scheduler());
        builder.RegisterInstance(loop->tweens());
        builder.RegisterInstance(loop->clock());
        builder.RegisterInstance(loop->logger());
    }
    if (random != nullptr) {
        builder.RegisterInstance(*random);
    }
    if (settings != nullptr) {
        builder.RegisterInstance(*settings);
    }
    if (application != nullptr) {
        builder.RegisterInstance(*application);
    }
    if (analytics != nullptr) {
        builder.RegisterInstance(*analytics);
    }
    if (publisher != nullptr) {
        builder.RegisterInstance(*publisher);
    }
    if (more) {
        more(builder);
    }
}

}  // namespace engine
