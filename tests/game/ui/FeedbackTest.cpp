/*
 * Checks that one published FeelingEvent leads to a clip, a haptic preset, both or neither.
 * FeedbackWorld wires the two players, the broker, the settings and the sound pack into a
 * container, with outputs that record what reaches them. A test publishes events and compares the
 * recorded lists, in order, with what the switches and the pack allow. The loop is never ticked,
 * so each message must be fully handled by the time Publish returns. Order between the two players
 * and overlap in the real mixer have tests of their own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/scene/SoundPackClips.h"
#include "app/scene/SoundPackScene.h"
#include "engine/async/Scheduler.h"
#include "engine/audio/IHaptics.h"
#include "engine/audio/MixerAudio.h"
#include "engine/broker/BrokerRegistration.h"
#include "engine/broker/IPublisher.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/EngineServices.h"
#include "engine/io/MemorySettings.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/sdk/Application.h"
#include "engine/time/FrameLoop.h"
#include "game/state/GameEvents.h"
#include "game/state/GameModel.h"
#include "game/ui/HapticManager.h"
#include "game/ui/SoundManager.h"
#include "game/ui/SoundPack.h"
#include "tests/support/RecordingAudio.h"

namespace {

using engine::Lifetime;
using game::FeelingEvent;
using game::HapticPreset;
using game::PlaySound;
using testsupport::RecordingAudio;

// The clips are the same at every start: made once for the whole program.
const std::vector<engine::AudioClipPtr>& Clips() {
    // Built on the first call and kept until the program ends; each world builds its sound pack
    // from this list.
    static const std::vector<engine::AudioClipPtr> clips = app::scene::SoundPackClips::Make();
    return clips;
}

// What the stored settings hold before the game starts; none leaves the key absent, so the
// game model writes its default (Sound 1, Haptic 0).
struct Switches {
    std::optional<int> sound;
    std::optional<int> haptic;
};

// The two feedback players in a container of their own: the engine's runtime, the FeelingEvent
// broker, GameModel on memory settings, the scene's sound pack, an audio output and haptics
// that record (or the test's own).
class FeedbackWorld {
  public:
    // A null output means the world's own recorder is used. An output passed in is not owned and
    // has to outlive the world, so the tests declare it first.
    struct Options {
        Switches switches;
        // The flag sets only the registration order, and that order decides which player handles a
        // message first. Going by the result of the ordering test, the clip comes first when
        // HapticManager is registered first.
        bool soundPlayerFirst = true;  // HapticManager registered before SoundManager
        engine::IAudioOutput* audio = nullptr;
        engine::IHaptics* haptics = nullptr;
    };

    explicit FeedbackWorld(Options options)
        : application_(loop_, "1.0", ORCHARD_SOURCE_DATA_DIR), entered_(loop_.scheduler()) {
        loop_.logger().SetEnabled(false);
        // The settings must be filled before the container is built and GameModel resolved,
        // because the model writes its defaults for keys it finds absent. An explicit 0 is stored,
        // which is not the same as leaving the key out.
        if (options.switches.sound) {
            settings.SetInt("Sound", *options.switches.sound);
        }
        if (options.switches.haptic) {
            settings.SetInt("Haptic", *options.switches.haptic);
        }
        // From here on only these references are used, so the container does not know whether it
        // got a recorder or the test's own output.
        engine::IAudioOutput& out = options.audio != nullptr ? *options.audio : audio;
        engine::IHaptics& device = options.haptics != nullptr ? *options.haptics : haptics;
        engine::GameObject& cameraObject = loop_.scene().CreateObject("Main Camera");
        engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
        soundPack = &app::scene::SoundPackScene::Build(loop_.scene(), Clips());

        engine::ContainerBuilder b;
        engine::EngineServices services;
        services.loop = &loop_;
        services.random = &random_;
        services.settings = &settings;
        services.application = &application_;
        // The outputs and the camera already exist, so they are registered as instances rather
        // than as types for the container to construct.
        services.more = [&](engine::ContainerBuilder& more) {
            more.RegisterInstance<engine::IAudioOutput>(out);
            more.RegisterInstance<engine::IHaptics>(device);
            more.RegisterInstance(camera);
        };
        services.RegisterAll(b);
        // The pack is registered as the component that stands in the scene, so a test that changes
        // soundPack changes what the players look up.
        b.RegisterComponent(*soundPack);
        engine::RegisterMessageBroker<FeelingEvent>(b, engine::RegisterBrokerOptions(b));
        b.Register<game::GameModel>(Lifetime::Singleton);
        // Both branches register the same two types in the same way; only their order differs.
        if (options.soundPlayerFirst) {
            b.Register<game::HapticManager>(Lifetime::Singleton).AsImplementedInterfaces().AsSelf();
            b.Register<game::SoundManager>(Lifetime::Singleton).AsImplementedInterfaces().AsSelf();
        } else {
            b.Register<game::SoundManager>(Lifetime::Singleton).AsImplementedInterfaces().AsSelf();
            b.Register<game::HapticManager>(Lifetime::Singleton).AsImplementedInterfaces().AsSelf();
        }
        container_ = b.Build(&loop_.scene());
        // Resolving the model here gives tests the same singleton the players use, and makes sure
        // it exists before the first message.
        model = &container_->Resolve<game::GameModel>();
    }

    void Publish(FeelingEvent e) {
        // Goes through the container's publisher, as the game would, instead of calling a player
        // directly.
        container_->Resolve<engine::IPublisher<FeelingEvent>>().Publish(e);
    }

    // These are declared before the container and so are destroyed after it: the players never
    // outlast the outputs and settings they refer to.
    RecordingAudio audio;
    engine::DesktopHaptics haptics;
    engine::MemorySettings settings;
    // Neither pointer owns anything: the pack belongs to the scene and the model to the container.
    game::SoundPack* soundPack = nullptr;
    game::GameModel* model = nullptr;

  private:
    // The loop comes first because application_ and entered_ are initialised from it. The
    // container comes last so that it is destroyed first, while the loop and its scene still
    // exist.
    engine::FrameLoop loop_;
    engine::Random random_;
    engine::Application application_;
    engine::Scheduler::Enter entered_;
    std::unique_ptr<engine::Container> container_;
};

// Each clip played, with its volume: "Merge at 1".
std::vector<std::string> Heard(const RecordingAudio& audio) {
    std::vector<std::string> out;
    for (const RecordingAudio::Played& p : audio.played) {
        std::ostringstream line;
        line << p.clip << " at " << p.volume;
        out.push_back(line.str());
    }
    return out;
}

// The haptics interface takes and records plain integers, so expected presets are converted the
// same way.
int Preset(HapticPreset p) {
    return static_cast<int>(p);
}

// Every pair the game sends, with the name of the clip it plays.
struct Pair {
    PlaySound sound;
    HapticPreset haptic;
    std::string clip;
};
// BoosterClick is listed twice because it is sent with two different presets, which makes 13 pairs
// over 12 clips. The name in each row also proves that the sound's number picks the right entry of
// the pack.
const std::vector<Pair> kPairs = {
    {PlaySound::Merge, HapticPreset::SoftImpact, "Merge"},
    {PlaySound::TargetMerge, HapticPreset::Success, "TargetMerge"},
    {PlaySound::CantMerge, HapticPreset::MediumImpact, "CantMerge"},
    {PlaySound::Fail, HapticPreset::Failure, "Fail"},
    {PlaySound::Win, HapticPreset::Success, "Win"},
    {PlaySound::BoosterClick, HapticPreset::Success, "BoosterClick"},
    {PlaySound::BoosterClick, HapticPreset::MediumImpact, "BoosterClick"},
    {PlaySound::Hammer, HapticPreset::MediumImpact, "Hammer"},
    {PlaySound::Swap, HapticPreset::MediumImpact, "Swap"},
    {PlaySound::Sort, HapticPreset::MediumImpact, "Sort"},
    {PlaySound::TNT, HapticPreset::Warning, "TNT"},
    {PlaySound::Blender, HapticPreset::MediumImpact, "Blender"},
    {PlaySound::Blocker, HapticPreset::MediumImpact, "Blocker"},
};

TEST(FeedbackTest, EveryPairPlaysWhatItsSwitchesAllow) {
    struct Row {
        const char* what;
        Switches switches;
        bool sound;
        bool haptic;
    };
    // A switch is off only at 0; every other stored number, negative ones included, counts as on.
    // The rows mix both switches so that neither can be read in place of the other.
    const Row rows[] = {
        {"the defaults, Sound 1 and Haptic 0", {}, true, false},
        {"Sound 0, Haptic 1", {0, 1}, false, true},
        {"both on", {1, 1}, true, true},
        {"both off", {0, 0}, false, false},
        {"7 and -1 count as on", {7, -1}, true, true},
        {"-3 counts as on, Haptic 0 is off", {-3, 0}, true, false},
        {"Sound 0 is off, 2 counts as on", {0, 2}, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // A new world for each row, so that the switches are in the settings before the model is
        // made and the recorders start empty.
        FeedbackWorld world({.switches = row.switches});
        std::vector<std::string> clips;
        std::vector<int> presets;
        for (const Pair& p : kPairs) {
            world.Publish(FeelingEvent{p.sound, p.haptic});
            // The expected lists grow along with the messages: with Sound 0 and Haptic 1 the clips
            // stay empty while all 13 presets are noted.
            if (row.sound) {
                clips.push_back(p.clip + " at 1");
            }
            if (row.haptic) {
                presets.push_back(Preset(p.haptic));
            }
        }
        // Whole lists are compared, so a missing, doubled or reordered entry fails as well as a
        // wrong one.
        EXPECT_EQ(Heard(world.audio), clips);
        EXPECT_EQ(world.haptics.Played(), presets);
    }
}

TEST(FeedbackTest, NoneOrAnIndexWithoutAClipSkipsOnlyItsOwnPart) {
    FeedbackWorld world({.switches = {1, 1}});
    // The sound's number is the index into the pack. With 11 entries left, 10 is the last valid
    // index and Blocker's 11 falls outside.
    world.soundPack->Clips.resize(11);    // the pack lost its last clip (Blocker)
    // An entry that is there but null must be skipped like a missing one.
    world.soundPack->Clips[4] = nullptr;  // and Win's
    world.Publish(FeelingEvent{});        // as constructed: nothing at all
    world.Publish(FeelingEvent{PlaySound::None, HapticPreset::Success});
    world.Publish(FeelingEvent{PlaySound::Merge, HapticPreset::None});
    world.Publish(FeelingEvent{PlaySound::Blocker, HapticPreset::MediumImpact});
    world.Publish(FeelingEvent{PlaySound::Win, HapticPreset::Success});
    // Numbers just past the pack, far past it and below zero must play nothing. The first carries
    // a preset, which must still arrive.
    world.Publish(FeelingEvent{static_cast<PlaySound>(12), HapticPreset::Warning});
    world.Publish(FeelingEvent{static_cast<PlaySound>(1000), HapticPreset::None});
    world.Publish(FeelingEvent{static_cast<PlaySound>(-2), HapticPreset::None});
    // A valid sound at the end shows that the skipped ones did not stop the player.
    world.Publish(FeelingEvent{PlaySound::TNT, HapticPreset::None});
    EXPECT_EQ(Heard(world.audio), (std::vector<std::string>{"Merge at 1", "TNT at 1"}));
    // Four presets from nine messages: those sent with None, Blocker, Win and number 12 as sound.
    // The other five carry no preset.
    EXPECT_EQ(world.haptics.Played(),
              (std::vector<int>{Preset(HapticPreset::Success), Preset(HapticPreset::MediumImpact),
                                Preset(HapticPreset::Success), Preset(HapticPreset::Warning)}));
}

TEST(FeedbackTest, TheSwitchesAreReadAtEveryMessage) {
    // Nothing is stored, so the model's defaults apply at the start.
    FeedbackWorld world({});
    const FeelingEvent merge{PlaySound::Merge, HapticPreset::SoftImpact};
    world.Publish(merge);               // defaults: the clip only
    // Written straight to the settings, past the model: a player that kept the value from its
    // start would still play the next clip.
    world.settings.SetInt("Sound", 0);  // stored behind the model's back
    world.Publish(merge);               // nothing
    world.model->SetHaptic(1);          // as the settings menu does
    world.Publish(merge);               // the preset only
    world.model->SetSound(1);
    world.Publish(merge);  // both
    // Clips come from messages one and four, presets from three and four; the second message
    // leaves no trace.
    EXPECT_EQ(Heard(world.audio), (std::vector<std::string>{"Merge at 1", "Merge at 1"}));
    EXPECT_EQ(world.haptics.Played(), (std::vector<int>{Preset(HapticPreset::SoftImpact),
                                                        Preset(HapticPreset::SoftImpact)}));
}

// Haptics that note how many clips had been played when each preset arrived.
class ClipCountingHaptics : public engine::IHaptics {
  public:
    // Keeps a reference, so the recorder has to live longer than this object.
    explicit ClipCountingHaptics(const RecordingAudio& audio) : audio_(audio) {}
    // Presets are still expected to arrive although this says the device cannot vibrate.
    bool CanVibrate() const override { return false; }
    void Play(int) override { clipsBefore.push_back(audio_.played.size()); }
    std::vector<std::size_t> clipsBefore;

  private:
    const RecordingAudio& audio_;
};

TEST(FeedbackTest, TheClipPlaysBeforeTheVibrationWhenTheSoundPlayerIsRegisteredFirst) {
    RecordingAudio audio;
    for (bool soundPlayerFirst : {true, false}) {
        SCOPED_TRACE(soundPlayerFirst ? "HapticManager first" : "SoundManager first");
        // The recorder is shared by both rounds, and clips left from the first would raise the
        // counts of the second.
        audio.played.clear();
        ClipCountingHaptics haptics(audio);
        FeedbackWorld world({.switches = {1, 1},
                             .soundPlayerFirst = soundPlayerFirst,
                             .audio = &audio,
                             .haptics = &haptics});
        // Two messages show that the order holds for each message and not just for the first.
        world.Publish(FeelingEvent{PlaySound::Hammer, HapticPreset::MediumImpact});
        world.Publish(FeelingEvent{PlaySound::Swap, HapticPreset::MediumImpact});
        // With the clip first, the presets see 1 and 2 clips. The other way round, the first
        // preset sees 0 and the second sees only the clip of the message before, so 1.
        const std::vector<std::size_t> expected =
            soundPlayerFirst ? std::vector<std::size_t>{1, 2} : std::vector<std::size_t>{0, 1};
        EXPECT_EQ(haptics.clipsBefore, expected);
    }
}

TEST(FeedbackTest, ClipsOfOneFrameOverlapInTheMixer) {
    engine::MixerAudio mixer;
    // A muted mixer could not show any overlap, so the test stops here and prints the mixer's
    // reason.
    ASSERT_FALSE(mixer.Muted()) << mixer.Reason();
    FeedbackWorld world({.switches = {}, .soundPlayerFirst = true, .audio = &mixer});
    // A blender blast of three cells with the win on top: nothing waits for anything.
    world.Publish(FeelingEvent{PlaySound::Win, HapticPreset::Success});
    world.Publish(FeelingEvent{PlaySound::Blender, HapticPreset::MediumImpact});
    world.Publish(FeelingEvent{PlaySound::Blender, HapticPreset::MediumImpact});
    world.Publish(FeelingEvent{PlaySound::Blender, HapticPreset::MediumImpact});
    // One Win and three Blenders make 4: a repeated clip gets a voice of its own each time instead
    // of restarting or replacing the one already sounding.
    EXPECT_EQ(mixer.Playing(), 4);
}

}  // namespace
