#pragma once

#include "engine/broker/MessageBroker.h"
#include "engine/di/ContainerBuilder.h"

namespace engine {

// What registering the broker services returns; every message broker is registered with it.
struct BrokerOptions {};

// Registers the broker's own services (none are needed beyond the per-type brokers) and returns
// the options that every RegisterMessageBroker call takes.
inline BrokerOptions RegisterBrokerOptions(ContainerBuilder&) {
    return BrokerOptions{};
}

// One broker for messages of type T, resolved as its publisher and its subscriber.
template <class T>
void RegisterMessageBroker(ContainerBuilder& builder, const BrokerOptions&) {
    builder.Register<MessageBroker<T>>(Lifetime::Singleton)
        .template As<IPublisher<T>>()
        .template As<ISubscriber<T>>()
        .AsSelf();
}

}  // namespace engine
