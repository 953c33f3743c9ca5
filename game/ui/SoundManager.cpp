/*
 * Plays haptic feedback for feeling events, reading the stored setting at each event, so a change
 * counts from the next one.
 */
#include "game/ui/SoundManager.h"

#include "engine/audio/IHaptics.h"
#include "engine/di/Resolver.h"
#include "game/state/GameModel.h"

namespace game {

void SoundManager::Inject(engine::Resolver& resolver) {
    BaseSubscribable::Inject(resolver);
    _gameModel = &resolver.Resolve<GameModel>();
    _feelingEvent = &resolver.Resolve<engine::ISubscriber<FeelingEvent>>();
    _haptics = &resolver.Resolve<engine::IHaptics>();
}

void SoundManager::Subscriptions() {
    _feelingEvent->Subscribe([this](const FeelingEvent& e) { OnFeelingEvent(e); });
}

void SoundManager::OnFeelingEvent(const FeelingEvent& feelingEvent) {
    // Either a stored 0 or the None preset is enough to keep the device still.
    if (_gameModel->Haptic() == 0 || feelingEvent.HapticType == HapticPreset::None) {
        return;
    }
    _haptics->Play(static_cast<int>(feelingEvent.HapticType));
}

}  // namespace game
