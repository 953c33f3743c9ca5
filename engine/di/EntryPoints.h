#pragma once

#include "engine/async/Task.h"

namespace engine {

class Resolver;

// A class that wants its dependencies: the container calls Inject right after constructing it
// (or, for a scene component, when the container is built or the component is instantiated),
// before anything uses it. A subclass that overrides Inject calls its base's first.
class IInjectable {
  public:
    virtual ~IInjectable() = default;
    virtual void Inject(Resolver& resolver) = 0;
};

// Initialised by the container once every initialisable service has been built, in
// registration order.
class IInitializable {
  public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

// Never cancelled here; present so starters can ask.
struct CancellationToken {
    bool IsCancellationRequested() const { return false; }
};

// Started by the container on a later pass of the frame loop, after initialisation.
class IAsyncStartable {
  public:
    virtual ~IAsyncStartable() = default;
    virtual Task<void> StartAsync(CancellationToken cancellation) = 0;
};

}  // namespace engine
