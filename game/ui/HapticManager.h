#pragma once

#include "engine/broker/ISubscriber.h"
#include "framework/services/BaseSubscribable.h"
#include "game/state/GameEvents.h"

namespace game {

class GameModel;
class SoundPack;

// Plays the sound of every piece of feedback (the vibration is SoundManager's): clip number
// SoundType of the sound pack, once, at full volume, over whatever is still playing.
class HapticManager : public qv::drux::framework::BaseSubscribable {
  public:
    void Inject(engine::Resolver& resolver) override;
    void Init() override {}
    void Subscriptions() override;

    // Plays the clip when the stored Sound is not 0 and SoundType is not None; the switch is
    // read anew at every message. An index without a clip in the pack plays nothing.
    void OnFeelingEvent(const FeelingEvent& feelingEvent);

  private:
    GameModel* _gameModel = nullptr;
    engine::ISubscriber<FeelingEvent>* _feelingEvent = nullptr;
    SoundPack* _soundPack = nullptr;
};

}  // namespace game
