#pragma once

#include <memory>
#include <optional>

#include "engine/broker/DisposableBag.h"
#include "engine/core/IDisposable.h"
#include "engine/di/EntryPoints.h"

namespace qv::drux::framework {

// Base of the services the container builds: initialisation in two steps (Init, then
// Subscriptions), and one bag for the broker subscriptions that Subscriptions adds to
// _bagBuilder, released by Dispose.
class BaseSubscribable : public engine::IInitializable,
                         public engine::IDisposable,
                         public engine::IInjectable {
  public:
    // Opens a new bag builder, runs Init then Subscriptions, seals the bag. An override calls
    // this one first.
    void Initialize() override;
    virtual void Init() {}
    virtual void Subscriptions() {}
    // Releases the bag, if there is one.
    void Dispose() override;

    void Inject(engine::Resolver&) override {}

  protected:
    std::shared_ptr<engine::IDisposable> _subscription;
    std::optional<engine::DisposableBagBuilder> _bagBuilder;
};

}  // namespace qv::drux::framework
