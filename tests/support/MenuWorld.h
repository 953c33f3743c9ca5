#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/scene/MenuSceneParts.h"
#include "engine/async/Scheduler.h"
#include "engine/audio/IHaptics.h"
#include "engine/broker/IPublisher.h"
#include "engine/broker/ISubscriber.h"
#include "engine/di/Container.h"
#include "engine/input/InputSystem.h"
#include "engine/io/MemorySettings.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/sdk/Application.h"
#include "engine/time/FrameLoop.h"
#include "framework/menu/AbsMenuManager.h"
#include "game/state/GameEvents.h"
#include "game/state/GameModel.h"
#include "game/ui/HomePanelPresenter.h"
#include "game/ui/SettingsMenuPresenter.h"
#include "game/ui/WinMenuPresenter.h"

namespace testsupport {

// A device whose vibration answer the test sets; it records the presets played.
class TestHaptics : public engine::IHaptics {
  public:
    explicit TestHaptics(bool canVibrate) : canVibrate_(canVibrate) {}
    bool CanVibrate() const override {
        ++asked;
        return canVibrate_;
    }
    void SetCanVibrate(bool on) { canVibrate_ = on; }
    void Play(int preset) override { played.push_back(preset); }

    mutable int asked = 0;
    std::vector<int> played;

  private:
    bool canVibrate_;
};

// Serves the three menu messages as the game's menu manager will: the home, settings and win
// menus by name through the framework's base, every other name opening nothing.
class MenuWorldManager : public qv::drux::framework::menu::AbsMenuManager<game::MenuNames> {
  public:
    void Inject(engine::Resolver& resolver) override;
    void BrokerSubscribes() override;
    void OpenMenu(game::MenuNames menuName,
                  std::shared_ptr<qv::drux::framework::menu::IMenuData> menuData) override;

  private:
    game::HomePanelPresenter* home_ = nullptr;
    game::SettingsMenuPresenter* settings_ = nullptr;
    game::WinMenuPresenter* win_ = nullptr;
    engine::ISubscriber<game::OpenMenuEvent>* opens_ = nullptr;
    engine::ISubscriber<game::CloseMenuEvent>* closes_ = nullptr;
    engine::ISubscriber<game::CloseOtherMenuEvent>* closeOthers_ = nullptr;
};

// The menus on the virtual clock: the engine's runtime (logger off), the input system, the
// menus' part of the scene from the game's own templates and looks, and a container with the
// menu messages and the game's messages the menus publish, the menu factory, GameModel on
// memory settings, the three presenters with their view factories and a menu manager. Taps go
// through the engine's input, so what takes them is what the screen shows on top.
class MenuWorld {
  public:
    struct Options {
        bool canVibrate = false;
        std::string version = "1.4.2";
    };

    MenuWorld();
    explicit MenuWorld(Options options);
    ~MenuWorld();
    MenuWorld(const MenuWorld&) = delete;
    MenuWorld& operator=(const MenuWorld&) = delete;

    void Tick(double dt = engine::FrameLoop::kDefaultStep);
    void Run(double seconds, double dt = engine::FrameLoop::kDefaultStep);

    void Open(game::MenuNames name,
              std::shared_ptr<qv::drux::framework::menu::IMenuData> data = nullptr);
    void Close(game::MenuNames name);
    void CloseOthers(std::vector<game::MenuNames> keep);

    // A tap at a screen position (logical pixels from the bottom left), taken in the next tick.
    void TapAt(engine::Vector2 position);
    // A tap on the middle of the object as the screen shows it.
    void Tap(const engine::GameObject& obj);
    void Tap(const engine::Component& c) { Tap(c.gameObject()); }

    engine::FrameLoop& Loop() { return loop_; }
    engine::Scene& Scene() { return loop_.scene(); }
    engine::Container& Container() { return *container_; }
    engine::MemorySettings& Settings() { return settings_; }
    game::GameModel& Model() { return *model_; }
    game::HomePanelPresenter& Home() { return *home_; }
    game::SettingsMenuPresenter& SettingsMenu() { return *settingsMenu_; }
    game::WinMenuPresenter& Win() { return *win_; }
    MenuWorldManager& Manager() { return *manager_; }
    const app::scene::MenuSceneParts& Parts() const { return parts_; }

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

    TestHaptics haptics;
    // Taps that no piece of UI took.
    std::vector<engine::Vector2> fingerTaps;

  private:
    void FingerTapped(engine::Vector2 position);

    engine::FrameLoop loop_;
    engine::Random random_;
    engine::MemorySettings settings_;
    engine::Application application_;
    engine::InputSystem input_;
    engine::Camera* camera_ = nullptr;
    app::scene::MenuSceneParts parts_;
    MenuWorldManager* manager_ = nullptr;
    std::unique_ptr<engine::Container> container_;
    game::GameModel* model_ = nullptr;
    game::HomePanelPresenter* home_ = nullptr;
    game::SettingsMenuPresenter* settingsMenu_ = nullptr;
    game::WinMenuPresenter* win_ = nullptr;
    engine::Scheduler::Enter entered_;
};

// The menus' scene parts built from the game's own templates and looks (drawn once per
// process: they never change).
app::scene::MenuSceneParts BuildMenuSceneParts(engine::Scene& scene);

}  // namespace testsupport
