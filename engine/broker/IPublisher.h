#pragma once

namespace engine {

// Sends messages of one type to every subscriber of its broker, synchronously.
template <class T>
class IPublisher {
  public:
    virtual ~IPublisher() = default;
    virtual void Publish(const T& message) = 0;
};

}  // namespace engine
