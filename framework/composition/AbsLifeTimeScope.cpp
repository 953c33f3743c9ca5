/*
 * Sets the engine-wide settings first, then fills the container builder with the shared services,
 * and last hands the same builder to the subclass hooks.
 */
#include "framework/composition/AbsLifeTimeScope.h"

#include "engine/scene/Scene.h"
#include "engine/sdk/Application.h"
#include "engine/time/FrameLoop.h"
#include "framework/menu/MenuFactoryService.h"
#include "framework/pool/ObjectSpawnService.h"
#include "framework/services/AppReadyEvent.h"

namespace qv::drux::framework {

void AbsLifeTimeScope::Configure(engine::ContainerBuilder& builder) {
    scene().logger().SetEnabled(false);
    // The application takes precedence over the frame loop; with neither present the frame rate is
    // left alone.
    if (Engine().application != nullptr) {
        Engine().application->SetTargetFrameRate(60);
    } else if (Engine().loop != nullptr) {
        Engine().loop->SetTargetFrameRate(60);
    }
    // Must be stored before the lines below, because the AppReadyEvent broker and RegisterMessages
    // both read it through BrokerOptions().
    SetBrokerOptions(engine::RegisterBrokerOptions(builder));
    engine::RegisterMessageBroker<AppReadyEvent>(builder, BrokerOptions());
    builder.Register<menu::MenuFactoryService>(engine::Lifetime::Singleton);
    builder.Register<spawner::ObjectSpawnService>(engine::Lifetime::Singleton);

    RegisterComponents(builder);
    RegisterEntryPoints(builder);
    RegisterMessages(builder, BrokerOptions());
    RegisterServices(builder);
    RegisterSpawners(builder);
    RegisterMenus(builder);
}

}  // namespace qv::drux::framework
