/*
 * Resolves the two ends of AppReadyEvent and routes the event to OnAppReady. Inject must come
 * before Initialize, because Subscriptions, run from there, uses the subscriber.
 */
#include "framework/services/BaseAppManager.h"

namespace qv::drux::framework {

void BaseAppManager::Inject(engine::Resolver& resolver) {
    BaseSubscribable::Inject(resolver);
    AppReadyEventPublisher = &resolver.Resolve<engine::IPublisher<AppReadyEvent>>();
    AppReadyEventSubscriber = &resolver.Resolve<engine::ISubscriber<AppReadyEvent>>();
}

void BaseAppManager::Subscriptions() {
    _bagBuilder->Add(
        AppReadyEventSubscriber->Subscribe([this](const AppReadyEvent& e) { OnAppReady(e); }));
}

}  // namespace qv::drux::framework
