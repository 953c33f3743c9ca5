#pragma once

#include <functional>
#include <memory>

#include "engine/core/IDisposable.h"

namespace engine {

// Hears the messages of one type. The returned handle ends the subscription when disposed;
// dropping it does not.
template <class T>
class ISubscriber {
  public:
    virtual ~ISubscriber() = default;
    virtual std::shared_ptr<IDisposable> Subscribe(std::function<void(const T&)> handler) = 0;
};

}  // namespace engine
