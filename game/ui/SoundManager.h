#pragma once

#include "engine/broker/ISubscriber.h"
#include "framework/services/BaseSubscribable.h"
#include "game/state/GameEvents.h"

namespace engine {
class IHaptics;
}

namespace game {

class GameModel;

// Plays the vibration of every piece of feedback (the sound is HapticManager's): the preset
// HapticType, handed to the device's haptics as it is.
class SoundManager : public qv::drux::framework::BaseSubscribable {
  public:
    void Inject(engine::Resolver& resolver) override;
    void Init() override {}
    void Subscriptions() override;

    // Plays the preset when the stored Haptic is not 0 and HapticType is not None; the switch
    // is read anew at every message.
    void OnFeelingEvent(const FeelingEvent& feelingEvent);

  private:
    GameModel* _gameModel = nullptr;
    engine::ISubscriber<FeelingEvent>* _feelingEvent = nullptr;
    engine::IHaptics* _haptics = nullptr;
};

}  // namespace game
