#pragma once

#include "engine/async/Task.h"
#include "engine/broker/IPublisher.h"
#include "engine/broker/ISubscriber.h"
#include "engine/di/Resolver.h"
#include "framework/services/AppReadyEvent.h"
#include "framework/services/BaseSubscribable.h"

namespace qv::drux::framework {

// Base of the application's start-up manager: hears AppReadyEvent (its subscription kept in the
// bag) and is started by the container once every service is initialised.
class BaseAppManager : public BaseSubscribable, public engine::IAsyncStartable {
  public:
    engine::IPublisher<AppReadyEvent>* AppReadyEventPublisher = nullptr;
    engine::ISubscriber<AppReadyEvent>* AppReadyEventSubscriber = nullptr;

    void Inject(engine::Resolver& resolver) override;
    void Subscriptions() override;

    engine::Task<void> StartAsync(engine::CancellationToken cancellation) override = 0;
    virtual void OnAppReady(const AppReadyEvent& appReadyEvent) = 0;
};

}  // namespace qv::drux::framework
