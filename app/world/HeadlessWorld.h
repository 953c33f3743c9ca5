#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/scene/GameScene.h"
#include "engine/async/Scheduler.h"
#include "engine/broker/IPublisher.h"
#include "engine/broker/ISubscriber.h"
#include "engine/di/Container.h"
#include "engine/input/InputSystem.h"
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
class GameLifetime;
class GamePlayPresenter;
class InputController;
class LevelController;
class LevelManager;
class MenuManager;
}  // namespace game

namespace engine {
class IAnalytics;
class IAudioOutput;
class IHaptics;
class IPublisherSdk;
class IRandom;
class SoftwareRenderer;
}  // namespace engine

namespace app::world {

// The game on the virtual clock, for tools and tests: the engine's runtime, the whole scene and
// the game composed by GameLifetime, with the engine's input. A level is played as the player
// plays it: the level flow loads it and tears it down, taps are screen positions that go
// through the engine's input, the tutorial's gate, the UI and the tap router. The engine logger
// is off, as the game keeps it.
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
        // Where the settings are stored, owned by the caller (a file, to open one store twice);
        // left null, the world's own memory.
        engine::IStoredSettings* store = nullptr;
        // Written into the store before the game model writes its defaults. Level 3 has no
        // tutorial, so none runs.
        std::map<std::string, int> settings{{"Level", 3}, {"Tutorial", -1}};
        // The read-only data folder the application names; empty for the source tree's.
        std::string data;
        // The application's version, as the settings menu shows it.
        std::string version = "orchard";
    };

    HeadlessWorld();
    explicit HeadlessWorld(Options options);
    virtual ~HeadlessWorld();
    HeadlessWorld(const HeadlessWorld&) = delete;
    HeadlessWorld& operator=(const HeadlessWorld&) = delete;

    // Plays a record made in memory as the level flow plays the one it reads: the game screen
    // opens with it and LevelLoadEvent goes out. The level rules are not checked, so a test
    // can build what the loading path would refuse.
    void Load(std::shared_ptr<game::WrapperLevelData> level);
    // Load, then run until the board takes taps.
    void LoadAndOpen(std::shared_ptr<game::WrapperLevelData> level);
    // The level flow's own road: the stored Level set, CreateGamePlaySceneEvent published.
    void Play(int level);
    // LevelDestroyEvent: the level's scope ends first, then the board goes.
    void Teardown();
    bool Loaded() const;

    void Tick(double dt = engine::FrameLoop::kDefaultStep);
    void Run(double seconds, double dt = engine::FrameLoop::kDefaultStep);
    // No routine of the level is waiting.
    bool Quiet() const;
    // Ticks until quiet (at most `limit` seconds); false on timeout.
    bool RunUntilIdle(double limit = 10.0, double dt = engine::FrameLoop::kDefaultStep);

    // A tap at a screen position (logical pixels from the bottom left), through the engine's
    // input at once, as its input phase routes it.
    void TapAt(engine::Vector2 position);
    // Where a point of the world shows on the screen.
    engine::Vector2 ScreenPoint(engine::Vector3 world) const;
    // Where the middle of the cell at (row, column) shows.
    engine::Vector2 CellScreenPoint(int row, int column) const;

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
    engine::InputSystem& Input() { return input_; }
    game::BoardCreator& Creator() { return *creator_; }
    game::GameModel& Model() { return *model_; }
    game::BoardController& Controller() { return *controller_; }
    game::BasketCreator& Baskets() { return *basketCreator_; }
    game::BasketController& BasketRules() { return *basketController_; }
    game::LevelController& Levels() { return *levelController_; }
    game::LevelManager& Flow() { return *levelManager_; }
    game::InputController& TapRouter() { return *inputController_; }
    game::GamePlayPresenter* GamePlay() const { return gamePlay_; }
    game::MenuManager& Menus() { return *menuManager_; }
    engine::IStoredSettings& Settings() { return *store_; }
    const app::scene::BoardSceneParts& Parts() const { return parts_.board; }
    const app::scene::GameScreenSceneParts& ScreenParts() const { return parts_.screen; }
    const app::scene::MenuSceneParts& MenuParts() const { return parts_.menus; }
    engine::GameObject* MenuRoot() const { return parts_.menus.menuRoot; }
    // The game screen's templates and looks the world builds with (drawn once per process).
    static const app::scene::GameScreenTemplates& ScreenTemplates();
    // The running level's scope; null between levels.
    const std::shared_ptr<engine::TaskScope>& Scope() const;

    template <class T>
    void Publish(const T& message) {
        engine::Scheduler::Enter entered(loop_.scheduler());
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

    void Won() { ++wins; }
    void NoMoves() { ++outOfMoves; }
    void NoMerge() { ++noMerges; }

    engine::FrameLoop loop_;
    std::unique_ptr<Own> own_;  // the services the caller left to the world
    engine::MemorySettings settings_;
    engine::IStoredSettings* store_ = nullptr;
    engine::Application application_;
    engine::InputSystem input_;
    app::scene::GameSceneParts parts_;
    game::MenuManager* menuManager_ = nullptr;
    game::GameLifetime* lifetime_ = nullptr;
    engine::Container* container_ = nullptr;
    game::BoardCreator* creator_ = nullptr;
    game::GameModel* model_ = nullptr;
    game::BoardController* controller_ = nullptr;
    game::BasketCreator* basketCreator_ = nullptr;
    game::BasketController* basketController_ = nullptr;
    game::LevelController* levelController_ = nullptr;
    game::LevelManager* levelManager_ = nullptr;
    game::InputController* inputController_ = nullptr;
    game::GamePlayPresenter* gamePlay_ = nullptr;
    std::unique_ptr<engine::SoftwareRenderer> renderer_;
    // Routines started between ticks join this world's scopes; the calls into the game enter
    // it again, so two worlds can run side by side.
    engine::Scheduler::Enter entered_;
};

}  // namespace app::world
