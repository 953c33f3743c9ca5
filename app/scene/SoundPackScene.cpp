/*
 * Creates one scene object that carries both the sound pack and its audio source, then hands the
 * pack its clips; the shorter Build synthesises those first.
 */
#include "app/scene/SoundPackScene.h"

#include <utility>

#include "app/scene/SoundPackClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/ui/SoundPack.h"

namespace app::scene {

game::SoundPack& SoundPackScene::Build(engine::Scene& scene) {
    return Build(scene, SoundPackClips::Make());
}

game::SoundPack& SoundPackScene::Build(engine::Scene& scene,
                                       std::vector<engine::AudioClipPtr> clips) {
    engine::GameObject& obj = scene.CreateObject("SoundPack");
    auto& pack = obj.AddComponent<game::SoundPack>();
    pack.AudioSource = &obj.AddComponent<engine::AudioSource>();
    // The pack receives the clips in the order given, so a caller's own list must follow PlaySound
    // too.
    pack.Clips = std::move(clips);
    return pack;
}

}  // namespace app::scene
