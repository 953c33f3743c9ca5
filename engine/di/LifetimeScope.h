#pragma once

#include <memory>

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/EngineServices.h"
#include "engine/scene/Component.h"

namespace engine {

// The scene component of a container's scope: when the scene wakes it, it registers the engine's
// services, runs Configure and builds the container; when it is destroyed, the container is
// disposed with everything it built.
class LifetimeScope : public Component {
  public:
    // Before the component wakes: the engine services to register first.
    void SetEngine(EngineServices services) { engine_ = std::move(services); }
    const EngineServices& Engine() const { return engine_; }

    Container* container() const { return container_.get(); }

    virtual void Dispose();

  protected:
    void Awake() override;
    void OnDestroy() override;

    virtual void Configure(ContainerBuilder& builder) = 0;

  private:
    EngineServices engine_;
    std::unique_ptr<Container> container_;
};

}  // namespace engine
