#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/scene/BoardSceneParts.h"
#include "engine/audio/IHaptics.h"
#include "engine/broker/IPublisher.h"
#include "engine/broker/ISubscriber.h"
#include "engine/di/Container.h"
#include "engine/io/MemorySettings.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "engine/sdk/Application.h"
#include "engine/time/FrameLoop.h"
#include "game/board/BasketController.h"
#include "game/board/BasketCreator.h"
#include "game/board/BoardController.h"
#include "game/board/BoardCreator.h"
#include "game/state/GameEvents.h"
#include "game/state/GameModel.h"
#include "tests/support/GoalTracker.h"
#include "tests/support/RecordingAnalytics.h"
#include "tests/support/RecordingAudio.h"
#include "tests/support/RecordingPublisherSdk.h"
#include "tests/support/ScriptedRandom.h"

namespace game {
class BasketContainer;
class ConfettiCamera;
class GridBGCanvas;
class GridBGItem;
class GridContainer;
class ParticleContainer;
}  // namespace game

namespace testsupport {

using BoardSceneParts = app::scene::BoardSceneParts;

// A board on the virtual clock: the engine's runtime (its logger off, as the program has it; a
// test that reads the log switches it on), the game's services in a container with
// recording fakes for sound, haptics, analytics and the publisher, the scene's board parts, the
// real board creator with its pools and the board controller, whose goal check is a
// GoalTracker. A level is loaded and torn down as the level flow does it, with its routine
// scope and the outcome callbacks hooked; a win stops the board. After every tick the
// invariants are checked (see Violations).
class BoardWorld {
  public:
    explicit BoardWorld(int randomSeed = 1);
    ~BoardWorld();
    BoardWorld(const BoardWorld&) = delete;
    BoardWorld& operator=(const BoardWorld&) = delete;

    // Opens the level's scope, seeds the generator, builds the board, starts the controller on
    // the level and sets the move budget.
    void Load(std::shared_ptr<game::WrapperLevelData> level);
    // Load, then run until the board takes taps.
    void LoadAndOpen(std::shared_ptr<game::WrapperLevelData> level);
    // Ends the scope first, then tears the board down.
    void Teardown();
    bool Loaded() const { return scope_ != nullptr; }

    // One frame; fails the running test on a broken invariant when checking is on.
    void Tick(double dt = engine::FrameLoop::kDefaultStep);
    void Run(double seconds, double dt = engine::FrameLoop::kDefaultStep);
    // Ticks until no routine of the level waits (at most `limit` seconds); false on timeout.
    bool RunUntilIdle(double limit = 10.0, double dt = engine::FrameLoop::kDefaultStep);

    // A tap on the cell at (row, column), routed as the tap router routes it: dropped while
    // the sort runs or the board is not running; what lies under the finger is the blocker's
    // view where a blocker covers the cell, else the item. With the hammer armed both get the
    // hammer, with the swap armed an item gets the swap, with nothing armed an item goes to
    // FingerTap. False when the tap reached nothing.
    bool Tap(int row, int column);
    // A tap on the listed basket at that index: a basket for sale now is bought when nothing
    // is armed. False when the tap reached nothing.
    bool TapBasket(std::size_t index);
    // The booster buttons: the sort starts at once and drops taps until it is used; the
    // hammer and the swap wait for a tap. A click leaves only its own mode on.
    void ClickSort();
    void ArmHammer();
    void ArmSwap();
    enum class Mode { None, Sort, Hammer, Swap };
    Mode Armed() const { return mode_; }
    // A tap on a random cell of the board, from the tapper's own generator.
    bool RandomTap(engine::Random& tapper);
    // A random action: mostly taps, sometimes a booster (then a tap) or a basket purchase.
    void RandomAction(engine::Random& tapper);

    // A hash of what the board shows and guards: kinds, grades, emptiness, locks, busy flags,
    // blockers and their hit points, in cell-list order.
    std::uint64_t BoardHash() const;

    // What is wrong with the board now: views and cells bound to each other one to one, no
    // empty cell with a view, every locked cell covered by a blocker that lists it, and nothing
    // busy once no routine of the level is left. Empty when all hold.
    std::vector<std::string> Violations() const;
    bool checkInvariants = true;

    engine::FrameLoop& Loop() { return loop_; }
    engine::Container& Container() { return *container_; }
    game::BoardCreator& Creator() { return *creator_; }
    game::GameModel& Model() { return *model_; }
    game::BoardController& Controller() { return *controller_; }
    game::BasketCreator& Baskets() { return *basketCreator_; }
    game::BasketController& BasketRules() { return *basketController_; }
    ScriptedRandom& RandomGenerator() { return random_; }
    engine::MemorySettings& Settings() { return settings_; }
    const BoardSceneParts& Parts() const { return parts_; }
    const std::shared_ptr<engine::TaskScope>& Scope() const { return scope_; }

    template <class T>
    void Publish(const T& message) {
        container_->Resolve<engine::IPublisher<T>>().Publish(message);
    }
    // Records every message of type T published from now on.
    template <class T>
    std::shared_ptr<std::vector<T>> Record() {
        auto list = std::make_shared<std::vector<T>>();
        container_->Resolve<engine::ISubscriber<T>>().Subscribe(
            [list](const T& m) { list->push_back(m); });
        return list;
    }

    // The cell at (row, column), or null.
    std::shared_ptr<game::CellItemModel> At(int row, int column) const;

    RecordingAnalytics analytics;
    RecordingPublisherSdk publisher;
    RecordingAudio audio;
    engine::DesktopHaptics haptics;
    std::vector<game::FeelingEvent> feelings;
    GoalTracker goals;
    int wins = 0;
    int outOfMoves = 0;
    int noMerges = 0;

  private:
    void Hook();
    void Unhook();
    void Won();
    void NoMoves();
    void NoMerge();

    engine::FrameLoop loop_;
    ScriptedRandom random_;
    engine::MemorySettings settings_;
    engine::Application application_;
    BoardSceneParts parts_;
    std::unique_ptr<engine::Container> container_;
    game::BoardCreator* creator_ = nullptr;
    game::GameModel* model_ = nullptr;
    game::BoardController* controller_ = nullptr;
    game::BasketCreator* basketCreator_ = nullptr;
    game::BasketController* basketController_ = nullptr;
    std::shared_ptr<engine::TaskScope> scope_;
    Mode mode_ = Mode::None;
    // Routines started from a test between ticks join this world's scopes; the calls into
    // the game enter it again, so two worlds can run side by side.
    engine::Scheduler::Enter entered_;
};

// The board's scene parts built from the game's own templates and looks (drawn once per
// process: they never change).
BoardSceneParts BuildBoardSceneParts(engine::Scene& scene);

}  // namespace testsupport
