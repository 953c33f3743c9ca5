#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/IHaptics.h"
#include "game/state/GameEvents.h"
#include "game/ui/HomePanelPresenter.h"
#include "game/ui/MenuManager.h"
#include "game/ui/SettingsMenuPresenter.h"
#include "game/ui/WinMenuPresenter.h"
#include "tests/support/BoardWorld.h"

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

// The device of a menu world, made before the world that plays through it.
struct MenuWorldParts {
    explicit MenuWorldParts(bool canVibrate) : haptics(canVibrate) {}

    TestHaptics haptics;
};

// The player interface on the virtual clock: the board world (the whole game, with the home,
// settings and win menus and the game's MenuManager serving the menu messages) on a device
// whose vibration the test sets. Taps go through the engine's input, so what takes them is
// what the screen shows on top; a tap no UI takes is kept in fingerTaps.
class MenuWorld : public MenuWorldParts, public BoardWorld {
  public:
    struct Options {
        bool canVibrate = false;
        std::string version = "1.4.2";
    };

    // How long after it is asked for the win menu opens, in game time.
    static constexpr double kWinMenuWait = 1.5;

    MenuWorld();
    explicit MenuWorld(Options options);

    // The menu messages, published as the game's services and presenters publish them.
    void Open(game::MenuNames name,
              std::shared_ptr<qv::drux::framework::menu::IMenuData> data = nullptr);
    void Close(game::MenuNames name);
    void CloseOthers(std::vector<game::MenuNames> keep);
    // Asks for the win menu and runs until it has had time to open.
    void OpenWinMenu(std::shared_ptr<qv::drux::framework::menu::IMenuData> data);

    // A tap at a screen position (logical pixels from the bottom left), taken in the next tick.
    void TapAt(engine::Vector2 position);
    // A tap on the middle of the object as the screen shows it.
    void Tap(const engine::GameObject& obj);
    void Tap(const engine::Component& c) { Tap(c.gameObject()); }
    using BoardWorld::Tap;

    engine::Scene& Scene() { return Loop().scene(); }
    game::HomePanelPresenter& Home() { return *home_; }
    game::SettingsMenuPresenter& SettingsMenu() { return *settingsMenu_; }
    game::WinMenuPresenter& Win() { return *win_; }
    game::MenuManager& Manager() { return Menus(); }

    using MenuWorldParts::haptics;
    // Taps that no piece of UI took.
    std::vector<engine::Vector2> fingerTaps;

  private:
    void FingerTapped(engine::Vector2 position);

    game::HomePanelPresenter* home_ = nullptr;
    game::SettingsMenuPresenter* settingsMenu_ = nullptr;
    game::WinMenuPresenter* win_ = nullptr;
};

}  // namespace testsupport
