#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/scene/BoardSceneParts.h"
#include "app/scene/GameScreenSceneParts.h"
#include "app/world/GoalTracker.h"
#include "engine/async/Scheduler.h"
#include "engine/broker/IPublisher.h"
#include "engine/broker/ISubscriber.h"
#include "engine/di/Container.h"
#include "engine/io/MemorySettings.h"
#include "engine/sdk/Application.h"
#include "engine/time/FrameLoop.h"
#include "game/board/BasketController.h"
#include "game/board/BasketCreator.h"
#include "game/board/BoardController.h"
#include "game/board/BoardCreator.h"
#include "game/state/GameModel.h"

namespace app::scene {
class GameScreenTemplates;
}

namespace game {
class GamePlayPresenter;
}

namespace engine {
class ContainerBuilder;
class IAnalytics;
class IAudioOutput;
class IHaptics;
class IPublisherSdk;
class IRandom;
class SoftwareRenderer;
}  // namespace engine

namespace app::world {

// A board on the virtual clock, for tools and tests: the engine's runtime, the game's services
// in a container, the scene's board parts, the real board creator with its pools, the board
// controller and the baskets; the goal check is a GoalTracker, or with the game screen its
// presenter. A level is loaded and torn down as the level flow does it, with its routine scope
// and the outcome callbacks hooked; a win stops the board. The engine logger is off, as the
// game keeps it.
class HeadlessWorld {
  public:
    struct Options {
        // Services the world plays through, owned by the caller and outliving the world. Left
        // null: the engine generator, no sound, a desktop's haptics, analytics and publisher
        // reports dropped.
        engine::IRandom* random = nullptr;
        engine::IAudioOutput* audio = nullptr;
        engine::IHaptics* haptics = nullptr;
        engine::IAnalytics* analytics = nullptr;
        engine::IPublisherSdk* publisher = nullptr;
        // The stored settings before the game model writes its defaults. Level 3 has no
        // tutorial, so none runs.
        std::map<std::string, int> settings{{"Level", 3}, {"Tutorial", -1}};
        // The read-only data folder the application names; empty for the source tree's.
        std::string data;
        // Also the game screen: its part of the scene, a menu root, the menu messages, its
        // presenter with its view factory. The board then asks the presenter whether the goals
        // are met. The caller opens the screen and drives it with the game's messages.
        bool gameScreen = false;
        // The application's version, as the settings menu shows it.
        std::string version = "orchard";
        // Registrations of the caller's own, made after the world's and before the container
        // is built, with the world's scene and menu root at hand. A component registered here
        // is injected after the services are initialised, as the menu manager is.
        std::function<void(HeadlessWorld&, engine::ContainerBuilder&)> more;
    };

    HeadlessWorld();
    explicit HeadlessWorld(Options options);
    virtual ~HeadlessWorld();
    HeadlessWorld(const HeadlessWorld&) = delete;
    HeadlessWorld& operator=(const HeadlessWorld&) = delete;

    // Opens the level's scope, seeds the generator with the level's SeedID, builds the board,
    // starts the controller on the level, builds the baskets and sets the move budget.
    void Load(std::shared_ptr<game::WrapperLevelData> level);
    // Load, then run until the board takes taps.
    void LoadAndOpen(std::shared_ptr<game::WrapperLevelData> level);
    // Ends the scope first, then tears the board down.
    void Teardown();
    bool Loaded() const { return scope_ != nullptr; }

    void Tick(double dt = engine::FrameLoop::kDefaultStep);
    void Run(double seconds, double dt = engine::FrameLoop::kDefaultStep);
    // No routine of the level is waiting.
    bool Quiet() const { return !scope_ || scope_->Size() == 0; }
    // Ticks until quiet (at most `limit` seconds); false on timeout.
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

    // A hash of what the board shows and guards: kinds, grades, emptiness, locks, busy flags,
    // blockers and their hit points, in cell-list order.
    std::uint64_t BoardHash() const;

    // What is wrong with the board now: views and cells bound to each other one to one, no
    // empty cell with a view, every locked cell covered by a blocker that lists it, and nothing
    // busy once no routine of the level is left. Empty when all hold.
    std::vector<std::string> Violations() const;

    // Draws the frame as it stands through the software backend and writes it as PNG; throws
    // std::runtime_error naming the path when it cannot.
    void SavePng(const std::string& path);

    engine::FrameLoop& Loop() { return loop_; }
    engine::Container& Container() { return *container_; }
    game::BoardCreator& Creator() { return *creator_; }
    game::GameModel& Model() { return *model_; }
    game::BoardController& Controller() { return *controller_; }
    game::BasketCreator& Baskets() { return *basketCreator_; }
    game::BasketController& BasketRules() { return *basketController_; }
    engine::MemorySettings& Settings() { return settings_; }
    const GoalTracker& Goals() const { return goals_; }
    const app::scene::BoardSceneParts& Parts() const { return parts_; }
    // With the game screen: its presenter, its part of the scene and the menu root its view is
    // made under; null and empty without.
    game::GamePlayPresenter* GamePlay() const { return gamePlay_; }
    const app::scene::GameScreenSceneParts& ScreenParts() const { return screenParts_; }
    engine::GameObject* MenuRoot() const { return menuRoot_; }
    // The game screen's templates and looks the world builds with (drawn once per process).
    static const app::scene::GameScreenTemplates& ScreenTemplates();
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

    // The outcomes the board raised since the world was made.
    int wins = 0;
    int outOfMoves = 0;
    int noMerges = 0;

  protected:
    // Runs after every tick.
    virtual void AfterTick() {}

  private:
    struct Own;

    void Hook();
    void Unhook();
    void Won();
    void NoMoves();
    void NoMerge();
    void PlaceCamera(const game::WrapperLevelData& level);

    engine::FrameLoop loop_;
    std::unique_ptr<Own> own_;  // the services the caller left to the world
    engine::IRandom* random_ = nullptr;
    engine::MemorySettings settings_;
    engine::Application application_;
    app::scene::BoardSceneParts parts_;
    app::scene::GameScreenSceneParts screenParts_;
    engine::GameObject* menuRoot_ = nullptr;
    GoalTracker goals_;
    std::unique_ptr<engine::Container> container_;
    game::BoardCreator* creator_ = nullptr;
    game::GameModel* model_ = nullptr;
    game::BoardController* controller_ = nullptr;
    game::BasketCreator* basketCreator_ = nullptr;
    game::BasketController* basketController_ = nullptr;
    game::GamePlayPresenter* gamePlay_ = nullptr;
    std::shared_ptr<engine::TaskScope> scope_;
    std::unique_ptr<engine::SoftwareRenderer> renderer_;
    Mode mode_ = Mode::None;
    // Routines started between ticks join this world's scopes; the calls into the game enter
    // it again, so two worlds can run side by side.
    engine::Scheduler::Enter entered_;
};

}  // namespace app::world
