#pragma once

#include "engine/broker/BrokerRegistration.h"
#include "engine/di/LifetimeScope.h"

namespace qv::drux::framework {

// The base of an application's composition root. Configure switches the logger off, sets 60
// frames a second, registers the broker services, the broker of AppReadyEvent and the menu
// factory and spawn services, then calls the registration hooks in order. A subclass that
// overrides Configure calls this one first.
class AbsLifeTimeScope : public engine::LifetimeScope {
  public:
    const engine::BrokerOptions& BrokerOptions() const { return _brokerOptions; }
    void SetBrokerOptions(const engine::BrokerOptions& options) { _brokerOptions = options; }

  protected:
    void Configure(engine::ContainerBuilder& builder) override;

    virtual void RegisterComponents(engine::ContainerBuilder&) {}
    virtual void RegisterEntryPoints(engine::ContainerBuilder&) {}
    virtual void RegisterMessages(engine::ContainerBuilder&, const engine::BrokerOptions&) {}
    virtual void RegisterServices(engine::ContainerBuilder&) {}
    virtual void RegisterSpawners(engine::ContainerBuilder&) {}
    virtual void RegisterMenus(engine::ContainerBuilder&) {}

  private:
    engine::BrokerOptions _brokerOptions;
};

}  // namespace qv::drux::framework
