/*
 * Runs the two-step initialisation and gathers its subscriptions into one disposable.
 */
#include "framework/services/BaseSubscribable.h"

namespace qv::drux::framework {

void BaseSubscribable::Initialize() {
    // The builder must exist before Subscriptions adds to it.
    _bagBuilder.emplace(engine::DisposableBag::CreateBuilder());
    Init();
    Subscriptions();
    _subscription = _bagBuilder->Build();
}

void BaseSubscribable::Dispose() {
    if (_subscription) {
        _subscription->Dispose();
    }
}

}  // namespace qv::drux::framework
