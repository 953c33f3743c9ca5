/*
 * Turns feedback messages into one-shot sounds. Inject fetches the game model, the subscriber and
 * the sound pack; Subscriptions registers the handler through that subscriber, so it must run
 * after Inject.
 */
#include "game/ui/HapticManager.h"

#include <cstddef>

#include "engine/audio/AudioSource.h"
#include "engine/di/Resolver.h"
#include "game/state/GameModel.h"
#include "game/ui/SoundPack.h"

namespace game {

void HapticManager::Inject(engine::Resolver& resolver) {
    BaseSubscribable::Inject(resolver);
    _gameModel = &resolver.Resolve<GameModel>();
    _feelingEvent = &resolver.Resolve<engine::ISubscriber<FeelingEvent>>();
    _soundPack = &resolver.Resolve<SoundPack>();
}

void HapticManager::Subscriptions() {
    _feelingEvent->Subscribe([this](const FeelingEvent& e) { OnFeelingEvent(e); });
}

void HapticManager::OnFeelingEvent(const FeelingEvent& feelingEvent) {
    if (_gameModel->Sound() == 0 || feelingEvent.SoundType == PlaySound::None) {
        return;
    }
    const int index = static_cast<int>(feelingEvent.SoundType);
    // The range test below comes before the lookup, so only an existing slot is read; an empty
    // slot or an unset audio source also ends the call.
    const auto& clips = _soundPack->Clips;
    // A pack short of clips is broken scene data; the message then goes unheard.
    if (index < 0 || static_cast<std::size_t>(index) >= clips.size() || !clips[index] ||
        _soundPack->AudioSource == nullptr) {
        return;
    }
    _soundPack->AudioSource->PlayOneShot(clips[index].get(), 1.0f);
}

}  // namespace game
