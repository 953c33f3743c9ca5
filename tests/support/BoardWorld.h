#pragma once

#include <functional>
#include <vector>

#include "app/world/HeadlessWorld.h"
#include "engine/audio/IHaptics.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "game/state/GameEvents.h"
#include "tests/support/RecordingAnalytics.h"
#include "tests/support/RecordingAudio.h"
#include "tests/support/RecordingPublisherSdk.h"
#include "tests/support/ScriptedRandom.h"

namespace testsupport {

// The fakes a board test plays through; made before the world that uses them.
struct BoardWorldFakes {
    explicit BoardWorldFakes(int randomSeed) : random(randomSeed) {}

    ScriptedRandom random;
    RecordingAnalytics analytics;
    RecordingPublisherSdk publisher;
    RecordingAudio audio;
    engine::DesktopHaptics haptics;
};

// The headless world with recording fakes and a scriptable generator. After every tick the
// board's invariants are checked, and a broken one fails the running test (see Violations).
class BoardWorld : public BoardWorldFakes, public app::world::HeadlessWorld {
  public:
    // What the world shows besides the board: nothing (the goals kept by a GoalTracker), or
    // the game screen, whose presenter the board then asks whether the goals are met.
    enum class Screen { None, Game };

    explicit BoardWorld(int randomSeed = 1);
    explicit BoardWorld(Screen screen, int randomSeed = 1);

    ScriptedRandom& RandomGenerator() { return random; }

    // A tap on a random cell of the board, from the tapper's own generator.
    bool RandomTap(engine::Random& tapper);
    // A random action: mostly taps, sometimes a booster (then a tap) or a basket purchase.
    void RandomAction(engine::Random& tapper);

    std::vector<game::FeelingEvent> feelings;
    bool checkInvariants = true;

  protected:
    // For fixtures built on this one: `adjust` changes the world's options before it is made.
    BoardWorld(Screen screen, int randomSeed,
               const std::function<void(app::world::HeadlessWorld::Options&)>& adjust);

    void AfterTick() override;
};

}  // namespace testsupport
