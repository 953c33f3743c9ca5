#pragma once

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
// Taps on cells and baskets are taps at the screen position where they show, through the
// engine's input and the tap router; the boosters are armed by the messages their buttons send.
class BoardWorld : public BoardWorldFakes, public app::world::HeadlessWorld {
  public:
    explicit BoardWorld(int randomSeed = 1);
    // The fakes play every service the options leave null.
    explicit BoardWorld(app::world::HeadlessWorld::Options options, int randomSeed = 1);

    ScriptedRandom& RandomGenerator() { return random; }

    // A tap on the middle of the cell at (row, column). True when it reached something the
    // armed mode acts on: an item; a blocker's view with the hammer armed.
    bool Tap(int row, int column);
    // A tap on the listed basket at that index. True when it reached a basket for sale now
    // with nothing armed.
    bool TapBasket(std::size_t index);
    // The booster buttons' messages: the sort starts at once and drops taps until it is used;
    // the hammer and the swap wait for a tap. A click leaves only its own mode on.
    void ClickSort();
    void ArmHammer();
    void ArmSwap();
    enum class Mode { None, Sort, Hammer, Swap };
    Mode Armed();

    // A tap on a random cell of the board, from the tapper's own generator.
    bool RandomTap(engine::Random& tapper);
    // A random action: mostly taps, sometimes a booster (then a tap) or a basket purchase. The
    // taps are screen positions queued for the next tick's input phase.
    void RandomAction(engine::Random& tapper);
    // A tap on the middle of a piece of UI (its position is on the screen), at once.
    void TapObject(const engine::GameObject& obj);
    // A tap at a screen position, taken in the next tick's input phase.
    void QueueTap(engine::Vector2 at);

    std::vector<game::FeelingEvent> feelings;
    bool checkInvariants = true;

  protected:
    void AfterTick() override;

  private:
    // Taps at `at`; whether the tap reached the tap router and the first object selected there
    // is one the armed mode acts on.
    bool TapReaches(engine::Vector2 at);
    void Routed(engine::Vector2) { routed_ = true; }

    bool routed_ = false;
};

}  // namespace testsupport
