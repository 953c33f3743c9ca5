#pragma once

namespace engine {

// Something that releases what it holds when disposed: a service at the end of its scope, a
// broker subscription, a bag of subscriptions.
class IDisposable {
  public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace engine
